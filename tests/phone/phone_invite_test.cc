/*
 * Runs the phone invite form against recorded models: the tests type and click through the driver,
 * then read the actions the form sent, or push states and commands back and look at the fields.
 * The models for country search and contact search come from the same runtime by id, so a test can
 * play their answers too. The cutting of nicknames is tested apart as a plain function, and the
 * gallery takes pictures of the form in the demo world.
 */
#include <gmock/gmock.h>

#include "contract/contact_search.h"
#include "phone/popup_host.h"
#include "support/demo/demo_world.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/pstn/pstn_invite_view.h"

namespace {

using namespace contract::phone_invite;
namespace country = contract::country_search;
namespace contact = contract::contact_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PhoneInviteTextTest, TheNicknameIsCutAtWholeCharacters) {
  // The results fit a budget of 20 in which a small letter costs one and a capital or a Chinese
  // character costs two: 20 x 1, or 10 x 2. The emoji takes two UTF-16 units, so a plain cut at 20
  // units would keep 19 letters and half of it. The case expects the emoji whole and the b gone.
  const struct {
    std::wstring typed;
    std::wstring kept;
  } cases[] = {
      {std::wstring(25, L'a'), std::wstring(20, L'a')},
      {std::wstring(15, L'会'), std::wstring(10, L'会')},
      {std::wstring(12, L'A'), std::wstring(10, L'A')},
      {std::wstring(19, L'a') + L"😀b", std::wstring(19, L'a') + L"😀"},
      {L"Ada", L"Ada"},
  };
  // The length in the message tells the cases apart: 25, 15, 12, 22 and 3 units.
  for (const auto& [typed, kept] : cases) EXPECT_EQ(CutNickname(typed), kept) << typed.size();
}

// The tab in a window of its own, as the invite window shows it.
class PhoneInviteTest : public testing::Test {
 protected:
  // The members are already built when this body runs, but the view is not initialised yet, so the
  // country is there before Init. Its code has two forms, 44 to show and 0044 to dial, and the
  // tests below expect both.
  PhoneInviteTest() {
    country_->Publish(country::Property::kDefaultCountries,
                      Variant::Array({Variant::Object(
                          {{country::kShowCode, "44"}, {country::kDialCode, "0044"}})}));
    view_->Init({}, window_.get());
    user_.MoveAway();
  }

  bool CallEnabled() { return user_.Find("PstnInviteButton")->IsEnabled(); }
  int TopMarginOf(const char* edit) { return user_.Find(edit)->GetMargin().top; }

  // The order of these members matters. The runtime supplies the models and the view is made from
  // one of them; destruction runs backwards, so the view's holder goes before the window and the
  // runtime.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  const std::shared_ptr<test::RecordingViewModel> country_ = runtime_.Model(country::kModelId);
  test::TestWindow window_{R"(<window size="520 400" background="surface"/>)"};
  ViewHolder<PstnInviteView> view_ = MakeView<PstnInviteView>(model_);
  test::Driver user_;
};

TEST_F(PhoneInviteTest, OnlyDigitsAreKeptAndCallNeedsThemAndAKnownCode) {
  EXPECT_TRUE(user_.Find("PhoneNumberEdit")->HasFocus());
  EXPECT_FALSE(CallEnabled());
  // No click comes first, because the number field has the focus from the start. The a is dropped
  // and 123 stays.
  user_.Type(L"12a3");
  EXPECT_EQ(user_.TextOf("PhoneNumberEdit"), L"123");
  EXPECT_TRUE(CallEnabled());

  // The country search says that the code is unknown.
  user_.Fill("CountryCodeSearchEdit", L"999");
  // The answer has to be in place before the click below takes the focus out of the code field, or
  // the check would go unanswered. An empty shown code means that no country matched.
  country_->WhenAction(country::Action::kCheck, [this](Variant&) {
    country_->SendCommand(country::Property::kCheckResult,
                          Variant::Object({{country::kShowCode, ""}}));
  });
  user_.Click("PhoneNumberEdit");
  user_.WaitUntil([this] { return !CallEnabled(); });
  // The field holds digits both before and after this, so the unknown code alone keeps Call
  // disabled.
  user_.Type(L"4");
  EXPECT_FALSE(CallEnabled());
}

TEST_F(PhoneInviteTest, CallSendsTheFormAndLeavingTheNumberChecksIt) {
  user_.Type(L"2079460000");
  user_.Click("NicknameEdit");
  // The click on the nickname took the focus from the number, and that sends the check. It carries
  // the dialling form of the code, 0044.
  EXPECT_EQ(model_->actions.Last(Action::kCheck),
            Variant::Object({{kPhoneNumber, "2079460000"}, {kCountryCode, "0044"}}));
  user_.Type(L"Ada");
  user_.Click("PstnInviteButton");
  EXPECT_EQ(model_->actions.Last(Action::kInvite), Variant::Object({{kNickname, "Ada"},
                                                                    {kShowCountryCode, "44"},
                                                                    {kCountryCode, "0044"},
                                                                    {kPhoneNumber, "2079460000"}}));
}

// Enter calls from the fields, once Call is enabled.
TEST_F(PhoneInviteTest, EnterCalls) {
  user_.Type(L"\n");
  EXPECT_EQ(model_->actions.Count(Action::kInvite), 0);
  // Digits and Enter come in one go, so Call must already be enabled when Enter arrives.
  user_.Type(L"2079460000\n");
  EXPECT_EQ(model_->actions.Last(Action::kInvite)[kPhoneNumber], "2079460000");
}

TEST_F(PhoneInviteTest, AContactsNumberIsCalledUntilTheUserTypesAnother) {
  user_.Click("MemberSearchButton");
  EXPECT_EQ(runtime_.Models(contact::kModelId).size(), 1u);
  user_.WaitUntilShown("PstnMemberSearchWnd");
  // The contact has a number to show, with spaces, and one to call, without them. The checks below
  // depend on the two being different.
  runtime_.Model(contact::kModelId)
      ->SendCommand(contact::Property::kChosen,
                    Variant::Object({{contact::kShowName, "Mei Lin"},
                                     {contact::kShowPhoneNumber, "139 1234 5678"},
                                     {contact::kPhoneNumber, "13912345678"},
                                     {contact::kShowCountryCode, "86"},
                                     {contact::kDialCountryCode, "0086"}}));
  user_.WaitUntilGone("PstnMemberSearchWnd");
  EXPECT_EQ(user_.TextOf("NicknameEdit"), L"Mei Lin");
  EXPECT_EQ(user_.TextOf("PhoneNumberEdit"), L"139 1234 5678");
  EXPECT_EQ(user_.TextOf("CountryCodeSearchEdit"), L"86");
  EXPECT_TRUE(user_.Find("PhoneNumberEdit")->HasFocus());

  user_.Click("PstnInviteButton");
  // The call uses the contact's own number although the field shows it with spaces, while the
  // check sent on leaving the field carries the text as shown.
  EXPECT_EQ(model_->actions.Last(Action::kInvite)[kPhoneNumber], "13912345678");
  user_.Click("NicknameEdit");
  EXPECT_EQ(model_->actions.Last(Action::kCheck)[kPhoneNumber], "139 1234 5678");

  user_.Click("PhoneNumberEdit");
  // The click may leave the caret anywhere in the text; End makes sure that the 9 is appended.
  user_.Press(VK_END);
  user_.Type(L"9");
  user_.Click("PstnInviteButton");
  // After an edit the field's text counts and no longer the contact's number: 139 1234 5678 and a
  // 9, without the spaces, give 139123456789.
  EXPECT_EQ(model_->actions.Last(Action::kInvite)[kPhoneNumber], "139123456789");

  // A second search is a new window.
  user_.Click("MemberSearchButton");
  user_.WaitUntilShown("PstnMemberSearchWnd");
}

TEST_F(PhoneInviteTest, TheModelsStatesShowErrorsAndEmptyTheForm) {
  user_.Type(L"12");
  // The error type says which field the message belongs to, here the nickname, so its icon is
  // expected as well.
  model_->EnterState(State::kRefused, Variant::Object({{kErrorType, ErrorType::kNickname},
                                                       {kErrorMessage, "Enter a name"}}));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Enter a name")));
  EXPECT_TRUE(user_.IsShown("NicknameErrorIcon"));
  model_->EnterState(State::kNumberError, Variant::Object({{kErrorMessage, "Too short"}}));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Too short")));
  // The number field still has the focus. Changing the number, now 123, takes its error away.
  user_.Type(L"3");
  EXPECT_FALSE(user_.IsShown(test::Text(L"Too short")));

  model_->EnterState(State::kBusy);
  EXPECT_FALSE(CallEnabled());
  // Ready enables Call here because 123 is still in the field. After kInvited has emptied the
  // form, the same state leaves Call disabled.
  model_->EnterState(State::kReady);
  EXPECT_TRUE(CallEnabled());
  model_->EnterState(State::kInvited);
  EXPECT_EQ(user_.TextOf("PhoneNumberEdit"), L"");
  EXPECT_EQ(user_.TextOf("NicknameEdit"), L"");
  EXPECT_FALSE(CallEnabled());
  EXPECT_FALSE(user_.IsShown("NicknameErrorIcon"));
  model_->EnterState(State::kReady);
  EXPECT_FALSE(CallEnabled());  // There is no number.
}

TEST_F(PhoneInviteTest, ShowingTheTabPutsTheKeyboardAtTheNumber) {
  user_.Click("NicknameEdit");
  // The focus was in the nickname field, so the number field can have it afterwards only because
  // showing the frame moved it there.
  view_->root_frame()->SetHidden(true);
  view_->root_frame()->SetHidden(false);
  EXPECT_TRUE(user_.Find("PhoneNumberEdit")->HasFocus());
}

TEST_F(PhoneInviteTest, AnEmptyFieldThatIsLeftSitsLower) {
  user_.Click("NicknameEdit");
  // The margin is 25 while a field is empty and without the focus; either the focus or some text
  // brings it to 0. At the end the number field is left with a 1 in it and stays at 0.
  EXPECT_EQ(TopMarginOf("PhoneNumberEdit"), 25);
  user_.Click("PhoneNumberEdit");
  EXPECT_EQ(TopMarginOf("PhoneNumberEdit"), 0);
  EXPECT_EQ(TopMarginOf("NicknameEdit"), 25);
  user_.Type(L"1");
  user_.Click("NicknameEdit");
  EXPECT_EQ(TopMarginOf("PhoneNumberEdit"), 0);
}

class PhoneInviteGallery : public testing::Test {
 protected:
  test::DemoWorld world_;
  test::TestWindow window_{R"(<window size="520 400" background="surface"/>)"};
  test::Driver user_;
};

TEST_F(PhoneInviteGallery, AContactAndItsError) {
  const ViewHolder<PstnInviteView> view =
      MakeView<PstnInviteView>(orvane::GetAppViewModel(kModelId));
  view->Init({}, window_.get());
  user_.Click("MemberSearchButton");
  user_.WaitUntilShown("PstnMemberSearchWnd");
  user_.Click(test::Text(L"Daniel Okafor"));
  user_.WaitUntilGone("PstnMemberSearchWnd");
  user_.Shoot("pstn_invite");
  // The nickname that came with the contact is removed before the call, so that the second picture
  // has an error to show.
  user_.Fill("NicknameEdit", L"");
  user_.Click("PstnInviteButton");
  user_.Shoot("pstn_invite_error");
}

}  // namespace
