/*
 * Shows who is speaking as one line of names and tells whether the microphone button is there.
 * Actions change the shared FloatingWindow or the roster and publish nothing themselves. Refresh
 * reads the roster anew and builds both properties from it.
 */
#include <string>

#include "contract/floating.h"
#include "demo/floating/floating_window.h"
#include "demo/video/stage_model.h"

namespace demo {
namespace {

using namespace contract::speaking_members;

class SpeakingMembersModel : public ModelOf<Contract, StageModel> {
 public:
  SpeakingMembersModel() {
    // This report is an object with a field for the state, while the activation below is a plain
    // boolean.
    On(Action::kMeetingMinimized,
       [this](const Variant& state) { window_.SetMeetingMinimized(state.GetBool(kMinimized)); });
    On(Action::kMeetingActivated,
       [this](const Variant& active) { window_.SetMeetingActive(active.AsBool()); });
    On(Action::kMicClicked, [this] {
      const Member& me = meeting_.roster.me();
      // Flips the state that the roster holds at the click, as the view sends none.
      meeting_.roster.SetMic(me.id, !me.mic_on);
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kReturn,
            Variant::Object({{kVisible, true}, {kHoverTips, Text("IDS_DEMO_FLOAT_RETURN")}}));
    FollowMeeting();
  }

  void Refresh() override {
    std::string names;
    for (const Member& speaker : meeting_.roster.speakers()) {
      // The separator goes before every name but the first: with ", " as separator, Ann and Bo
      // give "Ann, Bo".
      names += (names.empty() ? "" : Text("IDS_DEMO_FLOAT_NAME_SEPARATOR")) + speaker.name;
    }
    // With nobody speaking, the title is emptied and a message takes the place of the names.
    PublishChange(
        Property::kSpeakers,
        names.empty()
            ? Variant::Object({{kTitle, ""}, {kMembersText, Text("IDS_DEMO_FLOAT_NOBODY")}})
            : Variant::Object({{kTitle, Text("IDS_DEMO_FLOAT_SPEAKING")}, {kMembersText, names}}));
    PublishChange(Property::kMicVisible,
                  Variant::Object({{kVisible, meeting_.roster.me().audio_connected}}));
  }

  FloatingWindow& window_ = World::Get<FloatingWindow>();
};

const ModelRegistration<SpeakingMembersModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
