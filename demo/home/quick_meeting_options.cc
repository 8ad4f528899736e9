#include "demo/home/quick_meeting_options.h"

#include "contract/join_meeting.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {

framework::Variant QuickMeetingOptions::MakeMeetingItem() const {
  auto& directory = World::Get<MeetingDirectory>();
  const auto personal = directory.Find(MeetingDirectory::kPersonalCode);
  const MeetingInfo meeting =
      uses_personal_id && personal ? *personal : directory.AddQuickMeeting();
  return meeting.ToMeetingItem().Set(contract::join_meeting::kCameraOn, video_on);
}

}  // namespace demo
