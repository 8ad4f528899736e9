#pragma once

// The params of contract::page::kVoteList. It also takes contract::param::kFromWhere: the window
// lies over the schedule form's when that is contract::page::kSchedule, and over the meeting's
// otherwise. Its page is the browser's (contract/browser.h); kDocumentsClosed or
// kDocumentsClosedToo closes it as well.
namespace contract::vote_list {

inline constexpr char kVoteUrl[] = "vote_url";  // String: empty loads nothing.

}  // namespace contract::vote_list
