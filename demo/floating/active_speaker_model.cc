#include "contract/floating.h"
#include "demo/floating/floating_model.h"

namespace demo {
namespace {

using namespace contract::active_speaker;

class ActiveSpeakerModel : public ModelOf<Contract, FloatingModel> {
 public:
  ActiveSpeakerModel() {
    // The user wants to see more of that member: back to the meeting.
    On(Action::kDoubleClicked, [this] { ReturnToMeeting(); });
  }

 private:
  void Refresh() override {
    const Member* speaker = meeting_.roster.active_speaker();
    const Member& shown = speaker ? *speaker : meeting_.roster.me();
    PublishChange(Property::kSpeaker, CameraOf(shown));
  }
};

const ModelRegistration<ActiveSpeakerModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
