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
