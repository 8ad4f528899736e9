#include "contract/audio_select.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::audio_select;

bool HasComputerAudio(const Member& member) {
  return member.audio_connected && !member.audio_by_phone;
}

// Offers all three ways, and closes the window once the user has joined with the computer, or
// has left the meeting. A call to his phone keeps it open, to show how the call goes.
class AudioSelectModel : public ModelOf<Contract> {
 public:
  AudioSelectModel() {
    On(Action::kCloseWindow, [this] { SendCommand(Property::kClose); });
    Watch(meeting_.phase_changed, [this] { SendCommand(Property::kClose); });
    Watch(meeting_.roster.member_changed, [this](const Member& member) {
      if (member.id != meeting_.roster.me().id) return;
      if (std::exchange(had_computer_audio_, HasComputerAudio(member)) || !had_computer_audio_) {
        return;
      }
      SendCommand(Property::kClose);
    });
  }

 private:
  void OnAttach() override {
    had_computer_audio_ = HasComputerAudio(meeting_.roster.me());
    auto tabs = Variant::Array();
    for (const Tab tab : {Tab::kCallMe, Tab::kDialIn, Tab::kComputerAudio}) {
      tabs.Append(Variant::Object({{kId, tab}}));
    }
    Publish(Property::kTabs, tabs);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  bool had_computer_audio_ = false;
};

const ModelRegistration<AudioSelectModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
