/*
 * Tests the country code edit and its drop-down list against a recording view model. Clicks and
 * typing make the view send searches, choices and checks; the test then plays the model's part by
 * sending results, a country or a check result back. Leaving the edit asks the model to check the
 * code, and the answer is treated differently in a meeting and at sign-in, which the derived
 * fixture covers.
 */
#include "contract/country_search.h"

#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/pstn/pstn_country_search_view.h"

namespace {

using namespace contract::country_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kEdit[] = "CountryCodeSearchEdit";
constexpr char kList[] = "PstnCountrySearchListWnd";

// The dial code is the shown code after "00": "86" gives "0086". With an empty code it serves as
// the model's answer that no country matches.
Variant Country(std::string_view code) {
  return Variant::Object({{kShowCode, code}, {kDialCode, "00" + std::string(code)}});
}

class CountrySearchTest : public testing::Test {
 protected:
  explicit CountrySearchTest(From from = From::kMeeting)
      : view_(MakeView<PstnCountrySearchView>(model_, from)) {}

  void SetUp() override {
    view_->Init({}, window_.get());
    // Taking the actions checks that Init sends kLoad and nothing else, and also empties the
    // record for the test.
    EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kLoad)));
    // The first default country fills the edit, so tests start with "86" in it.
    model_->SendCommand(Property::kDefaultCountries, Variant::Array({Country("86"), Country("1")}));
  }

  // Row i has the code i and the name "Country i". A count of 0 sends an empty list, which is how
  // an unknown code is reported.
  void ShowResults(int count) {
    auto rows = Variant::Array();
    for (int i = 0; i < count; ++i) {
      const std::string code = std::to_string(i);
      rows.Append(Country(code).Set(kCountryName, "Country " + code));
    }
    model_->SendCommand(Property::kResults, rows);
  }

  Variant SearchKey() { return model_->actions.Last(Action::kSearch)[kSearchKey]; }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  test::TestWindow window_{R"(<window size="376 400" padding="32"><column width="fill">
      <edit name="normalPhoneNumberEdit"/>
      <use skin="AccountViewXML/PhoneInputView.xml|PhoneNumberFrame"/></column></window>)"};
  ViewHolder<PstnCountrySearchView> view_;
  test::Driver user_;
};

TEST_F(CountrySearchTest, AClickListsAllUntilDigitsAreTypedAndLeavingChecksThem) {
  EXPECT_EQ(view_->GetDialCountryCode(), "0086");
  user_.Click(kEdit);
  // The edit already shows "86", but a code that the user has not typed does not narrow the
  // search.
  EXPECT_EQ(SearchKey(), "");
  // The plus sign and the space are dropped, so the search below is for "44".
  user_.Fill(kEdit, L"+4 4");
  user_.Click(kEdit);
  EXPECT_EQ(SearchKey(), "44");

  ShowResults(2);
  user_.Click("normalPhoneNumberEdit");
  user_.WaitUntilGone(kList);
  EXPECT_EQ(model_->actions.Last(Action::kCheck),
            Variant::Object({{kCodeToCheck, "44"}, {kFrom, From::kMeeting}}));
  // Leaving the edit ends the typing, so the next click lists all countries again, though "44" was
  // typed before.
  user_.Click(kEdit);
  EXPECT_EQ(SearchKey(), "");
}

TEST_F(CountrySearchTest, TheListFitsItsRowsBelowTheEdit) {
  user_.Click(kEdit);
  ShowResults(100);
  // The height with 100 rows is taken as the limit; 50 rows must reach the same height, and 3 rows
  // must stay at 93.
  const int tallest = user_.Find("Container")->GetHeight();
  ShowResults(3);
  EXPECT_EQ(user_.Find("Container")->GetHeight(), 93);
  EXPECT_GT(user_.Find("Container")->GetScreenRect().top,
            user_.Find(kEdit)->GetScreenRect().bottom);
  ShowResults(50);
  EXPECT_EQ(user_.Find("Container")->GetHeight(), tallest);
  EXPECT_TRUE(user_.Find(kEdit)->HasFocus());
}

TEST_F(CountrySearchTest, ARowIsChosenByKeysOrByAClickAndTheModelSaysWhatToShow) {
  user_.Click(kEdit);
  ShowResults(3);
  // Drops the search that the click sent, so that just the choice is left to compare.
  model_->actions.Take();
  for (const UINT key : {VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) user_.Press(key);
  // Rows count from 0, so 2 is the last of three. The record holds two equal kChoose entries for
  // one choice, by key here and by click below.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, 2), Sent(Action::kChoose, 2)));
  // Choosing a row does not change the edit by itself; the text changes when the model sends
  // kCountry, as it does further down.
  EXPECT_EQ(user_.TextOf(kEdit), L"86");

  user_.Press(VK_RETURN);  // The list is closed.
  EXPECT_THAT(model_->actions.Take(), IsEmpty());

  ShowResults(3);
  user_.Click(test::Text(L"Country 1"));
  user_.WaitUntilGone(kList);
  model_->SendCommand(Property::kCountry, Country("1"));
  EXPECT_EQ(user_.TextOf(kEdit), L"1");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kChoose, 1), Sent(Action::kChoose, 1)));
}

TEST_F(CountrySearchTest, EscapeClosesTheListAndKeepsTheEdit) {
  user_.Click(kEdit);
  ShowResults(3);
  user_.WaitUntilShown(kList);
  user_.Type(L"4");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone(kList);
  EXPECT_TRUE(user_.Find(kEdit)->HasFocus());
  // The typed 4 went behind the "86" already there, and Escape closes the list without undoing it.
  EXPECT_EQ(user_.TextOf(kEdit), L"864");
}

TEST_F(CountrySearchTest, AnUnknownCodeIsFlaggedAndKeptInAMeeting) {
  model_->Publish(Property::kTexts, Variant::Object({{kErrorText, "Unknown"}}));
  user_.Fill(kEdit, L"999");
  ShowResults(0);
  EXPECT_EQ(user_.TextOf("AreaCodeErrorStatic"), L"Unknown");
  EXPECT_FALSE(view_->IsCountryCodeValid());

  user_.Click("normalPhoneNumberEdit");
  // In a meeting an empty check result leaves the typed code in the edit.
  model_->SendCommand(Property::kCheckResult, Country(""));
  EXPECT_EQ(user_.TextOf(kEdit), L"999");
}

class SignInCountrySearchTest : public CountrySearchTest {
 protected:
  // Runs the same set-up with the view opened from sign-in.
  SignInCountrySearchTest() : CountrySearchTest(From::kSignIn) {}
};

TEST_F(SignInCountrySearchTest, AnUnknownCodeIsTakenBack) {
  user_.Fill(kEdit, L"999");
  ShowResults(0);
  user_.Click("normalPhoneNumberEdit");
  // The same empty result as in a meeting, but here the edit goes back to the default "86" and
  // takes the focus again.
  model_->SendCommand(Property::kCheckResult, Country(""));
  EXPECT_EQ(user_.TextOf(kEdit), L"86");
  EXPECT_TRUE(user_.Find(kEdit)->HasFocus());

  // A check result with a code is taken over as the country, and the error disappears.
  model_->SendCommand(Property::kCheckResult, Country("44"));
  EXPECT_EQ(view_->GetShowCountryCode(), "44");
  EXPECT_FALSE(user_.IsShown("CountryCodeErrorFrame"));
}

}  // namespace
