#include "ui/inmeeting/view/whiteboard/annotation_toolbar_view.h"

#include "hv/dpi.h"
#include "hv/window.h"

namespace {

constexpr int kBottomGap = 8;

std::optional<RECT> FindTaskbar() {
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", L"");
  RECT rect{};
  if (!taskbar || !GetWindowRect(taskbar, &rect)) return std::nullopt;
  return rect;
}

}  // namespace

POINT AnnotationToolbarPosition(const RECT& screen, const std::optional<RECT>& taskbar,
                                SIZE toolbar) {
  int taskbar_height = 0;
  if (taskbar) {
    const int width = taskbar->right - taskbar->left;
    const int height = taskbar->bottom - taskbar->top;
    // A bar on a side stands upright, and one at the top starts at 0.
    if (height <= width && taskbar->top != 0) taskbar_height = height;
  }
  return {screen.left + (screen.right - screen.left - toolbar.cx) / 2,
          screen.bottom - toolbar.cy - taskbar_height - kBottomGap};
}

// The host is the overlay's window, which owns this one.
hv::Ref<IHVFrame> AnnotationToolbarView::BuildFrame(IHVFrame* host, const Variant&) {
  if (window_) return window_;
  window_ = LoadSkin<IHVWin>(L"platformxtml:AnnotationWnd.xml|annotationToolbarWnd", host);
  if (!window_) return nullptr;
  BuildToolbar(window_);
  window_->SetTopMost(true);
  return window_;
}

void AnnotationToolbarView::OnActivate() {
  WhiteboardToolbarBaseView::OnActivate();
  OnClick(FindChild<IHVButton>(toolbar_frame(), L"mouseButton"),
          [this] { SendItemClick(Item::kMouse); });
  OnClick(FindChild<IHVButton>(toolbar_frame(), L"closeButton"),
          [this] { SendItemClick(Item::kClose); });
}

// Later lists refit the window and leave it where the user may have dragged it.
void AnnotationToolbarView::SetupToolbarItems(const Variant& items) {
  WhiteboardToolbarBaseView::SetupToolbarItems(items);
  if (!window_) return;
  // The window follows the row, with its shadow band around it.
  FitWindowToToolbar(window_);
  if (std::exchange(first_layout_, false)) PlaceAboveTaskbar();
}

void AnnotationToolbarView::PlaceAboveTaskbar() {
  if (!window_) return;
  const CDPIScaleIgnoreHelper device_pixels;
  RECT screen{};
  GetWindowRect(GetDesktopWindow(), &screen);
  window_->SetPosition(AnnotationToolbarPosition(screen, FindTaskbar(), window_->GetSize()));
}

// Shown while the user works by keyboard, as by Space or Enter on the share's Annotate, it takes
// the keyboard on its first tool; shown by a click, it leaves the keyboard where it is, as the
// board leaves the activation with what is shared.
void AnnotationToolbarView::ShowToolbar(bool show) {
  if (!window_) return;
  const bool appears = show && window_->IsHidden();
  window_->SetHidden(!show);
  if (appears && hv::KeyboardIsInUse() && GetFocus()) {
    TakeKeyboardOnFirstTool();
  }
}
