/*
 * Drives the about box through page commands and a recorded view model, then compares what the
 * model and the shell wrote down. A test shows the page, publishes the data for the view to draw,
 * and clicks or queries. The recording runtime, shell and pages live in the fixture, so they are
 * in place before the page is called and are still there when the destructor closes it.
 */
#include <gmock/gmock.h>

#include "contract/about_us.h"
#include "contract/pages.h"
#include "contract/profile.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::about_us;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
namespace command = contract::command;
namespace page = contract::page;

// The privacy link has an empty address on purpose: its click is still reported, but there is
// nothing to open. The help centre has only a title here, since its address comes later by
// command.
Variant About(bool feedback) {
  const auto link = [](const char* url, const char* title) {
    return Variant::Object({{kUrl, url}, {kTitle, title}});
  };
  Variant feedback_link = link("https://f/", "Feedback");
  feedback_link.Set(kFeedbackEnabled, feedback);
  return Variant::Object({{kFeedback, feedback_link},
                          {kWebsite, link("https://w/", "Website")},
                          {kPrivacy, link("", "Privacy")},
                          {kTerms, link("https://t/", "Terms")},
                          {kHelpCenterTitle, "Help"},
                          {kVersion, "Version 1.0.0"}});
}

class AboutBox : public testing::Test {
 protected:
  AboutBox() { RegisterMainRoutes(); }
  // The body of the destructor runs before the members are destroyed, so the page closes while its
  // runtime still exists.
  ~AboutBox() override { CallPage(page::kAboutUs, command::kClose); }

  // The order matters: the show command brings the model into being, and only then can model()
  // find one to publish to.
  void Open(bool feedback) {
    CallPage(page::kAboutUs, command::kShow);
    model()->Publish(Property::kAbout, About(feedback));
    user_.WaitUntilShown("AppAboutView");
  }

  // Empties the shell's record as it reads it, so each call gives only the addresses opened since
  // the last call.
  std::vector<std::wstring> Opened() {
    std::vector<std::wstring> targets;
    for (const util::OpenRequest& request : std::exchange(shell_.opened, {})) {
      targets.push_back(request.target);
    }
    return targets;
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  test::RecordingShell shell_;
  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_;
  test::Driver user_;
};

TEST_F(AboutBox, EachLinkIsReportedAndOpensItsAddress) {
  Open(/*feedback=*/true);
  EXPECT_EQ(user_.TextOf("VersionStatic"), L"Version 1.0.0");
  // Drops what opening the box sent, so that the list below holds the five clicks alone.
  model()->actions.Take();
  for (const char* button :
       {"FeedbackBtn", "HelpCenterBtn", "OfficalWebsiteBtn", "ServiceBtn", "PrivacyBtn"}) {
    user_.Click(button);
  }
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kFeedback), Sent(Action::kHelpCenter),
                          Sent(Action::kWebsite), Sent(Action::kTerms), Sent(Action::kPrivacy)));
  // Five clicks give three addresses: privacy has an empty one, and help waits for the model to
  // send kOpenUrl.
  EXPECT_THAT(Opened(), ElementsAre(L"https://f/", L"https://w/", L"https://t/"));
  model()->SendCommand(Property::kOpenUrl, "https://help/");
  EXPECT_THAT(Opened(), ElementsAre(L"https://help/"));
}

TEST_F(AboutBox, TheFeedbackSwitchAndTheContactLineHideTheirParts) {
  Open(/*feedback=*/false);
  // The one switch in the feedback link hides the help centre button as well.
  EXPECT_FALSE(user_.IsShown("FeedbackBtn") || user_.IsShown("HelpCenterBtn"));
  model()->Publish(Property::kContact, Variant::Object({{kVisible, true}, {kText, "Mail us"}}));
  EXPECT_EQ(user_.TextOf("ContactInfo"), L"Mail us");
  // The text is still sent, so it is kVisible alone that empties the line.
  model()->Publish(Property::kContact, Variant::Object({{kVisible, false}, {kText, "Mail us"}}));
  EXPECT_EQ(user_.TextOf("ContactInfo"), L"");
}

TEST_F(AboutBox, AClosedBoxHasNoWindowHandle) {
  EXPECT_TRUE(QueryPage(page::kAboutUs, contract::profile::kWindowHandleQuery).IsNull());
  Open(/*feedback=*/true);
  EXPECT_FALSE(QueryPage(page::kAboutUs, contract::profile::kWindowHandleQuery).IsNull());
  CallPage(page::kAboutUs, command::kClose);
  user_.WaitUntilGone("AppAboutView");
  EXPECT_TRUE(QueryPage(page::kAboutUs, contract::profile::kWindowHandleQuery).IsNull());
  CallPage(page::kAboutUs, command::kShow);
  // A box shown again after closing gets a second model instead of taking up the first, and that
  // model is told once that it is active.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_EQ(model()->actions.Count(Action::kActivated), 1);
}

}  // namespace
