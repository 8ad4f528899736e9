#include "contract/password_setting.h"

#include "support/navigation/page_test.h"
#include "support/shell/recording_shell.h"

namespace {

using namespace contract::password_setting;
namespace form = contract::account_form;
using PasswordSettingTest = PageTest;

TEST_F(PasswordSettingTest, BothFieldsAndTheAuthCodeAreConfirmed) {
  const auto model = login_.Model(kModelId);
  Show(contract::page::kSetPassword, Variant::Object({{kAuthCode, "granted"}}));
  EXPECT_EQ(model->actions.Last(Action::kActivated)[kFrom], kFromThisPage);
  user_.Type(L"pw");
  EXPECT_EQ(model->actions.Last(Action::kFieldChanged), Change(form::Field::kPassword, "pw"));
  model->Publish(Property::kNickname, "Ada");
  EXPECT_EQ(model->actions.Last(Action::kFieldChanged), Change(form::Field::kNickname, "Ada"));

  model->Publish(Property::kNicknamePrompt, "Taken");
  model->Publish(Property::kNicknamePrompt, nullptr);
  model->Publish(Property::kConfirmEnabled, 0);
  EXPECT_EQ(user_.TextOf("Prompt"), L"Taken");
  user_.Click("ConfirmBtn");
  EXPECT_EQ(model->actions.Last(Action::kConfirm),
            Variant::Object({{kAuthCode, "granted"},
                             {contract::param::kNavigationBar, kBar},
                             {form::kSmsCode, "granted"},
                             {form::kPassword, "pw"},
                             {kName, "Ada"}}));
}

TEST_F(PasswordSettingTest, ALinkOpensOnlyOnceItHasAnAddress) {
  test::RecordingShell shell;
  const auto model = login_.Model(kModelId);
  model->Publish(Property::kServicesText, "Terms");
  model->Publish(Property::kPoliciesText, "Privacy");
  model->Publish(Property::kPoliciesUrl, "https://privacy.example");
  Show(contract::page::kSetPassword);
  user_.Click("ServicesBtn");
  user_.Click("PoliciesBtn");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"https://privacy.example");
}

}  // namespace
