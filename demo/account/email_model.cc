#include "contract/profile_email.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/sign_in/code_sender_model.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::profile_email;

// Something, an at sign, and a domain with a dot in it.
bool IsEmailAddress(std::string_view text) {
  const size_t at = text.find('@');
  if (at == 0 || at == std::string_view::npos || text.find(' ') != std::string_view::npos) {
    return false;
  }
  const std::string_view domain = text.substr(at + 1);
  const size_t dot = domain.find('.');
  return dot != 0 && dot != std::string_view::npos && dot + 1 < domain.size();
}

class EmailModel : public ModelOf<Contract, CodeSenderModel> {
 public:
  EmailModel() {
    On(Action::kShown, [this] {
      Publish(Property::kWindowTitle, Text("IDS_DEMO_EMAIL_TITLE"));
      PublishTexts(Text("IDS_DEMO_EMAIL_SEND"));
    });
    On(Action::kInput, [this](const Variant& input) {
      Publish(Property::kEmailValid, IsEmailAddress(input.GetStr(kEmail)));
    });
    On(Action::kRequestCode, &EmailModel::RequestCode);
    On(Action::kSave, &EmailModel::Save);
  }

 private:
  void PublishTexts(const std::string& code_button) {
    Publish(
        Property::kTexts,
        Variant::Object({{kHeaderTitle, Text("IDS_DEMO_EMAIL_TITLE")},
                         {kCurrentEmail, Variant::Object({{kTitle, DescribeCurrent()}})},
                         {kEmailTitle, Text("IDS_DEMO_EMAIL_NEW")},
                         {kEmailHint, Text("IDS_DEMO_EMAIL_HINT")},
                         {kCodeTitle, Text("IDS_DEMO_EMAIL_CODE")},
                         {kCodeHint, Text("IDS_DEMO_EMAIL_CODE_HINT")},
                         {kCodeButton, Variant::Object({{kTitle, code_button}})},
                         {kSaveButton, Variant::Object({{kTitle, Text("IDS_DEMO_EMAIL_SAVE")}})}}));
  }

  std::string DescribeCurrent() const {
    if (account_.email().empty()) return Text("IDS_DEMO_EMAIL_NONE");
    return Text("IDS_DEMO_EMAIL_CURRENT", {account_.email()});
  }

  void RequestCode(const Variant& request) {
    if (!IsEmailAddress(request.GetStr(kEmail))) return Toast(Text("IDS_DEMO_EMAIL_INVALID"));
    SendCode(request, [this] {
      EnterState(State::kCaptcha, Variant::Object({{kCaptchaUrl, WebSite::kCaptchaUrl}}));
    });
  }

  void ShowCountdown(int seconds_left) override {
    if (seconds_left > 0) return Publish(Property::kCountdownText, DescribeResend(seconds_left));
    Publish(Property::kCountdownState, 0);
    PublishTexts(DescribeResend(0));
  }

  void Save(const Variant& form) {
    if (form.GetStr(kCode) != Account::kSmsCode) return Toast(Text("IDS_DEMO_EMAIL_WRONG_CODE"));
    After(kServerDelayMs, [this, email = form.GetStr(kEmail)] {
      account_.SetEmail(email);
      Toast(Text("IDS_DEMO_EMAIL_SAVED"));
      EnterState(State::kClosed);
    });
  }

  Account& account_ = World::Get<Account>();
};

const ModelRegistration<EmailModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
