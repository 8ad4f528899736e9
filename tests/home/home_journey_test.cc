/*
 * Drives the whole client as a user would, with mouse, keys and typed text, and checks what its
 * windows show and what the demo world behind them holds. The fixture starts the client, signed in
 * or not, and each test then acts through user_ and waits for named elements, since pages, menus
 * and toasts appear and go in their own time. Demo state such as the account, calendar, meeting
 * and network is reached through World, which lets a test change it behind the client's back and
 * see whether home follows. The gallery tests at the end use the same fixture to take pictures and
 * expect nothing.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/guide.h"
#include "contract/scheme_launch.h"
#include "demo/account/account.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/meeting/network.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/gui/clipboard.h"

namespace {

using demo::World;
using test::Text;

class HomeJourney : public testing::Test {
 protected:
  // Signing in before the start is what brings the client up on home; started without it, the
  // client shows the guide page. The wait ends when a meeting row is up, so callers may use the
  // list at once.
  void StartSignedIn() {
    account_.SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
  }

  // Removes the appointments in the demo calendar, not through the window, so home has to learn of
  // the change by itself. Callers check or picture the empty panel afterwards.
  static void EmptyTheCalendar() {
    auto& calendar = World::Get<demo::Calendar>();
    for (const demo::Appointment& appointment : calendar.Upcoming(0)) {
      calendar.Remove(appointment.id);
    }
  }

  // The link is the blue words at the end of the welcome's line.
  void ClickTheWelcomesLink() {
    // The link has no element of its own to click, being a run of colour within one text element,
    // so its place is found in a captured picture of that element.
    const auto text = user_.Find("announcementFrameBar/announcementText");
    const xvisor::TexturePtr line = user_.Capture(text.Get());
    const auto is_blue = [](xvisor::Pixel pixel) {
      // The low byte is blue and the third byte red, and a pixel counts when blue leads by more
      // than 0x60, which is 96. A pixel of 0xFF2060E0 has blue 224 and red 32, so it counts; white
      // and grey have equal bytes and do not.
      return (pixel & 0xFF) > (pixel >> 16 & 0xFF) + 0x60;
    };
    // Columns are walked from left to right, so the last one with a blue pixel in it wins. It
    // stays -1 when nothing blue is drawn.
    int link_end = -1;
    for (int x = 0; x < line->width(); ++x) {
      for (int y = 0; y < line->height(); ++y) {
        if (is_blue(line->PixelAt(x, y))) link_end = x;
      }
    }
    // A fatal assertion returns from the function it stands in, which is why this helper returns
    // void. The test that called it goes on to its own waits.
    ASSERT_GT(link_end, 0);
    const RECT rect = text->GetScreenRect();
    // Picture columns are added to the screen position as they are, one to one. With the text
    // starting at 100 and the last blue column at 250 the click lands at 347, three pixels inside
    // the link and halfway down the line.
    user_.ClickAt({rect.left + link_end - 3, (rect.top + rect.bottom) / 2});
  }

  // Hands the guide page an authorization code directly by its scheme command, as the end of a
  // single sign-on, so no browser takes part. The sign-in that follows still takes time, which
  // tests pass with Advance.
  static void FinishSingleSignOn() {
    CallPage(contract::page::kGuide, contract::scheme_launch::kSsoLogin,
             framework::Variant::Object({{contract::guide::kSsoAuthCode, "granted"}}));
  }

  test::Client client_;
  // A reference into client_, so client_ has to stay declared above it.
  test::Driver& user_ = client_.user;
  demo::Account& account_ = World::Get<demo::Account>();
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
};

TEST_F(HomeJourney, TheStartPageAndHomeTakeTurnsInOneWindow) {
  client_.Start();
  // The handle is kept to show later that home comes up in this very window and not in a second
  // one.
  const HWND window = user_.Find("GuideFrame")->GetHwnd();
  user_.Click("RegistrationOrLoginBtn");
  user_.Fill("PhoneNumberInputEdit", L"2025550123");
  // The newline at the end submits the form as Enter would; no login button is clicked.
  user_.Fill("PasswordInputEdit", L"Orvane2024\n");
  user_.WaitForText("HeadUserName", L"Alex Morgan");
  EXPECT_EQ(user_.Find("front_view")->GetHwnd(), window);
  // One child means that the guide page has left the container and does not lie hidden under home.
  EXPECT_EQ(user_.Find("LoadingViewContainerFrame")->GetChildren().size(), 1u);

  user_.WaitUntilShown("LoadingWnd/redDot");
  user_.Click("HeadFrame");
  user_.WaitUntilGone("LoadingWnd/redDot");  // The avatar's; the personal center has its own.
  user_.Click(Text(L"Sign out"));
  user_.WaitUntilGone("front_view");
  EXPECT_FALSE(account_.signed_in());

  // After the sign-out the start page has to work again, not merely be visible, so a code is typed
  // into its join form.
  user_.Click("GuideFrame/JoinBtn");
  user_.Fill("MeetingCodeEdit", L"100200300");
}

// The personal room's menu beside "Meet now" copies what its entries name, and says so, as the
// invite window's copy does.
// The head and then the large buttons, in reading order; Space or Enter presses what the
// keyboard reached, the avatar too.
TEST_F(HomeJourney, TheKeyboardReachesTheHeadAndTheLargeButtons) {
  StartSignedIn();
  // The bound on the stops turns an avatar that Tab cannot reach into failed expectations below
  // instead of an endless loop.
  for (int stops = 0; stops < 20 && !user_.Find("HeadFrame")->HasFocus(); ++stops) {
    user_.Press(VK_TAB);
  }
  for (const char* next : {"HeadUserName", "MainSettingButton", "JoinBtn", "CreateBtn", "MenuBtn",
                           "ScheduleBtn", "ScheduleMenuBtn"}) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(user_.Find(next)->HasFocus()) << next;
  }
  // The loop above ended on the schedule arrow, so one step back lands on the large schedule
  // button, which Space then presses.
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("scheduleWnd");
  for (int stops = 0; stops < 20 && !user_.Find("HeadFrame")->HasFocus(); ++stops) {
    user_.Press(VK_TAB);
  }
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("PersonalCenterViewWnd");
}

// The arrows' menus open from the keyboard, stay away from the pointer, and close by Escape, as
// menus do.
TEST_F(HomeJourney, TheArrowsMenusOpenFromTheKeyboard) {
  StartSignedIn();
  const basalt::ManualClock clock;
  // Parks the pointer in a corner, so that no hover can open the menus or hold them open.
  user_.MoveTo({0, 0});
  const auto tab_to = [&](const char* name) {
    for (int stops = 0; stops < 8 && !user_.Find(name)->HasFocus(); ++stops) user_.Press(VK_TAB);
  };
  for (const auto& [arrow, menu] : {std::pair{"MenuBtn", "QuickMeetingSettingViewWnd"},
                                    std::pair{"ScheduleMenuBtn", "scheduleSelectMenuWnd"}}) {
    tab_to(arrow);
    user_.Press(VK_SPACE);
    user_.WaitUntilShown(menu);
    // The same span closes a hovered menu once the pointer has left it, as the navigation tests
    // show. A menu opened by a key has to outlast it.
    user_.Advance(1000);
    EXPECT_TRUE(user_.IsShown(menu)) << menu;
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone(menu);
  }
}

TEST_F(HomeJourney, ThePersonalRoomsMenuCopiesAndSaysSo) {
  StartSignedIn();
  // The copied text is a fragment to look for: the invitation holds more than its link, and the
  // link is matched by its path alone.
  const struct {
    const char* entry;
    const wchar_t* copied;
    const wchar_t* toast;
  } kEntries[] = {{"CopyPmiBtn", L"202 555 0123", L"Meeting ID copied"},
                  {"CopyInvitationBtn", L"/j/2025550123", L"The invitation is copied"}};
  for (const auto& [entry, copied, toast] : kEntries) {
    user_.Hover("MenuBtn");
    user_.Hover("PmiBtn");
    EXPECT_EQ(user_.TextOf("PmiText"), L"202 555 0123");
    user_.Click(entry);
    user_.WaitUntilShown(Text(toast));
    EXPECT_NE(test::ClipboardText().find(copied), std::wstring::npos) << entry;
    EXPECT_FALSE(user_.IsShown("InviteWnd")) << entry;
    // The toast has to be gone before the test goes on, or the wait for "Meeting ID copied" at the
    // end could be met by the one left from the first entry.
    user_.WaitUntilGone(Text(toast));
  }

  // And so does the room's window, with its number.
  user_.Hover("MenuBtn");
  user_.Hover("PmiBtn");
  user_.Click("EditPmiBtn");
  user_.Click("PmiCopy");
  user_.WaitUntilShown(Text(L"Meeting ID copied"));
  EXPECT_EQ(test::ClipboardText(), L"202 555 0123");
}

TEST_F(HomeJourney, ASignInCanBeCancelledAndTriedAgain) {
  client_.Start();
  const basalt::ManualClock clock;
  FinishSingleSignOn();
  user_.Click("CancelLoginButton");
  // This is as long as the second attempt below needs to reach home, so a cancelled sign-in that
  // was still running would have finished by now and replaced the guide page.
  user_.Advance(5000);
  user_.WaitUntilShown("GuideFrame");

  FinishSingleSignOn();
  user_.Advance(5000);
  user_.WaitForText("titleFrame/title", L"Harborline Labs");
}

TEST_F(HomeJourney, EachWayOfJoiningLeadsIntoAMeetingAndBack) {
  StartSignedIn();
  // Waits for the meeting itself and then for its window, compares the subject, and leaves through
  // the model. The last wait matters to the next way of joining, which starts from home with no
  // meeting window left over.
  const auto expect_meeting = [&](std::string_view subject) {
    user_.WaitUntil([&] { return meeting_.in_meeting(); });
    user_.WaitUntilShown("InMeetingWnd");
    EXPECT_EQ(meeting_.info().subject, subject);
    meeting_.Leave();
    user_.WaitUntilGone("InMeetingWnd");
  };
  user_.Click("enterBtn");
  expect_meeting("Weekly product sync");

  user_.Click("CreateBtn");
  expect_meeting("Alex Morgan's quick meeting");

  // A meeting of the list opens its card, from which it is joined.
  user_.DoubleClick(Text(L"Budget review"));
  // Names are narrowed by a parent where one element name occurs in several places; JoinBtn, for
  // one, is found on the start page and on home.
  user_.Click("scheduleCompleteView/JoinButton");
  user_.Fill("PasswordInputDialog/PasswordEdit", L"2468\n");
  expect_meeting("Budget review");
  // The card's window has to go too once the meeting has been joined from it.
  user_.WaitUntilGone("scheduleWnd");

  user_.Click("front_view/JoinBtn");
  user_.WaitUntilShown("JoinWnd");
}

// Its link, the blue words at the end of the line, joins the meeting that the line names.
TEST_F(HomeJourney, TheWelcomeJoinsTheDemoMeeting) {
  StartSignedIn();
  // The line's link leads to the demo directory's ordinary meeting, so the code is compared below
  // and not the subject.
  ClickTheWelcomesLink();
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  user_.WaitUntilShown("InMeetingWnd");
  EXPECT_EQ(meeting_.info().code, demo::MeetingDirectory::kOrdinaryCode);
}

// Searches depth first, the frame itself before its children, and gives null when nothing below it
// has the focus. The pointer is borrowed from the tree, so use it before the tree can change.
IHVFrame* FindFocused(IHVFrame* frame) {
  if (frame->HasFocus()) return frame;
  for (const auto& child : frame->GetChildren()) {
    if (IHVFrame* focused = FindFocused(child)) return focused;
  }
  return nullptr;
}

// Left by the keyboard, a meeting hands it back to home with its ring, however it was joined.
TEST_F(HomeJourney, HomeShowsTheKeyboardAfterAMeetingLeftByIt) {
  StartSignedIn();
  ClickTheWelcomesLink();
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  user_.WaitUntilShown("toolBar");

  // Alt+F4 asks before leaving, and Enter accepts the prompt. The pointer is not used from here
  // on, since the test is about a meeting left by the keyboard.
  user_.Press({VK_MENU, VK_F4});
  user_.WaitUntilShown("positiveButton");
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("InMeetingWnd");
  user_.WaitUntilShown("LoadingViewContainerFrame");
  const auto home = user_.Find("LoadingViewContainerFrame");
  // The search is repeated at every check because the focus may come back some time after home is
  // shown. It covers the whole container, so the test does not depend on which element gets the
  // focus.
  EXPECT_TRUE(user_.WaitUntil([&] {
    IHVFrame* const focused = FindFocused(home.Get());
    return focused && focused->ShowsKeyboardFocus();
  }));
}

// The keyboard reaches the link too, and then the bar's close button; Enter follows the link.
TEST_F(HomeJourney, TheWelcomesLinkTakesTheKeyboard) {
  StartSignedIn();
  const auto text = user_.Find("announcementFrameBar/announcementText");
  // The element is held across the loop, so the focus is asked of the same text at each stop.
  for (int stops = 0; stops < 30 && !text->HasFocus(); ++stops) user_.Press(VK_TAB);
  ASSERT_TRUE(text->HasFocus());
  user_.Press(VK_TAB);
  EXPECT_TRUE(user_.Find("announcementFrameBar/Cancel")->HasFocus());
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_RETURN);
  user_.WaitUntil([&] { return meeting_.in_meeting(); });
  user_.WaitUntilShown("InMeetingWnd");
  EXPECT_EQ(meeting_.info().code, demo::MeetingDirectory::kOrdinaryCode);
}

// Closing the welcome by the keyboard hands the keyboard on to what follows the bar, not back to
// the top of the window.
TEST_F(HomeJourney, TheKeyboardGoesOnFromTheClosedWelcome) {
  StartSignedIn();
  const auto close = user_.Find("announcementFrameBar/Cancel");
  for (int stops = 0; stops < 30 && !close->HasFocus(); ++stops) user_.Press(VK_TAB);
  ASSERT_TRUE(close->HasFocus());
  user_.Press(VK_SPACE);
  user_.WaitUntilGone("announcementFrameBar");
  // The history link is the stop after the bar. Tab must then lead further on and not to the
  // avatar, where the order begins, and Shift+Tab must lead back to the link.
  EXPECT_TRUE(user_.Find("historyListBtn")->HasFocus());
  user_.Press(VK_TAB);
  EXPECT_FALSE(user_.Find("HeadFrame")->HasFocus());
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("historyListBtn")->HasFocus());
}

TEST_F(HomeJourney, ScrollingLoadsTheLaterMeetings) {
  StartSignedIn();
  user_.WaitUntilShown(Text(L"Today"));
  // The row lies further down than the first load reaches, so getting to it makes the list ask for
  // later meetings.
  client_.ScrollHomeTo(Text(L"Sprint planning"));
  user_.WaitUntilShown(Text(L"Sprint planning"));
}

TEST_F(HomeJourney, AMeetingIsCancelledFromItsMenu) {
  StartSignedIn();
  user_.Click("moreBtn");
  user_.Click(Text(L"Cancel meeting"));
  // The confirmation's button is spelt with a capital here, while the prompt for leaving a meeting
  // has a positiveButton.
  user_.Click("PositiveButton");
  user_.WaitUntilGone(Text(L"Weekly product sync"));

  EmptyTheCalendar();
  user_.WaitUntilShown("BodyNoMeetingPanel");
  // With no day row left to carry historyListBtn, the empty panel offers its own button to the
  // same history.
  user_.Click("historyBtn");
  user_.WaitUntilShown("MeetingHistoryWnd");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("MeetingHistoryWnd");
}

TEST_F(HomeJourney, TheAnnouncementClosesAndALostNetworkShows) {
  StartSignedIn();
  user_.Click("announcementFrameBar/Cancel");
  user_.WaitUntilGone("announcementFrameBar");

  // The network is switched in the demo world. While it is down, starting a meeting ends in a
  // toast and not in a meeting window.
  World::Get<demo::Network>().up.Set(false);
  user_.WaitUntilShown("NetworkBreakPromptBar");
  user_.Click("CreateBtn");
  user_.WaitForText("ToastContent/Content", L"No connection. Check your network and try again.");

  World::Get<demo::Network>().up.Set(true);
  user_.WaitUntilShown("NetworkReconnectPromptBar");
  // The two bars must not stand together: the offline one is gone as soon as the other is up, and
  // that one then leaves by itself.
  EXPECT_FALSE(user_.IsShown("NetworkBreakPromptBar"));
  user_.WaitUntilGone("NetworkReconnectPromptBar");
}

using HomeGallery = HomeJourney;

// The alias gives the picture tests a suite name of their own, so a gtest filter can pick them or
// leave them out, while the fixture stays the same.
TEST_F(HomeGallery, TheStartPage) {
  client_.Start();
  user_.Shoot("start_page");
  const basalt::ManualClock clock;
  // No Advance follows, so the sign-in is pictured while it is still under way.
  FinishSingleSignOn();
  user_.Shoot("start_page_signing_in");
}

TEST_F(HomeGallery, TheListItsMenuAndTheEmptyState) {
  StartSignedIn();
  user_.Shoot("home");
  user_.Click("moreBtn");
  user_.Shoot("home_menu");
  user_.Press(VK_ESCAPE);
  user_.Wheel("MeetingListListView", -3);
  World::Get<demo::Network>().up.Set(false);
  user_.Shoot("home_offline");
  World::Get<demo::Network>().up.Set(true);
  // Waiting for the bar to leave, and closing the announcement, keeps both out of the last
  // picture.
  user_.WaitUntilGone("NetworkReconnectPromptBar");
  user_.Click("announcementFrameBar/Cancel");
  EmptyTheCalendar();
  user_.Shoot("home_empty");
}

}  // namespace
