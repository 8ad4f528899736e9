#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "hv/geometry.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/monitors.h"

namespace {

class DockJourney : public testing::Test {
 protected:
  int MeetingWidth() { return user_.Find<IHVWin>("InMeetingWnd")->GetWidth(); }

  void PopOut() {
    user_.Click("memberViewFrame/wndCtrlMenuBtn");
    user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
    user_.WaitUntilShown("memberListWnd/memberViewFrame");
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(DockJourney, ThePanelDocksPopsOutAndComesBackWhereItWas) {
  const int width = MeetingWidth();
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  EXPECT_EQ(MeetingWidth(), width + 340) << "the dock widens the window";

  PopOut();
  EXPECT_EQ(MeetingWidth(), width) << "and gives the width back";
  const hv::Ref<IHVWin> window = user_.Find<IHVWin>("memberListWnd");
  user_.Click("memberListWnd/maximizebutton");
  user_.WaitUntil([&] { return window->GetWindowState() == hv::WindowState::kMaximized; });
  user_.Click("memberListWnd/maximizebutton");
  user_.WaitUntil([&] { return window->GetWindowState() == hv::WindowState::kRestored; });
  // The user puts it clear of the meeting window, on its left.
  const POINT put = {user_.Find<IHVWin>("InMeetingWnd")->GetScreenRect().left -
                         hv::Width(window->GetScreenRect()) - 10,
                     80};
  {
    const CDPIScaleIgnoreHelper device_pixels;
    window->SetPosition(put);
  }
  user_.Click("memberListWnd/closebutton");
  user_.WaitUntilGone("memberListWnd");
  EXPECT_EQ(MeetingWidth(), width);

  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  PopOut();
  const RECT back = user_.Find<IHVWin>("memberListWnd")->GetScreenRect();
  EXPECT_EQ(back.left, put.x);
  EXPECT_EQ(back.top, put.y);
}

// A popped-out panel that fits exactly between the meeting window and the monitor's right edge
// opens there, beside the meeting window.
TEST_F(DockJourney, APanelThatFitsExactlyBesideTheMeetingWindowOpensThere) {
  const hv::Ref<IHVWin> meeting = user_.Find<IHVWin>("InMeetingWnd");
  const int width = hv::Width(meeting->GetScreenRect());
  user_.Click("memberButton");
  PopOut();
  const hv::Ref<IHVWin> panel = user_.Find<IHVWin>("memberListWnd");
  const SIZE size = hv::SizeOf(panel->GetScreenRect());
  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::CenterOf(meeting->GetScreenRect()));
  constexpr int kGap = 8;
  const POINT meeting_at = {monitor.right - size.cx - kGap - width, monitor.top + 40};
  // The user leaves the panel where the meeting window will come to lie, and closes it.
  {
    const CDPIScaleIgnoreHelper device_pixels;
    panel->SetPosition({meeting_at.x + 100, meeting_at.y + 40});
  }
  user_.Click("memberListWnd/closebutton");
  user_.WaitUntilGone("memberListWnd");

  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  {
    const CDPIScaleIgnoreHelper device_pixels;
    meeting->SetPosition(meeting_at);
  }
  PopOut();
  const RECT beside = user_.Find<IHVWin>("memberListWnd")->GetScreenRect();
  ASSERT_EQ(hv::Width(meeting->GetScreenRect()), width);
  EXPECT_EQ(beside.left, meeting->GetScreenRect().right + kGap);
  EXPECT_EQ(beside.right, monitor.right);
  EXPECT_EQ(beside.top, meeting_at.y);
}

// The system's close of the panel's own window, as Alt+F4, is the panel's close.
// The popped-out panel merges back into the meeting window, as the chat does, and lays itself out
// there with the strip of speakers above its lists.
TEST_F(DockJourney, ThePoppedOutPanelMergesBack) {
  const int width = MeetingWidth();
  client_.meeting.roster.SetMic("member-1", true);
  client_.meeting.roster.SetSpeakingLevel("member-1", 60);
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  PopOut();
  EXPECT_FALSE(user_.IsShown("InMeetingWnd/memberViewFrame"));
  user_.Click("memberListWnd/WndControlBtn");
  user_.WaitUntilGone("memberListWnd");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  EXPECT_EQ(MeetingWidth(), width + 340);
  EXPECT_FALSE(user_.IsShown("InMeetingWnd/memberViewFrame/WndControlBtn"));

  user_.WaitUntilShown("InMeetingWnd/memberViewFrame/SpeakingMembersPanel");
  EXPECT_GE(
      user_.Find("InMeetingWnd/memberViewFrame/contentPanel")->GetScreenRect().top,
      user_.Find("InMeetingWnd/memberViewFrame/SpeakingMembersPanel")->GetScreenRect().bottom);
}

// Beside the count, the strip always names who speaks: where "Speaking: " and the name do not both
// fit, as in the narrow popped-out window, the name keeps the room and the icon says the rest.
TEST_F(DockJourney, TheSpeakersStripNamesWhoSpeaksDockedAndPoppedOut) {
  client_.meeting.roster.SetMic("member-1", true);
  client_.meeting.roster.SetSpeakingLevel("member-1", 60);
  const std::wstring name = basalt::ToWide(client_.meeting.roster.Find("member-1")->name);
  const struct {
    const char* window;
    std::wstring text;
  } cases[] = {{"InMeetingWnd", L"Speaking: " + name}, {"memberListWnd", name}};
  user_.Click("memberButton");
  for (const auto& [window, text] : cases) {
    SCOPED_TRACE(window);
    if (std::string_view(window) == "memberListWnd") PopOut();
    const std::string strip = std::string(window) + "/memberViewFrame/SpeakingMembers";
    user_.WaitUntilShown(strip);
    EXPECT_EQ(user_.TextOf(strip), text);
  }
  // Widened, the popped-out window has room for the whole strip again.
  user_.Click("memberListWnd/maximizebutton");
  user_.WaitForText("memberListWnd/memberViewFrame/SpeakingMembers", L"Speaking: " + name);
}

// As the popped-out window narrows, "Speaking: " gives way first and then the speaking mark, which
// never stands beside a name that it leaves no room for.
TEST_F(DockJourney, TheSpeakingMarkGivesWayBeforeTheName) {
  const std::string speaker = client_.meeting.roster.members().at(4).id;
  client_.meeting.roster.SetMic(speaker, true);
  client_.meeting.roster.SetSpeakingLevel(speaker, 60);
  const std::wstring name = basalt::ToWide(client_.meeting.roster.Find(speaker)->name);
  user_.Click("memberButton");
  PopOut();
  const hv::Ref<IHVWin> window = user_.Find<IHVWin>("memberListWnd");
  const std::string strip = "memberListWnd/memberViewFrame/SpeakingMembers";
  user_.WaitUntilShown(strip);
  const auto label = user_.Find<IHVStatic>(strip);
  const hv::Ref<IHVFrame> mark = label->GetParent()->FindChild(L"SpeakingMark");
  ASSERT_TRUE(mark);
  bool whole_without_mark = false;
  const RECT place = window->GetScreenRect();
  for (int width = hv::Width(place) + 120; width > hv::Width(place) - 120; width -= 2) {
    window->SetRect({place.left, place.top, place.left + width, place.bottom});
    user_.RunUntilIdle();
    if (window->GetWidth() != width) break;  // The narrowest.
    const bool whole =
        hv::helper::CalcTextSize(label->GetFont(), label->GetText()).cx <= label->GetWidth();
    SCOPED_TRACE(width);
    if (mark->IsVisible()) EXPECT_TRUE(whole) << "beside " << label->GetText();
    if (!mark->IsVisible() && whole && label->GetText() == name) whole_without_mark = true;
  }
  EXPECT_TRUE(whole_without_mark) << "the mark gave the name its room at some width";
}

// The popped-out member list waits beside the meeting window; when the chat docks and widens that
// window, the list moves aside again rather than cover the chat.
TEST_F(DockJourney, ThePoppedOutPanelMovesAsideWhenTheMeetingWindowWidens) {
  const int width = MeetingWidth();
  user_.Click("memberButton");
  PopOut();
  const hv::Ref<IHVWin> list = user_.Find<IHVWin>("memberListWnd");
  const hv::Ref<IHVWin> meeting = user_.Find<IHVWin>("InMeetingWnd");
  ASSERT_TRUE(hv::IsEmpty(hv::Intersect(list->GetScreenRect(), meeting->GetScreenRect())));
  user_.Click("chatButton");
  user_.WaitUntil([&] { return MeetingWidth() > width; });
  EXPECT_TRUE(hv::IsEmpty(hv::Intersect(list->GetScreenRect(), meeting->GetScreenRect())));
  EXPECT_TRUE(list->IsVisible());
}

TEST_F(DockJourney, AltF4ClosesThePoppedOutPanel) {
  const int width = MeetingWidth();
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  PopOut();
  user_.Click("memberListWnd/SearchEdit");
  user_.Press({VK_MENU, VK_F4});
  user_.WaitUntilGone("memberListWnd");
  EXPECT_FALSE(user_.IsShown("memberViewFrame"));
  EXPECT_EQ(MeetingWidth(), width);

  // Closed as by its button: Members opens it again, docked.
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
}

TEST_F(DockJourney, TheWaitingRoomNoticeOpensTheWaitingTab) {
  client_.meeting.Arrive({.id = "visitor-1", .name = "Noor Haddad"});
  user_.Click("ShowWaitingRoomBtn");
  user_.WaitUntilShown("InMeetingWnd/waitingMemberViewFrame");
  user_.WaitForText(test::Text(L"Noor Haddad"), L"Noor Haddad");
}

// Notices of the meeting area stay within it, left of the dock, as the window is sized and moved.
TEST_F(DockJourney, TheWaitingRoomNoticeStaysWithinTheMeetingArea) {
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  client_.meeting.Arrive({.id = "visitor-1", .name = "Noor Haddad"});
  user_.WaitUntilShown("ShowWaitingRoomBtn");
  const hv::Ref<IHVWin> meeting = user_.Find<IHVWin>("InMeetingWnd");
  const auto expect_within_area = [&](const char* when) {
    user_.RunUntilIdle();
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT area = user_.Find("InMeetingWnd/rootView")->GetScreenRect();
    // The pop-up, since its card may still be sliding in.
    const RECT card = user_.Find<IHVWin>("OVWaitingMemberNotifyWnd")->GetScreenRect();
    EXPECT_TRUE(card.left >= area.left && card.top >= area.top && card.right <= area.right &&
                card.bottom <= area.bottom)
        << when << ": the card lies outside the meeting area";
    const RECT dock = user_.Find("InMeetingWnd/dockView")->GetScreenRect();
    RECT over = {};
    EXPECT_FALSE(IntersectRect(&over, &card, &dock)) << when << ": the card covers the dock";
  };
  expect_within_area("shown");
  meeting->SetSize({1, 1});
  expect_within_area("at the smallest size");
  {
    const CDPIScaleIgnoreHelper device_pixels;
    meeting->SetPosition({40, 60});
  }
  expect_within_area("moved");
  EXPECT_TRUE(user_.IsShown("ShowWaitingRoomBtn"));
}

}  // namespace
