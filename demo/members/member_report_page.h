#pragma once

namespace demo {

// Where a member of a meeting is reported; the reported member's id follows as "?user=".
inline constexpr char kMemberReportUrl[] = "https://meeting.orvane.example/report";

}  // namespace demo
