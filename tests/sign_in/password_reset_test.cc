/*
 * Checks the password reset page, which works with two models: its own and that of the password
 * field inside it. Typing is reported to both, while each publishes its own title. The page opens
 * with a phone number in its params, and that number must come back with the new password on
 * confirming.
 */
#include "contract/password_reset.h"

#include "contract/password_input.h"
#include "support/navigation/page_test.h"

namespace {

using namespace contract::account_form;
using namespace contract::password_reset;
namespace input = contract::password_input;

class PasswordResetTest : public PageTest {
 protected:
  void SetUp() override {
    Show(contract::page::kResetPassword, Variant::Object({{kPhone, "555"}}));
  }

  const std::shared_ptr<test::RecordingViewModel> model_ = app_.Model(kModelId);
  const std::shared_ptr<test::RecordingViewModel> field_ = app_.Model(input::kModelId);
};

TEST_F(PasswordResetTest, BothModelsHearTheTypingAndConfirmAddsItToTheParams) {
  user_.Type(L"new1\n");
  EXPECT_EQ(field_->actions.Last(input::Action::kChanged), "new1");
  EXPECT_EQ(model_->actions.Last(Action::kChanged)[kContent], "new1");
  // The newline above was Enter, which must not confirm while the model has not enabled it.
  EXPECT_EQ(model_->actions.Count(Action::kConfirm), 0);

  model_->Publish(Property::kConfirmEnabled, true);
  user_.Click("ConfirmBtn");
  EXPECT_EQ(model_->actions.Last(Action::kConfirm)[kPassword], "new1");
  EXPECT_EQ(model_->actions.Last(Action::kConfirm)[kPhone], "555");
}

TEST_F(PasswordResetTest, ThePageAndItsFieldEachKeepTheirTitle) {
  field_->Publish(input::Property::kTitle, "Field");
  model_->Publish(Property::kTexts, Variant::Object({{kTitle, "Page"}}));
  EXPECT_EQ(user_.TextOf("PasswordInputFrame/PasswordTitleStatic"), L"Field");
  EXPECT_TRUE(user_.IsShown(test::Text(L"Page")));
}

TEST_F(PasswordResetTest, TheEyeUnmasksAndOnlyTheModelOffersToClear) {
  user_.Type(L"new1");
  // Each pass checks the state and then clicks: masked at first, plain after one click, masked
  // again after two.
  for (const bool masked : {true, false, true}) {
    EXPECT_EQ(user_.Find<IHVEdit>("PasswordInputEdit")->IsPassword(), masked);
    user_.Click("DisplayPasswordBtn");
  }
  // Typed text alone does not bring up this button, which waits for the field's model to publish
  // that it is shown.
  EXPECT_FALSE(user_.IsShown("ClearPasswordBtn"));
  field_->Publish(input::Property::kClearButtonShown, true);
  user_.Click("ClearPasswordBtn");
  EXPECT_EQ(field_->actions.Last(input::Action::kChanged), "");
}

}  // namespace
