// What a meeting does to the client's other pages.
#pragma once

namespace in_meeting {

// The pages that plan meetings or look back on them.
void ClosePremeetingPages();

// The main window and whatever was opened over it.
void PutAwayMainPages();

}  // namespace in_meeting
