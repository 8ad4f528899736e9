/*
 * Checks the phone invite form and plays out the call. The check of the form and the invite itself
 * share one rule for the number, but the check lets an empty field pass while the invite refuses
 * it. An invite that passes both tests goes to busy at once and to invited after a delay, with a
 * toast that names the callee.
 */
#include <string>

#include "contract/phone_invite.h"
#include "demo/core/model.h"

namespace demo {
namespace {

using namespace contract::phone_invite;

constexpr size_t kShortestNumber = 4;  // A company's extension.

// The phone tab of the invite window. The phone system answers at once; the call itself is the
// callee's business.
class PhoneInviteModel : public ModelOf<Contract> {
 public:
  PhoneInviteModel() {
    On(Action::kInvite, &PhoneInviteModel::Invite);
    // A field left empty has nothing wrong with it yet: the user has not typed a number.
    On(Action::kCheck, [this](const Variant& form) {
      const std::string error = form.GetStr(kPhoneNumber).empty() ? "" : NumberError(form);
      // Entered even when nothing is wrong, with an empty message, so that the state carries the
      // latest verdict and not an earlier error.
      EnterState(State::kNumberError, Variant::Object({{kErrorMessage, error}}));
    });
  }

 private:
  void OnAttach() override {
    Publish(Property::kTexts,
            Variant::Object({{kErrorText, Text("IDS_DEMO_UNKNOWN_COUNTRY")},
                             {kCodeHint, Text("IDS_DEMO_PHONE_INVITE_CODE")},
                             {kNumberHint, Text("IDS_DEMO_PHONE_INVITE_NUMBER")},
                             {kNicknameTitle, Text("IDS_DEMO_PHONE_INVITE_TITLE")},
                             {kNicknameHint, Text("IDS_DEMO_PHONE_INVITE_NAME")},
                             {kContactsButton, Text("IDS_DEMO_PHONE_INVITE_CONTACTS")}}));
  }

  // Tests the length alone: "123" gives the too-short text, while "1234" gives an empty string,
  // which both callers read as no error.
  static std::string NumberError(const Variant& form) {
    return form.GetStr(kPhoneNumber).size() < kShortestNumber
               ? Text("IDS_DEMO_PHONE_INVITE_TOO_SHORT")
               : std::string();
  }

  void Invite(const Variant& form) {
    // The name comes before the number, so a form that lacks both is refused for its name alone.
    if (form.GetStr(kNickname).empty()) {
      return EnterState(State::kRefused,
                        Variant::Object({{kErrorType, ErrorType::kNickname},
                                         {kErrorMessage, Text("IDS_DEMO_PHONE_INVITE_NO_NAME")}}));
    }
    if (const std::string error = NumberError(form); !error.empty()) {
      return EnterState(State::kRefused, Variant::Object({{kErrorType, ErrorType::kPhoneNumber},
                                                          {kErrorMessage, error}}));
    }
    EnterState(State::kBusy);
    // Copied into the callback, which runs after this call has returned, when `form` may no longer
    // exist.
    const std::string callee = form.GetStr(kNickname);
    After(kServerDelayMs, [this, callee] {
      Toast(Text("IDS_DEMO_PHONE_INVITE_CALLING", {callee}));
      EnterState(State::kInvited);
    });
  }
};

const ModelRegistration<PhoneInviteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
