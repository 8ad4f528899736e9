/*
 * Offers one button that joins the meeting's audio by computer, leaves it, or takes over from a
 * phone call. The roster holds the truth: Connect changes it, and Refresh derives the button and
 * the state from it. The choice to join muted lives in the preferences, and both the checkbox and
 * Connect read it.
 */
#include "contract/audio_select.h"
#include "demo/application/preferences.h"
#include "demo/audio/phone_line.h"
#include "demo/core/model.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::computer_audio;

// Joins, leaves, or takes the audio back from a phone call.
class ComputerAudioModel : public ModelOf<Contract> {
 public:
  ComputerAudioModel() {
    On(Action::kConnect, &ComputerAudioModel::Connect);
    On(Action::kSetting,
       [this](const Variant& on) { preferences_.Set(Preferences::kJoinAudioMuted, on.AsBool()); });
    Publish(Property::kSettingText, Text("IDS_DEMO_AUDIO_JOIN_MUTED"));
    Publish(Property::kDescription, Text("IDS_DEMO_AUDIO_COMPUTER_DESCRIPTION"));
    Publish(Property::kRecommend, Text("IDS_DEMO_AUDIO_COMPUTER_RECOMMEND"));
    Follow(preferences_.changed, [this] {
      Publish(Property::kSettingChecked,
              preferences_.Get(Preferences::kJoinAudioMuted).AsBool(/*fallback=*/true));
    });
    Follow(roster_.changed, &ComputerAudioModel::Refresh);
  }

 private:
  void Connect() {
    const Member& me = roster_.me();
    // Connected but not by phone means computer audio, so the same button leaves. A phone user
    // goes on to the switch below.
    if (me.audio_connected && !me.audio_by_phone) return roster_.SetAudioConnected(me.id, false);
    // Checked before the phone is hung up, so a user without a microphone keeps the call.
    if (!World::Get<Devices>().microphones.selected()) {
      return Toast(Text("IDS_DEMO_AUDIO_NO_MICROPHONE"));
    }
    World::Get<PhoneLine>().HangUp();
    roster_.SetAudioConnected(me.id, true);
    // Someone who has never chosen joins muted, by the same fallback that the checkbox shows.
    if (!preferences_.Get(Preferences::kJoinAudioMuted).AsBool(/*fallback=*/true))
      roster_.SetMic(me.id, true);
  }

  void Refresh() {
    const Member& me = roster_.me();
    const bool connected = me.audio_connected && !me.audio_by_phone;
    // The phone case is tested second: a member connected by phone has `connected` false and is
    // offered the switch, not the plain join.
    const char* caption = connected           ? "IDS_DEMO_AUDIO_LEAVE_COMPUTER"
                          : me.audio_by_phone ? "IDS_DEMO_AUDIO_SWITCH_TO_COMPUTER"
                                              : "IDS_DEMO_AUDIO_JOIN_COMPUTER";
    const Variant button =
        Variant::Object({{kButtonTitle, Text(caption)},
                         {kButtonStyle, connected ? ButtonStyle::kRed : ButtonStyle::kGreen},
                         {kCheckHidden, connected}});
    // The roster also changes for reasons that leave this button as it was, and those publish
    // nothing. shown_ starts null, so the first refresh gets through.
    if (button == shown_) return;
    shown_ = button;
    Publish(Property::kButton, button);
    EnterState(
        connected ? State::kConnected : State::kIdle,
        Variant::Object({{contract::audio_select::kTitle, Text("IDS_DEMO_AUDIO_COMPUTER_TAB")}}));
  }

  Roster& roster_ = World::Get<Meeting>().roster;
  Preferences& preferences_ = World::Get<Preferences>();
  Variant shown_;
};

const ModelRegistration<ComputerAudioModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
