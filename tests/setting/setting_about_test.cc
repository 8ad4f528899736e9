// The settings' About tab, on recording models.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/about_us.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "contract/update.h"
#include "hv/image.h"
#include "hv/inspect.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"

namespace {

namespace window = contract::setting;
using namespace contract::about_us;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

Variant Link(const char* url, const char* title) {
  return Variant::Object({{kUrl, url}, {kTitle, title}});
}

// The defaults describe the state in which the update check and the feedback button are both
// offered. The three links have different addresses, so a test can tell which one was opened. No
// kLogo is set; the logo test adds it itself.
Variant About(bool in_meeting = false, bool update_enabled = true, bool feedback_enabled = true) {
  return Variant::Object({{kFeedback, Link("https://orvane.example/feedback", "Feedback")},
                          {kFeedbackEnabled, feedback_enabled},
                          {kPrivacy, Link("https://orvane.example/privacy", "Privacy")},
                          {kTerms, Link("https://orvane.example/terms", "Terms")},
                          {kAnd, "and"},
                          {kVersion, "Version 1.0.0"},
                          {kInMeeting, in_meeting},
                          {kUpdateEnabled, update_enabled}});
}

class SettingAboutTab : public testing::Test {
 protected:
  // The order matters: the routes are registered before the page is called, and the window is
  // shown before its tab list is published. The About view appears only after that list selects
  // it, hence the second wait.
  SettingAboutTab() {
    RegisterMainRoutes();
    CallPage(contract::page::kSetting, contract::command::kShow, Variant::Object());
    user_.WaitUntilShown("SettingMainWnd");
    window_->Publish(window::Property::kTabs,
                     Variant::Array({Variant::Object({{window::kType, window::Tab::kAbout},
                                                      {window::kName, "About"},
                                                      {window::kSelected, true}})}));
    user_.WaitUntilShown("AboutUsFrame");
  }
  // The settings page is closed by command first, then the remaining controllers are cleared, all
  // while the recording members below still exist.
  ~SettingAboutTab() override {
    CallPage(contract::page::kSetting, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  test::RecordingRuntime::ModelPtr Tab() { return runtime_.Model(kModelId); }
  // Takes the recorded requests out of the shell and returns their targets in the order they were
  // opened. As the exchange leaves an empty list behind, a second call returns only what was
  // opened since the first.
  std::vector<std::wstring> Opened() {
    std::vector<std::wstring> targets;
    for (const auto& request : std::exchange(shell_.opened, {})) targets.push_back(request.target);
    return targets;
  }

  test::RecordingAppRuntime runtime_;
  // Initialised from runtime_, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  const test::RecordingRuntime::ModelPtr window_ = runtime_.Model(window::kModelId);
  test::RecordingShell shell_;
  // Records the commands sent to the upgrade page, so that the test of the update check can read
  // them back with Take.
  test::RecordingPages pages_{contract::page::kUpgrade};
  test::Driver user_;
};

TEST_F(SettingAboutTab, ReportsEachClickThenOpensItsLinkOrStartsTheCheck) {
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kActivated)));
  // Before the first data there is no address: the click is reported, and nothing opens.
  user_.Click("LinkPrivacy");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kPrivacy)));
  EXPECT_THAT(Opened(), IsEmpty());

  Tab()->Publish(Property::kAbout, About());
  EXPECT_EQ(user_.TextOf("Version"), L"Version 1.0.0");
  EXPECT_EQ(user_.TextOf("AboutUsFrame/and"), L"and");
  user_.Click("LinkTermsService");
  user_.Click("FeedbackBtn");
  user_.Click("LinkPrivacy");
  // The three actions come in the order of the clicks, which differs from the order of the fields
  // in About.
  EXPECT_THAT(Tab()->actions.Take(),
              ElementsAre(Sent(Action::kTerms), Sent(Action::kFeedback), Sent(Action::kPrivacy)));
  EXPECT_THAT(Opened(),
              ElementsAre(L"https://orvane.example/terms", L"https://orvane.example/feedback",
                          L"https://orvane.example/privacy"));

  // This button does two things: it reports the click to the model, and it sends the check command
  // to the upgrade page.
  user_.Click("CheckUpdateBtn");
  EXPECT_THAT(Tab()->actions.Take(), ElementsAre(Sent(Action::kCheckUpdate)));
  EXPECT_THAT(pages_.Take(), ElementsAre(test::RecordingPages::Command(
                                 contract::page::kUpgrade, contract::update::kCheckCommand)));
}

TEST_F(SettingAboutTab, TheCopyrightJoinsItsLinesAroundTheSkinsTextHoweverOftenTheyCome) {
  // The second line arrives before the first, and the text still reads "A B". Sending "A" again
  // must not add it twice, and "C" must replace "B", which gives "A C" rather than a growing text.
  Tab()->Publish(Property::kCopyright2, "B");
  Tab()->Publish(Property::kCopyright1, "A");
  EXPECT_EQ(user_.TextOf("CopyRight"), L"A B");
  Tab()->Publish(Property::kCopyright1, "A");
  Tab()->Publish(Property::kCopyright2, "C");
  EXPECT_EQ(user_.TextOf("CopyRight"), L"A C");
}

TEST_F(SettingAboutTab, ShowsTheUpdateCheckOnlyOutsideAMeetingAndWhenOffered) {
  struct Case {
    bool in_meeting;
    bool update_enabled;
    bool shown;
  };
  // The last case repeats the first on purpose: after two cases that hide the button, it shows
  // that the button comes back.
  for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false},
                        Case{false, true, true}}) {
    Tab()->Publish(Property::kAbout, About(c.in_meeting, c.update_enabled));
    EXPECT_EQ(user_.IsShown("CheckUpdateBtn"), c.shown) << c.in_meeting << c.update_enabled;
  }
}

TEST_F(SettingAboutTab, AHiddenFeedbackStaysHiddenAndAHiddenContactIsEmpty) {
  const auto logo = user_.Find<IHVImage>("ImageLogo");
  // Read before any data is published, so it holds the image that the skin set. About() without a
  // logo must leave it as it is.
  const std::wstring skin_logo = logo->GetImagePath();
  Tab()->Publish(Property::kAbout, About(false, true, /*feedback_enabled=*/false));
  Tab()->Publish(Property::kAbout, About(false, true, /*feedback_enabled=*/true));
  // The later data offers feedback again, but the button stays hidden: within one opened tab,
  // kFeedbackEnabled can only take it away.
  EXPECT_FALSE(user_.IsShown("FeedbackBtn"));
  EXPECT_EQ(logo->GetImagePath(), skin_logo);
  Variant with_logo = About();
  with_logo.Set(kLogo, "res:app\\logo_small.png");
  Tab()->Publish(Property::kAbout, with_logo);
  // The path published with "res:" is read back from the control with "platformres:" in front, so
  // the two strings are not expected to be equal.
  EXPECT_EQ(logo->GetImagePath(), L"platformres:app\\logo_small.png");

  Tab()->Publish(Property::kContact, Variant::Object({{kVisible, true}, {kText, "Call us"}}));
  EXPECT_EQ(user_.TextOf("ContactInfo"), L"Call us");
  Tab()->Publish(Property::kContact, Variant::Object({{kVisible, false}, {kText, "Call us"}}));
  // The data still carries "Call us", yet the text is empty: with kVisible false the text itself
  // is cleared.
  EXPECT_EQ(hv::inspect::GetText(user_.Find("ContactInfo")), L"");
}

}  // namespace
