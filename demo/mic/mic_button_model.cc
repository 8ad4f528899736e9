/*
 * Shows the user's audio as one of five states, with a caption for what a click would do. Roster
 * changes lead to Update, which derives the state from the user's record and publishes only when
 * it differs from the last one.
 */
#include <optional>

#include "contract/mic.h"
#include "contract/mic_button.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::mic_button;

State StateOf(const Member& me) {
  // Checked first: without audio, neither the phone nor the microphone flag counts.
  if (!me.audio_connected) return State::kNoAudio;
  if (me.audio_by_phone) return me.mic_on ? State::kPhoneOn : State::kPhoneMuted;
  return me.mic_on ? State::kMicOn : State::kMicMuted;
}

// What a click does in that state.
std::string CaptionOf(State state) {
  if (state == State::kNoAudio) return Text("IDS_DEMO_MIC_BUTTON_JOIN_AUDIO");
  const bool on = state == State::kMicOn || state == State::kPhoneOn;
  return Text(on ? "IDS_DEMO_MIC_BUTTON_MUTE" : "IDS_DEMO_MIC_BUTTON_UNMUTE");
}

class MicButtonModel : public ModelOf<Contract> {
 public:
  MicButtonModel() {
    On(Action::kActivated, &MicButtonModel::BecomeFloating);
    Follow(roster_.membership_changed, [this] {
      Publish(Property::kAudioData, Variant::Object({{contract::mic::kUserId, roster_.me().id}}));
    });
    Follow(roster_.changed, &MicButtonModel::Update);
  }

 private:
  void BecomeFloating() {
    floating_ = true;
    // Forgets the last state so that Update cannot return early: a button already in kNoAudio has
    // to be entered again, now as kMicMuted.
    state_.reset();
    Update();
  }

  void Update() {
    const State state = StateOf(roster_.me());
    if (std::exchange(state_, state) == state) return;
    const std::string caption = CaptionOf(state);
    Publish(Property::kToolTip, caption);
    // The floating button has no picture for this, and would be blank.
    const bool looks_muted = floating_ && state == State::kNoAudio;
    // Only the picture is replaced; the caption still comes from the real state and offers to join
    // the audio.
    EnterState(looks_muted ? State::kMicMuted : state, Variant::Object({{kText, caption}}));
  }

  Roster& roster_ = World::Get<Meeting>().roster;
  std::optional<State> state_;
  bool floating_ = false;
};

const ModelRegistration<MicButtonModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
