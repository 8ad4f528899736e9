/*
 * Creates a native popup over the shared window or the whole screen, hosts the drawing board in it
 * and keeps its rectangle, stacking and visibility in step with the model. BuildFrame picks the
 * mode from the opening params, and follows_window_ then steers showing, restacking and display
 * changes. Activation reports the window's handle to the model, or that there is none, and
 * property changes drive the handlers from there. The toolbar comes later through SetToolbar, so
 * the methods that use it first test for it.
 */
#include "ui/inmeeting/view/whiteboard/annotation_view.h"

#include "hv/dpi.h"
#include "hv/factory.h"
#include "util/log.h"

namespace {

namespace wb = contract::whiteboard;
using hv::MessageId;

constexpr DWORD kOverlayStyle = WS_POPUP | WS_CAPTION;
// A click does not activate such a window, and it has no button on the task bar and no place in
// Alt+Tab.
constexpr DWORD kOverlayExStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
constexpr wchar_t kOverlayName[] = L"annotation_wnd";

// Handles travel through the model as 64-bit integers; uintptr_t brings the number to pointer
// width before the cast.
HWND ToWindow(const framework::Variant& handle) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle.AsInt64()));
}

uint64_t ToNumber(HWND window) { return reinterpret_cast<uintptr_t>(window); }

RECT ReadRect(const framework::Variant& area) {
  return {area.GetInt32(wb::kLeft), area.GetInt32(wb::kTop), area.GetInt32(wb::kRight),
          area.GetInt32(wb::kBottom)};
}

}  // namespace

hv::Ref<IHVFrame> AnnotationView::BuildFrame(IHVFrame*, const Variant& params) {
  if (window_) return window_;
  window_ = hv::Make<IHVStandardWin>();
  if (!window_) return nullptr;
  HRESULT created = E_FAIL;
  switch (params.GetEnum<OverlayType>(wb::kOverlayType)) {
    case OverlayType::kFollowsWindow:
      shared_window_ = ToWindow(params[wb::kSharedWindow]);
      follows_window_ = true;
      // As the owner of a popup, the shared window stays beneath it in the z-order, and Windows
      // hides the overlay when its owner is minimized and destroys it along with its owner.
      created =
          window_->CreateNative(shared_window_, kOverlayStyle, kOverlayExStyle, kOverlayName, {});
      break;
    case OverlayType::kStandsAlone:
      // With no owner to stay above, the topmost style holds the overlay over ordinary windows.
      created = window_->CreateNative(nullptr, kOverlayStyle, kOverlayExStyle | WS_EX_TOPMOST,
                                      kOverlayName, {});
      break;
    default:
      // Without a window, activation tells the model that there is nothing to draw on.
      return window_;
  }
  // The window object is returned even though it has no native window behind it, so later code
  // must test OverlayHandle() and not just window_.
  if (FAILED(created)) {
    ORVANE_LOG(Trace) << "create annotation failed[" << GetLastError() << "]";
    return window_;
  }
  window_->SetNoActivate(true);
  window_->SetInputOverlay(true);
  BuildBoard(window_);
  return window_;
}

void AnnotationView::SubscribeProperties(Model* model) {
  WhiteboardBaseView::SubscribeProperties(model);
  Subscribe(model, Property::kOverlayInput, &AnnotationView::OnBoardEnable);
  Subscribe(model, Property::kOverlayRect, &AnnotationView::OnAnnotationViewChange);
  // Both restack properties lead to one handler that takes no value: a notice from either is a
  // request in itself.
  Subscribe(model, Property::kRestack, &AnnotationView::OnRestackRequest);
  Subscribe(model, Property::kRestackAgain, &AnnotationView::OnRestackRequest);
  Subscribe(model, Property::kOverlayIconic, &AnnotationView::OnIconicChanged);
}

void AnnotationView::OnActivate() {
  WhiteboardBaseView::OnActivate();
  messages_.AddListener(window_, &AnnotationView::OnAnnotationWndMsg);
  if (const HWND overlay = OverlayHandle()) {
    // The return keeps the two reports exclusive: the model hears either a handle or that the
    // overlay is missing.
    return SendAction(Action::kOverlayWindow,
                      Variant::Object({{wb::kAddWindowId, ToNumber(overlay)}}));
  }
  ORVANE_LOG(Trace) << "annotation hwnd not exist, exit annotation";
  SendAction(Action::kOverlayMissing);
}

// The handle is read and sent before the base class tears the view down. Without a native window
// the number sent is 0.
void AnnotationView::Dispose() {
  SendAction(Action::kOverlayWindow,
             Variant::Object({{wb::kRemoveWindowId, ToNumber(OverlayHandle())}}));
  WhiteboardBaseView::Dispose();
}

HWND AnnotationView::OverlayHandle() const { return window_ ? window_->GetHwnd() : nullptr; }

void AnnotationView::SetToolbar(std::shared_ptr<AnnotationToolbarView> toolbar) {
  toolbar_ = std::move(toolbar);
  // A toolbar that is attached after the area arrived still gets the current rectangle; before any
  // area it gets an empty one, and the next change brings the real one.
  if (toolbar_) toolbar_->SetCaptureRect(overlay_rect_);
}

void AnnotationView::ShowOverlay(bool show) {
  // Recorded before Show, because the kWindowShowing case in OnAnnotationWndMsg swallows a showing
  // while shown_ is false. Set afterwards, it would block the overlay's own first showing.
  shown_ = show;
  if (!OverlayHandle()) return;
  if (show && follows_window_) RestoreSharedWindow();
  // On the controller's first show the toolbar does not exist yet, so this step is passed over;
  // the controller restacks once it has shown the tools.
  if (show && !follows_window_ && toolbar_) RestackWindows();
  window_->Show(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Brings the shared window back from minimized or hidden and gives it the foreground, so that the
// keyboard goes to what is shared and not to the overlay.
void AnnotationView::RestoreSharedWindow() {
  if (!shared_window_) return;
  // Windows requires the length to be set before the call. If the call fails, showCmd stays 0 and
  // the plain show below is taken.
  WINDOWPLACEMENT placement{.length = sizeof(WINDOWPLACEMENT)};
  GetWindowPlacement(shared_window_, &placement);
  if (placement.showCmd == SW_SHOWMINIMIZED) {
    if (!ShowWindow(shared_window_, SW_RESTORE)) {
      // On a zero return the restore is asked for again as a system command, posted so that this
      // thread does not wait for the shared window's own.
      PostMessageW(shared_window_, WM_SYSCOMMAND, SC_RESTORE, 0);
    }
  } else {
    ShowWindow(shared_window_, SW_SHOW);
  }
  BringWindowToTop(shared_window_);
  SetForegroundWindow(shared_window_);
}

// Over a window, the overlay goes to the top of its band, above the window that owns it, and its
// toolbar above it. Over a whole screen every shown window of the client lies above it, the share's
// bar, the overlay's tools, the floating window and the floating chat among them, in their order.
void AnnotationView::RestackWindows() {
  if (!OverlayHandle()) return;
  if (!follows_window_) return window_->RaiseBeneathOwnWindows();
  // The order matters: each raise goes to the top, so raising the toolbar first would leave it
  // under the overlay.
  window_->Raise();
  if (!toolbar_) return;
  if (const hv::Ref<IHVWin> toolbar_window = toolbar_->window()) toolbar_window->Raise();
}

// ---- The model's properties ---------------------------------------------------------------------

// Disabled, the window lets the pointer through to what is shared.
void AnnotationView::OnBoardEnable(const Variant& enabled) {
  EnableBoard(enabled.AsBool());
  if (window_) window_->SetEnabled(enabled.AsBool());
}

void AnnotationView::OnAnnotationViewChange(const Variant& area) {
  if (!OverlayHandle()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT rect = ReadRect(area);
  // An unchanged rectangle skips the resize and the toolbar's update, but the flags below are
  // still read, since an area may arrive just to carry them.
  if (!EqualRect(&rect, &overlay_rect_)) {
    window_->SetRect(rect);
    ORVANE_LOG(Trace) << "annotation view size changed : size = (" << rect.right - rect.left << ", "
                      << rect.bottom - rect.top << ")";
    overlay_rect_ = rect;
    if (toolbar_) toolbar_->SetCaptureRect(rect);
  }
  // Another window came over the shared one: both come forward again.
  if (area.Has(wb::kCover) && !area.GetBool(wb::kCover)) {
    // Reached when the cover flag is present and false; an area without the flag, such as the one
    // built for a display change, leaves the stacking alone. While shown_ is false, the
    // kWindowShowing case drops this showing too.
    window_->Show(SW_SHOWNOACTIVATE);
    BringWindowToTop(OverlayHandle());
    RestoreSharedWindow();
    ORVANE_LOG(Trace) << "cover detected, show annotation wnd and foreground share window";
  }
  if (area.GetBool(wb::kIsRestore)) SetIconic(false);
}

void AnnotationView::OnIconicChanged(const Variant& state) {
  // A value that is not an object counts as not iconic.
  SetIconic(state.IsObject() && state.GetBool(wb::kIsIconic));
}

void AnnotationView::OnAnnotationWndMsg(hv::Message& message) {
  if (message.sender != window_.Get()) return;
  switch (message.id) {
    case MessageId::kMouseActivate:
      message.handled = true;
      // The click does not activate the overlay, yet the mouse message still arrives, so the board
      // can draw with it. MA_NOACTIVATEANDEAT would swallow the stroke's first press.
      message.result = MA_NOACTIVATE;
      return;
    case MessageId::kDisplayChanged:
      // A whole screen is shared: the overlay covers it as it now is.
      if (follows_window_) return;
      // A screen that becomes 2560 by 1440 gives the area (0, 0, 2560, 1440). It has no cover or
      // restore flag, so the call does no more than resize.
      OnAnnotationViewChange(Variant::Object({{wb::kLeft, 0},
                                              {wb::kTop, 0},
                                              {wb::kRight, message.device_size.cx},
                                              {wb::kBottom, message.device_size.cy},
                                              {wb::kHidden, false}}));
      if (toolbar_) toolbar_->PlaceAboveTaskbar();
      return;
    case MessageId::kWindowShowing:
      // Hiding passes through. A showing that ShowOverlay did not ask for, as when Windows brings
      // back owned popups with their restored owner, is marked handled and goes no further.
      if (!message.shown || shown_) return;
      ORVANE_LOG(Trace) << "window state is not match as control, skip event";
      message.handled = true;
      return;
    default:
      return;
  }
}

// ---- The board's hooks --------------------------------------------------------------------------

void AnnotationView::OnBoardIdleMessage() {
  // The board can be in use before its toolbar is attached, so these hooks do nothing without one.
  if (toolbar_) toolbar_->SelectMouseItem();
}

void AnnotationView::OnBoardPressWithoutShift() {
  if (toolbar_) toolbar_->ResetShiftState();
}

void AnnotationView::OnBoardPointerDown() {
  if (!toolbar_) return;
  toolbar_->HideBrushStateTips();
  toolbar_->ActivateToolbarWindow();
}
