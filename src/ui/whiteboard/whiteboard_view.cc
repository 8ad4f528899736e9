/*
 * Runs the whiteboard's own window: it sizes it from the screen's width, puts the board into it
 * and turns window messages into calls and actions. Shift and close requests go to the toolbar,
 * which is held weakly and looked up at each use, while minimising and restoring go to the board's
 * model. BuildFrame has to succeed first, since the sizing code uses the window without a check.
 */
#include "ui/whiteboard/whiteboard_view.h"

#include "basalt/i18n.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/window.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace wb = contract::whiteboard;

// Of the screen's width.
constexpr float kWidthShare = 0.86F;
constexpr int kAspectWidth = 16;
constexpr int kAspectHeight = 9;
constexpr int kLargeScreenWidth = 1440;
constexpr SIZE kLargeMinimum = {1280, 720};
constexpr SIZE kSmallMinimum = {960, 540};

}  // namespace

// Rounds down to whole 16:9 units so that the ratio stays exact: a screen width of 1920 gives
// 1651, then 103 units, so 1648 by 927 with a minimum of 1280 by 720. A width of 1024 gives 880 by
// 495, which is narrower than the small minimum and so becomes its own minimum.
WhiteboardWindowSize WhiteboardWindowSizeFor(int screen_width) {
  const int width = static_cast<int>(static_cast<float>(screen_width) * kWidthShare);
  const int units = width / kAspectWidth;
  const SIZE size = {kAspectWidth * units, kAspectHeight * units};
  if (screen_width > kLargeScreenWidth) return {size, kLargeMinimum};
  if (size.cx < kSmallMinimum.cx) return {size, size};
  return {size, kSmallMinimum};
}

WhiteboardView::WhiteboardView() : WhiteboardBaseView(BoardKind::kWindow) {}

hv::Ref<IHVFrame> WhiteboardView::BuildFrame(IHVFrame*, const Variant&) {
  if (window_) return window_;
  window_ = LoadSkin<IHVWin>(L"platformxtml:WhiteboardWnd.xml|whiteboardWnd", nullptr);
  if (!window_) return nullptr;
  BuildBoard(Find(L"whiteboardHost"));
  On(window_, hv::event::kWindowClosing, &WhiteboardView::OnWindowEvent);
  UpdateWindowSize(
      static_cast<int>(static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) / hv::dpi::GetDPIScale()));
  return window_;
}

void WhiteboardView::OnActivate() {
  messages_.AddListener(window_, &WhiteboardView::OnWindowMessage);
  WhiteboardBaseView::OnActivate();
}

void WhiteboardView::OnBoardPressWithoutShift() {
  if (const auto toolbar = toolbar_.lock()) toolbar->ResetShiftState();
}

// The user closed the window: the board's own tools decide what that means.
void WhiteboardView::OnWindowEvent() {
  if (!forward_window_events_) return;
  if (const auto toolbar = toolbar_.lock()) toolbar->NotifyModel();
}

void WhiteboardView::UpdateWindowSize(int screen_width) {
  const WhiteboardWindowSize size = WhiteboardWindowSizeFor(screen_width);
  // The minimum goes first, so that SetSize runs under the new screen's limit and not the previous
  // one's.
  window_->SetMinSize(size.min_size);
  window_->SetSize(size.size);
}

void WhiteboardView::OnWindowMessage(hv::Message& message) {
  // Comes before the sender check, so Shift counts whichever frame the message names. A key-down
  // must also agree with GetKeyState, which is negative while the key is down; a key-up sends
  // false.
  if (message.key == VK_SHIFT && hv::IsKeyMessage(message.id)) {
    const bool key_down =
        message.id == hv::MessageId::kKeyDown || message.id == hv::MessageId::kSysKeyDown;
    if (const auto toolbar = toolbar_.lock())
      toolbar->SendShiftState(key_down && GetKeyState(VK_SHIFT) < 0);
    return;
  }
  if (message.sender != window_.Get()) return;
  if (message.id == hv::MessageId::kDisplayChanged) {
    // The message carries device pixels, but the size is worked out in logical units: 2880 at a
    // scale of 1.5 is 1920.
    return UpdateWindowSize(
        static_cast<int>(static_cast<float>(message.device_size.cx) / hv::dpi::GetDPIScale()));
  }
  if (message.id != hv::MessageId::kSystemCommand) return;
  if (message.code == SC_RESTORE) {
    ORVANE_LOG(Trace) << "whiteboard restore.";
    SendAction(Action::kWindowState, Variant::Object({{wb::kIsRestore, true}}));
  } else if (message.code == SC_MINIMIZE) {
    ORVANE_LOG(Trace) << "whiteboard minimize";
    SendAction(Action::kWindowState, Variant::Object({{wb::kIsIconic, true}}));
  }
}

void WhiteboardView::ShowWhiteboard(bool show) {
  if (!window_) return;
  window_->SetHidden(!show);
  window_->BringToTop();
  window_->Center();
  // Follows the raising of the window, because ShowToolbar raises the toolbar in turn and that has
  // to end up on top.
  if (const auto toolbar = toolbar_.lock(); show && toolbar) toolbar->ShowToolbar(true);
  if (Model* model = view_model()) model->SetViewShown(show);
}

void WhiteboardView::SetWindowTitle(std::string_view title) {
  if (!window_) return;
  const std::wstring text =
      title.empty() ? ZRLoadString(L"IDS_WHITEBOARD_TITLE") : util::Utf8ToUtf16(title);
  window_->SetTitle(text);
  FindChild<IHVStatic>(window_, L"WindowTitle")->SetText(text);
}
