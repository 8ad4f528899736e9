#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"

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
