/*
 * Checks the number at each edit and again on invite, then takes the tab from its inviting state
 * to its invited one after a delay that stands for the server. Both paths go through the same
 * check, so a refused invitation shows the same error as typing does. The call itself is just a
 * toast with the name.
 */
#include "contract/invite.h"
#include "demo/core/model.h"
#include "demo/invite/sip_rooms.h"

namespace demo {
namespace {

using namespace contract::sip_invite;

// The SIP tab: the number is checked as it is typed, and the device is called at once.
class SipInviteModel : public ModelOf<Contract> {
 public:
  SipInviteModel() {
    On(Action::kNumberChanged, [this](const Variant& form) { Check(form.GetStr(kPhoneNumber)); });
    On(Action::kChooseRoom, [this] { SendCommand(Property::kChooseRoom, true); });
    On(Action::kInvite, &SipInviteModel::Invite);
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts,
            Variant::Object({{kNumberTitle, Text("IDS_DEMO_SIP_NUMBER_TITLE")},
                             {kNumberHint, Text("IDS_DEMO_SIP_NUMBER_HINT")},
                             {kRoomNameTitle, Text("IDS_DEMO_SIP_ROOM_NAME_TITLE")},
                             {kRoomNameHint, Text("IDS_DEMO_SIP_ROOM_NAME_HINT")},
                             {kChooseRoomText, Text("IDS_DEMO_SIP_CHOOSE_ROOM")},
                             {kInviteText, Text("IDS_DEMO_SIP_INVITE")},
                             {kTabTitle, Text("IDS_DEMO_INVITE_TAB_SIP")},
                             {kNumberTips, Text("IDS_DEMO_SIP_NUMBER_TIPS")}}));
  }

  // False, with the error shown, for a number that no device has.
  bool Check(const std::string& number) {
    // An empty field counts as valid here, so an untouched or cleared form shows no error; Invite
    // has to refuse it itself.
    const bool valid = number.empty() || IsSipNumber(number);
    SendCommand(Property::kNumberError,
                Variant::Object({{kErrorTips, valid ? "" : Text("IDS_DEMO_SIP_NUMBER_BAD")}}));
    return valid;
  }

  void Invite(const Variant& form) {
    const std::string number = form.GetStr(kPhoneNumber);
    // Refused before any state changes: an empty number silently, a bad one with the error that
    // Check sends.
    if (number.empty() || !Check(number)) return;
    const std::string name = form.GetStr(kNickname).empty() ? number : form.GetStr(kNickname);
    EnterState(State::kInviting);
    // The name is captured by copy, since `form` is a reference that may be gone when the delay
    // ends.
    After(kServerDelayMs, [this, name] {
      Toast(Text("IDS_DEMO_SIP_CALLING", {name}));
      EnterState(State::kInvited);
    });
  }
};

const ModelRegistration<SipInviteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
