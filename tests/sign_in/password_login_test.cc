/*
 * Checks the password login page against recording models: typing, keys and clicks must come out
 * as actions, and what a model publishes must change the page. The page reports to its own model
 * and the phone number field to another, so some tests look at both. Several tests publish before
 * the page is shown, which checks that it takes up state that is already there. Taking the actions
 * empties the record, so the next check sees only what came after.
 */
#include "contract/password_login.h"

#include "support/navigation/page_test.h"
#include "support/shell/recording_shell.h"

namespace {

using namespace contract::account_form;
using namespace contract::password_login;
namespace phone = contract::phone_input;
using test::Sent;
using testing::ElementsAre;

class PasswordLoginTest : public PageTest {
 protected:
  const std::shared_ptr<test::RecordingViewModel> model_ = login_.Model(kModelId);
};

TEST_F(PasswordLoginTest, PresetsWinOverTheDefaultAreaAndAreReported) {
  Show(contract::page::kPasswordLogin, Variant::Object({{kPhone, "5551234"}, {kArea, "852"}}));
  EXPECT_EQ(user_.TextOf("PhoneNumberInputEdit"), L"5551234");
  // The match is exact and in order, so a report of the default area before the preset one would
  // fail here.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kFieldChanged, Change(Field::kArea, "852")),
                          Sent(Action::kFieldChanged, Change(Field::kPhone, "5551234"))));
  EXPECT_THAT(app_.Model(phone::kModelId)->actions.Take(),
              ElementsAre(Sent(phone::Action::kChanged,
                               Variant::Object({{kContent, "5551234"}, {kArea, "852"}}))));

  // One leading plus is dropped, and if nothing is left the box shows 86. So "++1" keeps its
  // second plus, while "+" ends up like the empty code.
  const std::pair<const char*, const wchar_t*> codes[] = {
      {"+44", L"44"}, {"", L"86"}, {"++1", L"+1"}, {"+", L"86"}};
  for (const auto& [given, shown] : codes) {
    app_.Model(phone::kModelId)->Publish(phone::Property::kArea, given);
    EXPECT_EQ(user_.TextOf("CountryCodeSearchEdit"), shown);
  }
}

// Tab goes from the phone number to the password, and on from there to the rest of the page.
TEST_F(PasswordLoginTest, TabGoesOnFromThePasswordAndEnterSignsInOnlyWhileAllowed) {
  model_->Publish(Property::kRememberChecked, true);
  Show(contract::page::kPasswordLogin);
  // The tab moves on to the password and the newline is Enter, which must send nothing while
  // sign-in is not enabled.
  user_.Type(L"7\tsecret\n");
  EXPECT_EQ(model_->actions.Count(Action::kSignIn), 0);
  user_.Type(L"\t");
  EXPECT_TRUE(user_.Find("ForgetPassword")->HasFocus());

  model_->Publish(Property::kSignInEnabled, true);
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Type(L"\n");
  // Nobody typed the area 1: it is the default that a preset replaces in the first test.
  EXPECT_EQ(
      model_->actions.Last(Action::kSignIn),
      Variant::Object({{kPhone, "7"}, {kArea, "1"}, {kPassword, "secret"}, {kRemember, true}}));
}

// A link's ring lies at its edges, which its row clips: a link reached by Tab lies wholly inside.
TEST_F(PasswordLoginTest, EachLinkThatTabReachesShowsItsWholeRing) {
  const struct {
    std::string_view scheme;
    // The last path names its page, because the password page shown before it has a register link
    // of the same name.
    std::vector<const char*> links;
  } kPages[] = {
      {contract::page::kPasswordLogin, {"ForgetPassword", "UseSmsLoginBtn", "NewUserRegisterBtn"}},
      {contract::page::kSmsCodeLogin,
       {"GetSMSCodeBtn", "UseAccountLoginBtn", "SmsCodeLoginWnd/NewUserRegisterBtn"}},
  };
  for (const auto& [scheme, links] : kPages) {
    Show(scheme);
    for (const char* link : links) {
      SCOPED_TRACE(link);
      // The limit of eight presses makes a link that Tab misses fail the assertion below instead
      // of looping for ever.
      for (int stop = 0; stop < 8 && !user_.Find(link)->ShowsKeyboardFocus(); ++stop) {
        user_.Press(VK_TAB);
      }
      const auto element = user_.Find(link);
      ASSERT_TRUE(element->ShowsKeyboardFocus());
      // Any ancestor may clip, so each one is checked up to the top. A link from 10 to 60 in a row
      // from 0 to 50 meets it in 10 to 50, which differs from the link's own rectangle and fails.
      for (IHVFrame* holder = element->GetParent(); holder; holder = holder->GetParent()) {
        const RECT own = element->GetScreenRect();
        const RECT shown = holder->GetScreenRect();
        RECT within{};
        IntersectRect(&within, &own, &shown);
        EXPECT_TRUE(EqualRect(&within, &own));
      }
    }
  }
}

// Enter signs in from anywhere on the page, once; only Space ticks the box.
TEST_F(PasswordLoginTest, EnterOnTheRememberBoxSignsInAndSpaceTicksIt) {
  Show(contract::page::kPasswordLogin);
  model_->Publish(Property::kSignInEnabled, true);
  user_.Type(L"55\tsecret\n");
  EXPECT_EQ(model_->actions.Count(Action::kSignIn), 1);

  // The click ticks the box and leaves the focus on it, so the Enter that follows is pressed on
  // the box and not in a field.
  user_.Click("RemberPassword");
  const auto remember = user_.Find<IHVCheckButton>("RemberPassword");
  ASSERT_TRUE(remember->IsChecked());
  user_.Press(VK_RETURN);
  EXPECT_TRUE(remember->IsChecked());
  EXPECT_EQ(model_->actions.Count(Action::kSignIn), 2);
  EXPECT_EQ(model_->actions.Last(Action::kSignIn)[kRemember], true);

  user_.Press(VK_SPACE);
  EXPECT_FALSE(remember->IsChecked());
  EXPECT_EQ(model_->actions.Count(Action::kSignIn), 2);
}

TEST_F(PasswordLoginTest, AClearButtonShowsOnlyInTheFieldThatIsBeingTyped) {
  Show(contract::page::kPasswordLogin);
  // With the pointer away from the fields, hovering cannot be what brings up a clear button.
  user_.MoveAway();
  // This text comes from the model and not from the keyboard, so it must not offer to be cleared.
  model_->Publish(Property::kPassword, "saved");
  EXPECT_FALSE(user_.IsShown("ClearPasswordBtn"));

  user_.Type(L"55");
  user_.Click("ClearPhoneNumberBtn");
  EXPECT_EQ(app_.Model(phone::kModelId)->actions.Count(phone::Action::kCleared), 1);
  EXPECT_EQ(model_->actions.Last(Action::kFieldChanged), Change(Field::kPhone, ""));

  user_.Hover("Back");
  user_.Type(L"66\t");
  EXPECT_FALSE(user_.IsShown("ClearPhoneNumberBtn"));
  // Drops the reports of the typing so far, so that the two actions below can come only from the
  // click.
  model_->actions.Take();
  user_.Click("ClearPasswordBtn");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kFieldChanged, Change(Field::kPassword, "")),
                          Sent(Action::kPasswordCleared)));
}

TEST_F(PasswordLoginTest, TheModelHidesLinksAndOpensAddresses) {
  test::RecordingShell shell;
  model_->Publish(Property::kRegisterShown, false);
  Show(contract::page::kPasswordLogin);
  EXPECT_FALSE(user_.IsShown("NewUserRegisterBtn"));

  model_->SendCommand(Property::kOpenUrl, Variant::Object({{kUrl, "https://example.com/new"}}));
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"https://example.com/new");

  // Taking the host away must also tell the model that its page is no longer shown.
  host_.Reset();
  EXPECT_THAT(model_->shown, ElementsAre(true, false));
}

}  // namespace
