#include "contract/floating.h"
#include "contract/video_item.h"
#include "demo/floating/floating_model.h"

namespace demo {
namespace {

using namespace contract::active_speaker;
using contract::video_item::kStreamId;
using contract::video_item::kUserId;

class ActiveSpeakerModel : public FloatingModel {
 public:
  ActiveSpeakerModel() {
    // The user wants to see more of that member: back to the meeting.
    On(Action::kDoubleClicked, [this] { ReturnToMeeting(); });
  }

 private:
  void OnAttach() override { FollowMeeting(); }

  void Refresh() override {
    const Member* speaker = meeting_.roster.active_speaker();
    const Member& shown = speaker ? *speaker : meeting_.roster.me();
    PublishChange(Property::kSpeaker,
                  Variant::Object({{kUserId, shown.id}, {kStreamId, shown.camera_stream_id()}}));
  }
};

const ModelRegistration<ActiveSpeakerModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
