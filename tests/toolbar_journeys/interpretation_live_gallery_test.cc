// Interpretation and the live stream as the host of the ordinary meeting walks them, with the
// demo's own texts in the run's language.

#include <gtest/gtest.h>

#include <string>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/core/text.h"
#include "support/client/meeting_client.h"

namespace {

// The text is widened before it becomes a target, so the clicks below follow the run's language
// instead of wording fixed in the test.
test::Target DemoText(const char* id) { return test::Text(basalt::ToWide(demo::Text(id))); }

TEST(InterpretationLiveGallery, TheHostSetsUpInterpretationAndListens) {
  // Declared before the client, so the clock is in place when the client starts and, being
  // destroyed in reverse order, outlives it.
  const basalt::ManualClock clock;
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("moreButton");
  user.Shoot("host_more_menu");
  user.Click(DemoText("IDS_DEMO_INTERPRETATION_SETUP"));
  user.WaitUntilShown("SimultaneousWnd");
  // With no interpreter named, this first click brings up the name error and starts nothing; the
  // same button works further down once the name and language are filled in.
  user.Click("StartSim");
  user.WaitUntilShown("NicknameErrorStatic");
  user.Click("SimultaneousEdit");
  user.Type(L"Mei");
  user.WaitUntilShown("SelectTranslatorMenuWnd");
  user.Shoot("host_interpretation_query");
  user.Click("BeginTimeSelectListItemStaic");
  user.Click("ToLangBtn");
  user.Shoot("host_interpretation_languages");
  user.Click(DemoText("IDS_DEMO_INTERPRETATION_CHINESE"));
  user.MoveAway();
  user.Shoot("host_interpretation_filled");
  user.Click("StartSim");
  user.WaitUntilShown("StopSim");
  user.MoveAway();
  user.Shoot("host_interpretation_started");
  // Escape closes only the window. Interpretation goes on running, which is why the channels
  // button can still be clicked afterwards.
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("SimultaneousWnd");
  user.Click("simButton");
  user.Shoot("host_interpretation_channels");
}

TEST(InterpretationLiveGallery, TheHostStartsAndStopsTheLiveStream) {
  const basalt::ManualClock clock;
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("moreButton");
  user.Click(DemoText("IDS_DEMO_LIVE_WINDOW_TITLE"));
  user.WaitUntilShown("MeetingLiveWnd");
  user.MoveAway();
  user.Shoot("host_live_setup");
  // This does not go on air by itself: the terms come up first, and their positive button has to
  // be clicked.
  user.Click("StartLiveBlue");
  user.WaitUntilShown("TitleContentButtonsDialog");
  user.Shoot("host_live_terms");
  user.Click("TitleContentButtonsDialog/PositiveButton");
  user.Advance(5'000);
  user.MoveAway();
  user.Shoot("host_live_on_air");
  user.Click("StartLiveRed");
  user.Advance(1'000);
  user.MoveAway();
  user.Shoot("host_live_end");
}

}  // namespace
