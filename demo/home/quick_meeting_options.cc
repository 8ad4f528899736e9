/*
 * Picks the meeting for a quick start, the personal room if it is wanted and found or else a newly
 * added one, and remembers its code for one later camera query.
 */
#include "demo/home/quick_meeting_options.h"

#include <utility>

#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {

framework::Variant QuickMeetingOptions::MakeMeetingItem() {
  auto& directory = World::Get<MeetingDirectory>();
  const auto personal = directory.Find(MeetingDirectory::kPersonalCode);
  const MeetingInfo meeting =
      uses_personal_id && personal ? *personal : directory.AddQuickMeeting();
  started_code_ = meeting.code;
  return meeting.ToMeetingItem();
}

std::optional<bool> QuickMeetingOptions::TakeCameraChoice(const std::string& meeting_code) {
  // The exchange clears the code whatever the outcome, so asking about another meeting uses up the
  // choice as well.
  if (std::exchange(started_code_, {}) != meeting_code) return std::nullopt;
  return video_on;
}

}  // namespace demo
