/*
 * Follows tips and notices through a running demo client, from an event in the demo world to the
 * window the user sees. A test first starts a client, then changes the world, for example by an
 * arrival, a lost network or the pointer over the tray icon, and watches the windows through the
 * simulated user. The model behind the announcement is probed without a window. The gallery tests
 * set up the same situations for pictures.
 */
#include <gtest/gtest.h>

#include "contract/announcement.h"
#include "contract/desktop_tips.h"
#include "contract/meeting_info.h"
#include "demo/application/client.h"
#include "demo/meeting/network.h"
#include "demo/tips/network_details.h"
#include "demo/tips/tray_tips.h"
#include "support/client/meeting_client.h"
#include "support/client/stage_pixels.h"
#include "support/demo/model_probe.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/tips/meeting_info_tips.h"
#include "ui/inmeeting/tips/network_quality_tips.h"
#include "uikit/helper/monitors.h"

namespace {

using demo::World;
using framework::Variant;

// Covers the slide of a notice with a little to spare, so that it has come to rest.
constexpr int kSlideMs = hv::kAnimationDurationMs + 20;

RECT WorkArea() { return hv::helper::GetWorkAreaOfWindow(nullptr); }

// Puts the pointer 10 px below the work area, where a task bar at the bottom has its icons. Needs
// a started client, whose world receives the event.
void PointAtTrayIcon() {
  namespace tips = contract::desktop_tips;
  World::Get<demo::TrayTips>().PointerEnteredIcon(Variant::Object(
      {{tips::kCursorX, WorkArea().right - 20}, {tips::kCursorY, WorkArea().bottom + 10}}));
}

// The waiting room has to be on before the arrival, or the colleague would join without a notice.
// The time for the slide also makes a later check that nothing is shown meaningful.
void Knock(test::MeetingClient& client, int colleague) {
  client.meeting.security.Set(&demo::Security::waiting_room, true);
  client.meeting.Arrive(demo::MakeColleague(colleague));
  client.user.Advance(kSlideMs);
}

// Needs a client that is already running, as the model comes from the application; the caller
// still has to place and show the bubble.
std::shared_ptr<MeetingInfoTips> MakeInfoBubble(IHVFrame* host) {
  auto bubble =
      MakeView<MeetingInfoTips>(orvane::GetAppViewModel(contract::meeting_info::kModelId));
  bubble->Init({}, host);
  return bubble;
}

TEST(TipsJourney, TheDesktopTipsFollowThePointerUntilTheyAreTurnedOff) {
  test::Client client;
  test::Driver& user = client.user;
  client.Start();
  PointAtTrayIcon();
  const RECT card = user.Find("DesktopTipsWnd")->GetScreenRect();
  EXPECT_EQ((POINT{card.right, card.bottom}), (POINT{WorkArea().right, WorkArea().bottom}));
  World::Get<demo::TrayTips>().PointerLeftIcon();
  user.WaitUntilGone("DesktopTipsWnd");

  PointAtTrayIcon();
  user.Click("detail_button");
  user.WaitUntilShown("JoinWnd");
  user.WaitUntilGone("DesktopTipsWnd");

  PointAtTrayIcon();
  user.Click("next_page_btn", /*count=*/2);
  user.WaitUntilShown("image_static");
  user.Click("switch_check_button");
  World::Get<demo::TrayTips>().PointerLeftIcon();
  // After a click inside the card, leaving the icon must not take it away: 5000 ms later its close
  // button can still be reached.
  user.Advance(5000);
  user.Click("close_button");
  user.WaitUntilGone("DesktopTipsWnd");

  PointAtTrayIcon();
  // Gives a card that was wrongly requested the chance to appear before the check.
  user.RunUntilIdle();
  EXPECT_FALSE(user.IsShown("DesktopTipsWnd"));
}

// With the task bar at the top there is no room above the icon: the card must leave it clickable.
TEST(TipsJourney, TheDesktopTipsLeaveAnIconAtTheTopFree) {
  namespace tips = contract::desktop_tips;
  test::Client client;
  client.Start();
  // The icon is 10 px from the left edge, so a card centred on it would stick out; it has to stop
  // at the edge of the work area.
  const POINT icon = {WorkArea().left + 10, WorkArea().top + 8};
  World::Get<demo::TrayTips>().PointerEnteredIcon(
      Variant::Object({{tips::kCursorX, icon.x}, {tips::kCursorY, icon.y}}));
  const RECT card = client.user.Find("DesktopTipsWnd")->GetScreenRect();
  EXPECT_GT(card.top, icon.y);
  EXPECT_EQ(card.left, WorkArea().left);
  EXPECT_LE(card.bottom, WorkArea().bottom);
}

TEST(TipsJourney, TheHostHearsOfEachArrivalUntilThatIsTurnedOff) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  Knock(client, 10);
  user.Click("CloseNotifyButton");
  user.WaitUntilGone("NotifyInfo");

  Knock(client, 11);
  // Closing the first notice did not let anybody in: the first arrival still waits, so the second
  // notice counts two.
  user.WaitForText("NotifyInfo", L"2 people are waiting to join");
  user.Click("NeverNotifyBtn");
  Knock(client, 12);
  EXPECT_FALSE(user.IsShown("NotifyInfo"));
}

TEST(TipsJourney, NoticesGoWithTheMeeting) {
  test::MeetingClient client;
  Knock(client, 10);
  // Adds a second notice, so that the meeting is left with both on the screen.
  World::Get<demo::Network>().up.Set(false);
  client.user.WaitUntilShown("alertNotifyFrame");
  client.meeting.Leave();
  client.user.WaitUntilGone("NotifyInfo");
}

TEST(TipsJourney, TheInfoBubbleCopiesTheCodeWithoutBlanks) {
  test::MeetingClient client;
  const test::TestWindow editor(
      R"(<window size="300 60"><edit name="Pasted" width="fill"/></window>)");
  const auto bubble = MakeInfoBubble(editor.get());
  bubble->ShowAt(editor.get());
  client.user.WaitForText("Code", L"100 200 300");
  client.user.Click("CodeCopy");
  // The message confirms that the copying is done; pasting earlier could insert old clipboard
  // content.
  client.user.WaitUntilShown(test::Text(L"Meeting ID copied"));
  client.user.Click("Pasted");
  client.user.Press({VK_CONTROL, 'V'});
  // The code is shown in groups of three digits but copied in one piece, checked by a real paste
  // into an edit.
  client.user.WaitForText("Pasted", L"100200300");
}

TEST(AnnouncementModel, TheWelcomeStaysClosedOnceItWasClosed) {
  using namespace contract::announcement;
  test::DemoWorld world;
  // This probe is a temporary and gone after the statement, so the closing has to be remembered by
  // the model. The second probe must then be told of the hidden state once, and never of the shown
  // one.
  test::ModelProbe::Attach(kModelId)->SendAction(Action::kClose);
  const auto bar = test::ModelProbe::Attach(kModelId);
  EXPECT_EQ(bar->states.Count(State::kShown), 0);
  EXPECT_EQ(bar->states.Count(State::kHidden), 1);
}

TEST(TipsGallery, DesktopTips) {
  test::Client client;
  client.Start();
  World::Get<demo::Client>().ShowMainWindow(false);
  PointAtTrayIcon();
  client.user.Shoot("tips_desktop_text");
  client.user.Click("next_page_btn", /*count=*/2);
  client.user.Shoot("tips_desktop_picture");
}

TEST(TipsGallery, InMeeting) {
  test::MeetingClient client(demo::MeetingDirectory::kPersonalCode);
  const auto stage = client.user.Find("rootView");
  const POINT corner = hv::OriginOf(stage->GetScreenRect());
  const auto info = MakeInfoBubble(stage);
  // Positions are screen coordinates, so the offset is scaled for the DPI and added to the corner
  // of the stage. The offsets of 30 and 300 put the two bubbles one below the other.
  info->SetPosition(corner + hv::dpi::Scale(POINT{12, 30}));
  info->Show(/*topmost=*/false);

  const Variant details = demo::DescribeNetworkDetails(/*visible=*/true);
  const auto network = std::make_shared<NetworkQualityTips>();
  network->Init({}, stage);
  network->SetTitleTexts(details);
  network->SetQualityValues(details);
  network->SetPosition(corner + hv::dpi::Scale(POINT{12, 300}));
  network->Show(/*topmost=*/false);

  Knock(client, 10);
  Knock(client, 11);
  client.user.Shoot("tips_in_meeting");
}

TEST(TipsGallery, Alert) {
  test::MeetingClient client;
  // The video has to be running before the network goes, so that the picture shows the alert over
  // a live stage.
  test::WaitForVideo(client.user);
  World::Get<demo::Network>().up.Set(false);
  client.user.Advance(kSlideMs);
  client.user.Shoot("tips_alert_notice");
}

}  // namespace
