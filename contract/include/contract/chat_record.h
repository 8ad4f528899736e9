#pragma once

// The params of contract::page::kChatRecord, the saved chat of a past meeting.
namespace contract::chat_record {

inline constexpr char kMeetingId[] = "meeting_id";  // String: the past meeting's id, in decimal.

}  // namespace contract::chat_record
