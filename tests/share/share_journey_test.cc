#include <gtest/gtest.h>

#include <utility>

#include "basalt/i18n.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/share/desktop.h"
#include "hv/window.h"
#include "share/test_windows.h"
#include "support/client/meeting_client.h"

namespace {

using demo::Desktop;
using demo::World;
using test::Text;

void SetTwoScreens() {
  World::Get<Desktop>().SetScreens({{.id = "DISPLAY1", .rect = {0, 0, 1280, 720}, .primary = true},
                                    {.id = "DISPLAY2", .rect = {1280, 0, 2560, 720}}});
}

TEST(ShareJourney, TheUserSharesAWindowAndComesBackToTheMeeting) {
  const test::TestWindows windows(
      {{L"Quarterly report", RGB(230, 240, 255)}, {L"Budget 2027", RGB(235, 250, 235)}});
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  user.WaitUntilShown("screenShareMenuWnd");
  EXPECT_TRUE(user.IsShown(Text(L"Screen 1")));
  EXPECT_TRUE(user.IsShown(Text(L"Quarterly report")));

  // Closed without a choice, it opens afresh.
  user.Click("screenShareMenuWnd/closebutton");
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_FALSE(client.meeting.share->active());
  user.Click("screenButton");
  user.DoubleClick(Text(L"Budget 2027"));
  user.WaitUntilGone("screenShareMenuWnd");
  user.WaitUntilShown("ShareScreenToolBarWnd");
  EXPECT_TRUE(client.meeting.i_am_sharing());
  EXPECT_EQ(client.meeting.share->window, windows.id(1));
  EXPECT_FALSE(user.IsShown("InMeetingWnd"));
  // The frame around a shared window follows the one that was picked.
  EXPECT_TRUE(user.WaitUntil(
      [] { return IsWindowVisible(FindWindowW(hv::kWindowClassName, L"tracker_wnd")) != FALSE; }));

  user.Click("stopScreenShareButton");
  user.WaitUntilShown("InMeetingWnd");
  EXPECT_FALSE(client.meeting.share->active());
}

TEST(ShareJourney, EachScreenIsNumberedWhileThePickerIsOpen) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  SetTwoScreens();
  user.Click("screenButton");
  user.WaitUntilShown(Text(L"Screen 2"));
  user.WaitUntilShown(Text(L"1"));
  user.WaitUntilShown(Text(L"2"));

  user.Hover(Text(L"Screen 2"));
  user.Click("screenShareButton");
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_FALSE(user.IsShown("MonitorIndexWndContent"));
  EXPECT_EQ(client.meeting.share->monitor_id, "DISPLAY2");
  EXPECT_EQ(client.meeting.share->window, 0u);

  // Picking again while sharing starts with the current choice selected.
  user.Click("shareRestartButtonTop");
  user.WaitUntilShown("screenShareMenuWnd");
  user.Click("screenShareButton");
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_EQ(client.meeting.share->monitor_id, "DISPLAY2");
}

// Share is never a button that does nothing: the picker opens with the first screen chosen.
TEST(ShareJourney, ThePickerOpensWithTheFirstScreenChosen) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  SetTwoScreens();
  user.Click("screenButton");
  user.WaitUntilShown("item_1");
  user.Click("screenShareButton");
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_TRUE(client.meeting.i_am_sharing());
  EXPECT_EQ(client.meeting.share->monitor_id, "DISPLAY1");
}

// The bar steps aside only when the pointer has left it: a click on it is no reason to go.
TEST(ShareJourney, TheToolbarStaysOpenUnderThePointer) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("ShareScreenToolBarWnd");
  user.Hover("sharePauseButtonTop");
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_TRUE(user.IsShown("toolbarTop")) << "Resting on the bar";

  user.Click("sharePauseButtonTop");
  user.WaitForText("sharePauseButtonTop", L"Resume");
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_TRUE(user.IsShown("toolbarTop")) << "After a click on the bar";

  user.MoveAway();
  const auto bar = user.Find("toolbarTop");
  user.WaitUntil([&] { return !bar->IsHovered(); });
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_TRUE(user.IsShown("toolbarSmallTop"));
}

// A window manager answers a resize late: just after the bar has changed, it may impose the size
// that the bar asked for before. The window keeps the size of the bar on show, in both directions,
// and goes on following the bar afterwards.
TEST(ShareJourney, TheToolbarWindowKeepsTheSizeOfTheBarOnShowAfterALateAnswer) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("toolbarTop");
  const HWND window = user.Find<IHVWin>("ShareScreenToolBarWnd")->GetHwnd();
  const auto size_of = [window] {
    RECT rect{};
    GetWindowRect(window, &rect);
    return std::pair{rect.right - rect.left, rect.bottom - rect.top};
  };
  const auto impose = [&](std::pair<LONG, LONG> size) {
    SetWindowPos(window, nullptr, 0, 0, size.first, size.second,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    user.RunUntilIdle();
  };
  const auto collapse = [&] {
    user.MoveAway();
    const auto bar = user.Find("toolbarTop");
    user.WaitUntil([&] { return !bar->IsHovered(); });
    user.RunUntilIdle();
    user.Advance(2 * demo::ToolbarVisibility::kRestMs);
    user.WaitUntilShown("toolbarSmallTop");
  };
  const auto expand = [&] {
    user.MoveTo(hv::CenterOf(user.Find("toolbarSmallTop")->GetScreenRect()));
    user.WaitUntilShown("toolbarTop");
    user.Hover("sharePauseButtonTop");
  };
  const auto full = size_of();
  collapse();
  const auto strip = size_of();
  ASSERT_LT(strip.first, full.first);

  expand();
  impose(strip);
  EXPECT_EQ(size_of(), full) << "The strip's late size, over the full bar";
  collapse();
  EXPECT_EQ(size_of(), strip) << "Collapsed after the late answer";
  impose(full);
  EXPECT_EQ(size_of(), strip) << "The full bar's late size, over the strip";
  expand();
  EXPECT_EQ(size_of(), full) << "Expanded after the late answer";
  collapse();
  EXPECT_EQ(size_of(), strip) << "Collapsed again";
}

TEST(ShareGallery, ThePickerWithScreensWindowsAndApplications) {
  const test::TestWindows windows({{L"Quarterly report - Editor", RGB(230, 240, 255)},
                                   {L"Budget 2027", RGB(235, 250, 235)},
                                   {L"Release notes", RGB(255, 246, 230)},
                                   {L"Team calendar", RGB(245, 235, 255)},
                                   {L"Design review", RGB(255, 235, 240)}});
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  user.WaitUntilShown(Text(L"Design review"));
  user.Hover(Text(L"Budget 2027"));
  EXPECT_NE(user.ObstacleTo(Text(ZRLoadString(L"IDS_SHARE_PICKER_NO_WINDOWS"))), "");
  user.Shoot("share_picker");
}

}  // namespace

namespace {

TEST(ShareGallery, TheScreensAreNumberedOnTheirMonitors) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  World::Get<Desktop>().SetScreens({{.id = "DISPLAY1", .rect = {0, 0, 760, 900}, .primary = true},
                                    {.id = "DISPLAY2", .rect = {760, 0, 1520, 900}}});
  user.Click("screenButton");
  user.WaitUntilShown(Text(L"2"));
  user.Hover("item_0");
  user.Shoot("share_picker_screens");
}

// What the picker offers on a desktop with nothing open but the meeting.
TEST(ShareGallery, ThePickerWithOneScreen) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  World::Get<Desktop>().SetScreens(
      {{.id = "DISPLAY1", .rect = {0, 0, 1280, 800}, .primary = true}});
  user.Click("screenButton");
  user.WaitUntilShown("item_0");
  // The band of applications is gone, and the list says why it holds no more.
  EXPECT_EQ(user.ObstacleTo(Text(ZRLoadString(L"IDS_SHARE_PICKER_NO_WINDOWS"))), "");
  user.Shoot("share_picker_one_screen");
}

}  // namespace
