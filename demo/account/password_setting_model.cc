#include "basalt/strings.h"
#include "contract/account_form.h"
#include "contract/password_setting.h"
#include "demo/account/account.h"
#include "demo/account/form_model.h"
#include "demo/sign_in/verification.h"

namespace demo {
namespace {

using namespace contract::password_setting;
namespace form = contract::account_form;

constexpr size_t kLongestNickname = 20;

// The demo has one account, so signing up sets that one up afresh.
class PasswordSettingModel : public ModelOf<Contract, FormModel> {
 public:
  PasswordSettingModel() {
    On(Action::kFieldChanged, &PasswordSettingModel::NoteChange);
    On(Action::kConfirm, [this](const Variant& request) {
      Submit([request] { return RefuseSmsCode(request); }, [this] { Register(); });
    });
    Publish(Property::kPasswordTitle, Text("IDS_DEMO_PASSWORD_TITLE"));
    Publish(Property::kNicknameTitle, Text("IDS_DEMO_NICKNAME_TITLE"));
    Publish(Property::kNicknamePlaceholder, Text("IDS_DEMO_NICKNAME_HINT"));
    Publish(Property::kConfirmText, Text("IDS_DEMO_CREATE_ACCOUNT"));
    Publish(Property::kConfirmEnabled, false);
    PublishTerms<Property>();
  }

 private:
  bool IsNicknameTooLong() const { return nickname_.size() > kLongestNickname; }
  bool IsComplete() const {
    return IsStrongPassword(password_) && !nickname_.empty() && !IsNicknameTooLong();
  }

  void NoteChange(const Variant& change) {
    if (change[form::kField] == form::Field::kPassword) {
      password_ = change.GetStr(form::kContent);
    } else {
      nickname_ = basalt::Trim(change.GetWStr(form::kContent));
      const auto too_long = Text("IDS_DEMO_NICKNAME_TOO_LONG", {std::to_string(kLongestNickname)});
      Publish(Property::kNicknamePrompt, IsNicknameTooLong() ? too_long : std::string());
    }
    Publish(Property::kConfirmEnabled, IsComplete());
  }

  void Register() {
    Account& account = World::Get<Account>();
    if (!IsComplete() || !account.SetPassword(password_)) {
      return Toast(Text("IDS_DEMO_SIGN_UP_FAILED"));
    }
    account.SetNickname(basalt::ToUtf8(nickname_));
    account.SignIn(Account::Identity::kPersonal);
  }

  std::string password_;
  std::wstring nickname_;
};

const ModelRegistration<PasswordSettingModel> kRegistration(kModelId, {.module = Module::kLogin});

}  // namespace
}  // namespace demo
