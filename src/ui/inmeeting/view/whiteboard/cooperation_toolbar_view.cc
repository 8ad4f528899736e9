/*
 * Keeps the board's tools in a window of their own at the bottom of the meeting window. Activation
 * places it once and then listens for the meeting window's moves and resizes, each of which
 * computes the place anew. The meeting window is found through the parent frame in the view's
 * params.
 */
#include "ui/inmeeting/view/whiteboard/cooperation_toolbar_view.h"

#include "contract/in_meeting.h"
#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/monitors.h"

namespace {

namespace meeting_window = contract::meeting_window;

constexpr int kBottomGap = 8;

}  // namespace

POINT CooperationToolbarPosition(const RECT& window, const RECT& monitor, SIZE toolbar,
                                 int margin) {
  // With a window bottom of 1000, a toolbar 60 high and a margin of 20, y is 912. On a monitor
  // that ends at 900 the toolbar would reach 972, so y becomes 832; the margin does not count
  // there.
  int y = window.bottom - toolbar.cy - margin - kBottomGap;
  if (y + toolbar.cy > monitor.bottom) y = monitor.bottom - toolbar.cy - kBottomGap;
  return {window.left + (window.right - window.left - toolbar.cx) / 2, y};
}

// The host is the board, in the meeting window, which owns this window.
hv::Ref<IHVFrame> CooperationToolbarView::BuildFrame(IHVFrame* host, const Variant&) {
  if (window_) return window_;
  window_ = LoadSkin<IHVWin>(L"platformxtml:CooperationWnd.xml|cooperationToolbarWnd", host);
  if (!window_) return nullptr;
  BuildToolbar(window_);
  return window_;
}

void CooperationToolbarView::OnActivate() {
  WhiteboardToolbarBaseView::OnActivate();
  OnClick(FindChild<IHVButton>(toolbar_frame(), L"mouseButton"),
          [this] { SendItemClick(Item::kMouse); });
  OnClick(FindChild<IHVButton>(toolbar_frame(), L"closeButton"),
          [this] { SendItemClick(Item::kClose); });
  // Placed once by hand, as the handler below runs only when the meeting window next moves or
  // changes size.
  PlaceInMeetingWindow();
  // It keeps its place at the bottom of the meeting window as the user moves or resizes that.
  if (IHVWin* const meeting = MeetingWindow()) {
    messages_.AddMessageHandler(meeting, hv::MessageId::kWindowMovedOrSized,
                                &CooperationToolbarView::PlaceInMeetingWindow);
  }
}

IHVWin* CooperationToolbarView::MeetingWindow() const {
  return hv::helper::GetTopFrameWindow(
      params().GetPtr<IHVFrame>(meeting_window::kCooperationParent));
}

void CooperationToolbarView::SetupToolbarItems(const Variant& items) {
  WhiteboardToolbarBaseView::SetupToolbarItems(items);
  // The window follows the row, with its shadow band around it.
  FitWindowToToolbar(window_);
}

void CooperationToolbarView::PlaceInMeetingWindow() {
  if (!window_) return;
  IHVWin* const meeting =
      hv::helper::GetTopFrameWindow(params().GetPtr<IHVFrame>(meeting_window::kCooperationParent));
  if (!meeting) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT window = meeting->GetScreenRect();
  // The monitor is looked up from the window's origin, so a window that spans two monitors is held
  // to the bottom of the one where it starts.
  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::OriginOf(window));
  window_->SetPosition(CooperationToolbarPosition(
      window, monitor, window_->GetSize(), params().GetInt32(meeting_window::kMarginBottom)));
}

void CooperationToolbarView::ShowToolbar(bool show) {
  if (!window_) return;
  window_->SetHidden(!show);
  // Raised on each show, so that it does not come back beneath windows that went above it
  // meanwhile.
  if (show) window_->Raise();
}
