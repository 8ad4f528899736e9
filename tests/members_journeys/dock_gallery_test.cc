#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "demo/meeting/member.h"
#include "hv/scroll.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "ui/inmeeting/im/dock_geometry.h"
#include "xvisor/texture.h"

namespace {

class DockGallery : public testing::Test {
 protected:
  void OpenMembers() {
    user_.Click("memberButton");
    user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
    user_.MoveAway();
  }

  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

TEST_F(DockGallery, Docked) {
  OpenMembers();
  user_.Shoot("dock_members");
}

// The window at its least size, which the dock widens by its own width.
TEST_F(DockGallery, DockedInTheSmallestWindow) {
  user_.Find<IHVWin>("InMeetingWnd")->SetSize({960, 640});
  OpenMembers();
  user_.Shoot("dock_members_smallest");
}

// A dock that the user widened reopens as wide, and can still be narrowed to its default width, as
// can the window at its smallest.
TEST_F(DockGallery, AWidenedDockNarrowsBackToItsDefaultWidth) {
  const auto dock_width = [&] { return user_.Find("InMeetingWnd/dockView")->GetWidth(); };
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  const int narrowest = dock_width();
  user_.Drag("inMeetingMainSplitter", {-80, 0});
  const int widened = dock_width();
  ASSERT_GT(widened, narrowest);

  user_.Click("memberButton");
  user_.WaitUntilGone("memberViewFrame");
  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  EXPECT_EQ(dock_width(), widened);
  user_.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  user_.RunUntilIdle();
  EXPECT_EQ(user_.Find<IHVWin>("InMeetingWnd")->GetWidth(), 960 + narrowest)
      << "the smallest window with the dock";
  user_.Drag("inMeetingMainSplitter", {200, 0});
  EXPECT_EQ(dock_width(), narrowest);
  user_.MoveAway();
  user_.Shoot("dock_narrowed_back_smallest");
}

// Whether the list's scroll bar draws its thumb.
bool DrawsItsScrollBar(IHVScrollView* list) {
  const xvisor::TexturePtr bar =
      list ? Util::HV::PrintFrame(list->GetScrollBar(hv::Axis::kVertical)) : nullptr;
  if (!bar) return false;
  for (int y = 0; y < bar->height(); ++y) {
    for (int x = 0; x < bar->width(); ++x) {
      if (bar->PixelAt(x, y) >> 24) return true;
    }
  }
  return false;
}

// The members above the chat in the smallest window: the lists that hold more than they show say
// so with their scroll bars, with the pointer away.
TEST_F(DockGallery, MembersAboveTheChatInTheSmallestWindow) {
  for (const int colleague : {30, 31, 32, 33})
    client_.meeting.Arrive(demo::MakeColleague(colleague));
  user_.Find<IHVWin>("InMeetingWnd")->SetSize({960, 640});
  OpenMembers();
  user_.Click("waitingMemberTabBtn");
  user_.Click("chatButton");
  user_.WaitUntilShown("containerBottom");
  user_.MoveAway();
  user_.Shoot("dock_members_above_chat");
  // Of the four waiting, three rows show whole, and the chat keeps its input and a message.
  const RECT list = user_.Find("waitingMemberListView")->GetScreenRect();
  const RECT row = user_.Find("waitingMemberListView/WaitingMemberViewItem")->GetScreenRect();
  EXPECT_GE(list.bottom - list.top, 3 * (row.bottom - row.top));
  EXPECT_GE(user_.Find("containerBottom")->GetHeight(), dock::kLeastChatHeight - 1);
  EXPECT_TRUE(DrawsItsScrollBar(user_.Find<IHVScrollView>("waitingMemberListView")));
}

TEST_F(DockGallery, InFullScreen) {
  user_.Click("fullScreenButton");
  user_.WaitUntil([&] { return user_.Find<IHVWin>("InMeetingWnd")->IsFullScreen(); });
  OpenMembers();
  user_.Shoot("dock_members_full_screen");
}

TEST_F(DockGallery, PoppedOut) {
  OpenMembers();
  user_.Click("memberViewFrame/wndCtrlMenuBtn");
  user_.Click(test::Text(ZRLoadString(L"IDS_IM_POPUP_WND")));
  user_.WaitUntilShown("memberListWnd/memberViewFrame");
  user_.MoveAway();
  user_.Shoot("dock_members_window");
}

}  // namespace
