#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"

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
  {
    const CDPIScaleIgnoreHelper device_pixels;
    window->SetPosition({120, 80});
  }
  user_.Click("memberListWnd/closebutton");
  user_.WaitUntilGone("memberListWnd");
  EXPECT_EQ(MeetingWidth(), width);

  user_.Click("memberButton");
  user_.WaitUntilShown("InMeetingWnd/memberViewFrame");
  PopOut();
  const RECT back = user_.Find<IHVWin>("memberListWnd")->GetScreenRect();
  EXPECT_EQ(back.left, 120);
  EXPECT_EQ(back.top, 80);
}

TEST_F(DockJourney, TheWaitingRoomNoticeOpensTheWaitingTab) {
  client_.meeting.Arrive({.id = "visitor-1", .name = "Noor Haddad"});
  user_.Click("ShowWaitingRoomBtn");
  user_.WaitUntilShown("InMeetingWnd/waitingMemberViewFrame");
  user_.WaitForText(test::Text(L"Noor Haddad"), L"Noor Haddad");
}

}  // namespace
