// The call-me tab of the audio connection window, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/audio_select.h"
#include "contract/country_search.h"
#include "contract/pages.h"
#include "contract/theme.h"
#include "hv/button.h"
#include "hv/drawing.h"
#include "hv/edit.h"
#include "hv/image.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
namespace call_me = contract::call_me;
namespace country = contract::country_search;
using call_me::Action;
using call_me::State;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::EndsWith;

// Builds the argument for a state of the call. The captions and the error text are there in each
// state, so a test that finds one hidden knows that the state hid it and not a missing value.
Variant CallData(std::string_view button, int style = 0) {
  return Variant::Object({{contract::audio_select::kTitle, "Call me"},
                          {call_me::kButtonTitle, button},
                          {call_me::kButtonStyle, style},
                          {call_me::kShowPhoneNumber, "+44 2079460321"},
                          {call_me::kMainTitle, "Calling your phone"},
                          {call_me::kSubTitle, "Answer it"},
                          {call_me::kErrorMessage, "That number is too short"}});
}

// The argument that a call or a check is expected to carry. The dial code and the shown code are
// separate because a prefilled number can make them differ, as "00852" and "852" do in the last
// test.
Variant CallObject(std::string_view number, std::string_view dial_code, std::string_view shown) {
  return Variant::Object({{call_me::kPhoneNumber, number},
                          {call_me::kCountryCode, dial_code},
                          {call_me::kShownCountryCode, shown}});
}

// Opens the page over a bare parent window, with recording models in place of real ones. Tests
// play the model's part with EnterState, SendCommand and Publish, act as the user through the
// driver, and read what the view sent from the recorded actions.
class CallMeTab : public testing::Test {
 protected:
  // The country is published before the page opens, so the tab starts with the valid code 44 and a
  // test needs to type a code only when it wants another one.
  CallMeTab() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    countries_->Publish(country::Property::kCountry,
                        Variant::Object({{country::kShowCode, "44"}, {country::kDialCode, "44"}}));
    CallPage(
        page::kAudioSelect, contract::command::kShow,
        Variant::Object({{contract::audio_select::kSelectedTab, 0},
                         {contract::param::kParentFrame, static_cast<IHVFrame*>(meeting_.get())}}));
    // The actions recorded while the tab opened are dropped next, once the tab is shown, so that a
    // test's first Take returns what the test itself caused.
    user_.WaitUntilShown("pstnTabFrame");
    model_->actions.Take();
  }
  // The page is closed here, in the body, while the parent window and the runtime still live:
  // members are destroyed after the body has run. The routes go last because closing the page uses
  // them.
  ~CallMeTab() override {
    CallPage(page::kAudioSelect, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  bool IsEnabled(const char* name) { return user_.Find(name)->IsEnabled(); }
  // Reads the line under the number, which turns to another colour for a bad number. The line must
  // have a plain colour as its background, since the drawing is used without a test for null.
  hv::Color LineColour() {
    const auto line = user_.Find("normalPhoneNumberFrame/PhoneNumberLine");
    return ATL::QueryAs<IHVColorDrawing>(line->GetBackground())->GetColor();
  }
  std::wstring ResultIcon() { return user_.Find<IHVImage>("phoneCallLoadingIcon")->GetImagePath(); }

  test::RecordingAppRuntime runtime_;
  test::TestWindow meeting_{R"(<window size="900 640" x="20" y="20" background="stage"/>)"};
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(call_me::kModelId);
  const test::RecordingRuntime::ModelPtr countries_ = runtime_.Model(country::kModelId);
  test::Driver user_;
};

TEST_F(CallMeTab, CallsOnlyADigitNumberWithAValidCode) {
  EXPECT_FALSE(IsEnabled("phoneCallButton"));
  user_.Click("normalPhoneNumberEdit");
  // The letter is dropped on the way in, so 20a79 leaves 2079 in the edit and the button comes on.
  user_.Type(L"20a79");
  EXPECT_EQ(user_.TextOf("normalPhoneNumberEdit"), L"2079");
  EXPECT_TRUE(IsEnabled("phoneCallButton"));
  // Enter calls from within the edit. The focus does not move, so no check comes before the call.
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCall, CallObject("2079", "44", "44"))));

  // Leaving the number asks the model to check it.
  user_.Click("phoneCallButton");
  // A click on the button first takes the focus from the number, which sends the check, and then
  // calls. ElementsAre fixes that order.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCheck, CallObject("2079", "44", "44")),
                          Sent(Action::kCall, CallObject("2079", "44", "44"))));

  user_.Fill("normalPhoneNumberEdit", L"");
  EXPECT_FALSE(IsEnabled("phoneCallButton"));
}

TEST_F(CallMeTab, AnUnknownCountryCodeKeepsTheCallButtonOff) {
  user_.Fill("normalPhoneNumberEdit", L"2079460321");
  EXPECT_TRUE(IsEnabled("phoneCallButton"));
  user_.Fill("CountryCodeSearchEdit", L"999");
  // An empty list means that no country has the code. This differs from a value that is no list at
  // all, which the next test sends.
  countries_->SendCommand(country::Property::kResults, Variant::Array());
  EXPECT_FALSE(IsEnabled("phoneCallButton"));
  EXPECT_TRUE(user_.IsShown("CountryCodeErrorFrame"));
}

// Results that are no list leave the codes found and the call as they were.
TEST_F(CallMeTab, CountryResultsThatAreNoListChangeNothing) {
  user_.Fill("normalPhoneNumberEdit", L"2079460321");
  user_.Fill("CountryCodeSearchEdit", L"4");
  countries_->SendCommand(
      country::Property::kResults,
      Variant::Array({Variant::Object({{country::kShowCode, "44"}, {country::kDialCode, "44"}})}));
  user_.WaitUntilShown("PstnCountrySearchListWnd");
  // A default Variant is not an array. If the view took it for an empty one, the rows would close,
  // the error would show and the button would go off.
  countries_->SendCommand(country::Property::kResults, Variant());
  EXPECT_TRUE(user_.IsShown("PstnCountrySearchListWnd"));
  EXPECT_FALSE(user_.IsShown("CountryCodeErrorFrame"));
  EXPECT_TRUE(IsEnabled("phoneCallButton"));
}

// The countries found are the list's rows. The arrow keys light the row that Enter would choose,
// and a click chooses a row by its place in the results.
TEST_F(CallMeTab, TheCountriesFoundAreRowsToChooseByKeyOrByClick) {
  const auto country_row = [](std::string_view name, std::string_view code) {
    return Variant::Object({{country::kCountryName, name}, {country::kShowCode, code}});
  };
  // Climbs from the text of a name to the enclosing frame called "root", which carries the row's
  // background. A row without a plain colour gives the default colour and so counts as not lit.
  const auto row_colour = [this](const wchar_t* name) {
    IHVFrame* row = user_.Find(test::Text(name)).Get();
    while (row && row->GetName() != L"root") row = row->GetParent();
    const auto colour = ATL::QueryAs<IHVColorDrawing>(row ? row->GetBackground() : nullptr);
    return colour ? colour->GetColor() : hv::Color{};
  };
  const hv::Color lit = hv::theme::GetColor(contract::theme::kRowPressed);

  user_.Fill("CountryCodeSearchEdit", L"4");
  countries_->SendCommand(
      country::Property::kResults,
      Variant::Array({country_row("United Kingdom", "44"), country_row("Germany", "49"),
                      country_row("Poland", "48")}));
  // Waiting for the last row lets the codes of all three be checked at once afterwards.
  user_.WaitUntilShown(test::Text(L"Poland"));
  for (const wchar_t* code : {L"44", L"49", L"48"}) EXPECT_TRUE(user_.IsShown(test::Text(code)));
  // Forgets what typing the code sent, so that the actions read after the click come from the keys
  // and the click.
  countries_->actions.Take();

  struct Step {
    // A key of 0 presses nothing and checks the list as it opened.
    UINT key;
    const wchar_t* lit_row;
  };
  // The first row is lit as the list opens.
  for (const Step& step : {Step{0, L"United Kingdom"}, Step{VK_DOWN, L"Germany"},
                           Step{VK_DOWN, L"Poland"}, Step{VK_UP, L"Germany"}}) {
    if (step.key) user_.Press(step.key);
    for (const wchar_t* name : {L"United Kingdom", L"Germany", L"Poland"}) {
      // Compares all three rows after a step, so the row that was left must go dark as well. The
      // light moves from United Kingdom to Germany to Poland and back to Germany.
      EXPECT_EQ(row_colour(name) == lit, name == std::wstring_view(step.lit_row))
          << "after " << step.key << ", " << testing::PrintToString(std::wstring(name));
    }
  }

  // Germany is lit at this point. The click must send Poland's index, 2, and not the lit row's 1.
  user_.Click(test::Text(L"Poland"));
  const std::vector<Sent> chosen = countries_->actions.Take();
  EXPECT_THAT(chosen, testing::Contains(Sent(country::Action::kChoose, 2)));
  user_.WaitUntilGone("PstnCountrySearchListWnd");
}

// Once the list has gone, Enter in the code's edit chooses nothing from the countries it showed.
TEST_F(CallMeTab, EnterChoosesNothingFromAListThatHasGone) {
  user_.Fill("CountryCodeSearchEdit", L"4");
  countries_->SendCommand(
      country::Property::kResults,
      Variant::Array({Variant::Object(
          {{country::kCountryName, "United Kingdom"}, {country::kShowCode, "44"}})}));
  user_.WaitUntilShown(test::Text(L"United Kingdom"));
  // The click moves the focus to the number, and the list closes with no country chosen.
  user_.Click("normalPhoneNumberEdit");
  user_.WaitUntilGone("PstnCountrySearchListWnd");
  // The focus goes back to the code's edit without any typing, so no new results arrive and the
  // rows of the closed list are all that Enter could wrongly use.
  user_.Click("CountryCodeSearchEdit");
  countries_->actions.Take();
  user_.Press(VK_RETURN);
  EXPECT_EQ(countries_->actions.Count(country::Action::kChoose), 0);
  EXPECT_FALSE(user_.IsShown("PstnCountrySearchListWnd"));
}

// Both the number and the country code enable the call: a code that becomes valid again does not
// enable it while the number is empty, and a number does not while the code is unknown.
TEST_F(CallMeTab, TheCallNeedsBothANumberAndAValidCodeWhicheverComesLast) {
  const Variant valid = Variant::Object({{country::kShowCode, "44"}, {country::kDialCode, "44"}});
  user_.Fill("CountryCodeSearchEdit", L"999");
  countries_->SendCommand(country::Property::kResults, Variant::Array());
  // A check result that holds a country makes the code valid again after the empty results. The
  // button must still wait for a number.
  countries_->SendCommand(country::Property::kCheckResult, valid);
  EXPECT_FALSE(IsEnabled("phoneCallButton")) << "no number yet";

  // The same two conditions in the other order: the code is unknown first, then the number comes,
  // and the valid code comes last and enables the call.
  countries_->SendCommand(country::Property::kResults, Variant::Array());
  user_.Fill("normalPhoneNumberEdit", L"2079460321");
  EXPECT_FALSE(IsEnabled("phoneCallButton")) << "an unknown code";
  countries_->SendCommand(country::Property::kCheckResult, valid);
  EXPECT_TRUE(IsEnabled("phoneCallButton"));
}

// One view goes through the states in a row, so a step also shows that what the state before had
// put up is gone.
TEST_F(CallMeTab, ShowsEachStateOfTheCall) {
  model_->EnterState(State::kDialling, CallData("Call me"));
  EXPECT_TRUE(user_.IsShown("waitingLoading"));
  // The button loses its caption while the loading sign shows. The idle state further down brings
  // the caption back.
  EXPECT_EQ(user_.TextOf("phoneCallButton"), L"");

  model_->EnterState(State::kCalling, CallData("Cancel", 1));
  EXPECT_TRUE(user_.IsShown("pstnCallLoading"));
  EXPECT_EQ(user_.TextOf("waitingStatic"), L"Calling your phone");
  EXPECT_EQ(user_.TextOf("phoneNumStatic"), L"+44 2079460321");
  model_->actions.Take();
  user_.Click("cancelCallButton");
  // Cancelling sends the same action as calling, but without an argument. The model can tell the
  // two apart by that.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kCall)));

  model_->EnterState(State::kFailed, CallData("Call again", 2));
  EXPECT_FALSE(user_.IsShown("pstnCallLoading"));
  EXPECT_FALSE(user_.IsShown("cancelCallButton"));
  EXPECT_THAT(ResultIcon(), EndsWith(L"call_failed.png"));
  EXPECT_EQ(user_.Find("reCallButton")->GetStyle(), L"app-textButton-green");
  user_.Click("backButton");
  user_.Click("reCallButton");
  // No number was typed in this test, so the repeated call carries an empty one, with the codes
  // that the fixture published.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kBack), Sent(Action::kCall, CallObject("", "44", "44"))));

  // A style that the view does not know leaves the old one, but the captions change.
  model_->EnterState(State::kConnected, CallData("Hang up", 3));
  EXPECT_THAT(ResultIcon(), EndsWith(L"call_success.png"));
  EXPECT_EQ(user_.TextOf("cancelCallButton"), L"Hang up");
  // Green is the look that style 2 gave in the failed state. Style 3 is unknown, so the button
  // keeps it while its caption changes to the new title.
  EXPECT_EQ(user_.Find("cancelCallButton")->GetStyle(), L"app-textButton-green");
  EXPECT_FALSE(user_.IsShown("backButton"));

  model_->EnterState(State::kIdle, CallData("Call me"));
  EXPECT_TRUE(user_.IsShown("preCallFrame"));
  EXPECT_FALSE(user_.IsShown("waitingLoading"));
  EXPECT_EQ(user_.TextOf("phoneCallButton"), L"Call me");
  // Dialling a second time must bring the loading sign back after the idle state has hidden it.
  model_->EnterState(State::kDialling, CallData("Call me"));
  EXPECT_TRUE(user_.IsShown("waitingLoading"));
}

// Calling again after a failure: the failure's buttons go, and the call's come.
TEST_F(CallMeTab, ACallAfterAFailureTakesTheFailuresButtonsAway) {
  // The failed state goes straight to calling, with no idle state between them to clear the
  // buttons.
  model_->EnterState(State::kFailed, CallData("Call again", 2));
  EXPECT_TRUE(user_.IsShown("backButton"));
  EXPECT_TRUE(user_.IsShown("reCallButton"));
  model_->EnterState(State::kCalling, CallData("Cancel", 1));
  EXPECT_FALSE(user_.IsShown("backButton"));
  EXPECT_FALSE(user_.IsShown("reCallButton"));
  EXPECT_TRUE(user_.IsShown("cancelCallButton"));
  EXPECT_TRUE(user_.IsShown("pstnCallLoading"));
}

TEST_F(CallMeTab, ABadNumberIsMarkedUntilItIsEdited) {
  user_.Fill("normalPhoneNumberEdit", L"20");
  model_->EnterState(State::kBadNumber, CallData("Call me"));
  EXPECT_EQ(LineColour(), hv::theme::GetColor("danger"));
  EXPECT_EQ(user_.TextOf("normalPhoneNumberFrame/PhoneNumberErrorStatic"),
            L"That number is too short");

  // Goes into the number's edit, which still has the focus from Fill. One digit is enough to clear
  // both the colour and the message, with no new state from the model.
  user_.Type(L"7");
  EXPECT_EQ(LineColour(), hv::theme::GetColor("hairline"));
  EXPECT_FALSE(user_.IsShown("normalPhoneNumberFrame/PhoneNumberErrorStatic"));

  // A refused call shows its error in the same place as a bad number.
  model_->EnterState(State::kRefused, CallData("Call me"));
  EXPECT_EQ(user_.TextOf("normalPhoneNumberFrame/PhoneNumberErrorStatic"),
            L"That number is too short");
  // The idle state's argument still holds the error text, so the message must be hidden because of
  // the state and not because the text is empty.
  model_->EnterState(State::kIdle, CallData("Call me"));
  EXPECT_FALSE(user_.IsShown("normalPhoneNumberFrame/PhoneNumberErrorStatic"));
}

TEST_F(CallMeTab, APrefilledNumberIsCalledWithItsDialCode) {
  // The prefill brings two codes: 852 is what the user sees, and 00852 is what is dialled. The
  // call below must carry both, each under its own key.
  model_->Publish(call_me::Property::kPrefill,
                  Variant::Object({{call_me::kPhoneNumber, "85512345"},
                                   {call_me::kPrefillCountryCode, "852"},
                                   {call_me::kDialCountryCode, "00852"}}));
  EXPECT_EQ(user_.TextOf("CountryCodeSearchEdit"), L"852");
  EXPECT_EQ(user_.TextOf("normalPhoneNumberEdit"), L"85512345");
  user_.Click("normalPhoneNumberEdit");
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kCall, CallObject("85512345", "00852", "852"))));
}

}  // namespace
