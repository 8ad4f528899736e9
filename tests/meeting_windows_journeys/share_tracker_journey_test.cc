/*
 * Follows the frame around a shared window through a whole running client. The tests never send
 * rectangles to the page: they change the share or the window itself and then wait until the frame
 * has caught up. Each wait polls the real desktop, so the steps in between may take any number of
 * messages.
 */
#include <gtest/gtest.h>

#include <optional>

#include "hv/dpi.h"
#include "hv/drawing.h"
#include "support/client/meeting_client.h"
#include "support/gui/test_window.h"

namespace {

// As wide as the edge of the frame's pictures.
constexpr int kEdge = 4;

HWND Tracker() { return FindWindowW(hv::kWindowClassName, L"tracker_wnd"); }

RECT RectOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

class ShareTrackerJourney : public testing::Test {
 protected:
  // The sharer's id is the user's own, which makes this a share by this client. The window travels
  // as an integer made from its handle.
  void ShareDocument() {
    client_.meeting.share.Set({.member_id = client_.meeting.roster.me().id,
                               .window = reinterpret_cast<uintptr_t>(Document())});
  }
  HWND Document() const { return document_->get()->GetHwnd(); }

  // Shown around the document, right below it.
  void WaitUntilFramed() {
    // The wanted rectangle is worked out afresh on each poll, so a document that is still moving
    // or being restored is compared with where it is now. Size, visibility and z-order have to be
    // right at the same moment.
    user_.WaitUntil([&] {
      RECT wanted = RectOf(Document());
      InflateRect(&wanted, Util::HV::DPI::Scale(kEdge), Util::HV::DPI::Scale(kEdge));
      return IsWindowVisible(Tracker()) && RectOf(Tracker()) == wanted &&
             GetWindow(Document(), GW_HWNDNEXT) == Tracker();
    });
  }
  void WaitUntilUnframed() {
    // Also met when there is no frame window at all, since IsWindowVisible is false for null.
    // Tests that need the window to be gone check Tracker() itself.
    user_.WaitUntil([] { return !IsWindowVisible(Tracker()); });
  }
  std::wstring Look() {
    const auto frame = user_.Find<IHVWin>("tracker_wnd");
    return ATL::QueryAs<IHVImageDrawing>(frame->GetBackground())->GetSource();
  }

  test::MeetingClient client_;
  // Refers into client_, which must stay declared above it.
  test::Driver& user_ = client_.user;
  // Optional, so that a test can destroy the window in the middle of a share. Declared last, it is
  // also destroyed before the client.
  std::optional<test::TestWindow> document_{
      std::in_place, R"(<window size="480 320" x="300" y="200" title="Plan"/>)"};
};

TEST_F(ShareTrackerJourney, TheFrameFollowsTheSharedWindowWhereverItGoes) {
  ShareDocument();
  WaitUntilFramed();

  // Larger, so that the frame is made anew, and then smaller again.
  SetWindowPos(Document(), nullptr, 100, 80, 640, 420, SWP_NOZORDER | SWP_NOACTIVATE);
  WaitUntilFramed();
  SetWindowPos(Document(), nullptr, 150, 90, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  WaitUntilFramed();

  ShowWindow(Document(), SW_MINIMIZE);
  WaitUntilUnframed();
  ShowWindow(Document(), SW_RESTORE);
  WaitUntilFramed();
  ShowWindow(Document(), SW_MAXIMIZE);
  WaitUntilUnframed();
  ShowWindow(Document(), SW_RESTORE);
  WaitUntilFramed();

  // Another window covers it, and then it comes back to the front with its frame.
  test::TestWindow cover(R"(<window size="300 300" x="200" y="150"/>)");
  SetForegroundWindow(cover->GetHwnd());
  SetForegroundWindow(Document());
  // Lifts the document to the top of the z-order without moving or sizing it. The frame must then
  // follow to the place right below, or the cover would lie between them.
  SetWindowPos(Document(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  WaitUntilFramed();

  // The same button pauses and resumes, so the second click brings back the first picture.
  user_.Click("sharePauseButtonTop");
  user_.WaitUntil([&] { return Look().ends_with(L"share_tracker_pause.png.gft"); });
  user_.Click("sharePauseButtonTop");
  user_.WaitUntil([&] { return Look().ends_with(L"share_tracker_play.png.gft"); });
  WaitUntilFramed();

  // Closing the shared window ends the share.
  document_.reset();
  // Stricter than being unframed: the frame window itself must no longer exist.
  user_.WaitUntil([&] { return !client_.meeting.i_am_sharing() && !Tracker(); });
}

TEST_F(ShareTrackerJourney, LeavingWhileSharingLeavesNoFrameForTheNextMeeting) {
  ShareDocument();
  WaitUntilFramed();
  client_.meeting.Leave();
  user_.WaitUntil([] { return !Tracker(); });

  client_.Join(demo::MeetingDirectory::kOrdinaryCode);
  // Pending messages run first, so that a frame left over from the last meeting would have had its
  // chance to appear before the check.
  user_.RunUntilIdle();
  EXPECT_FALSE(Tracker());
  ShareDocument();
  WaitUntilFramed();
}

}  // namespace
