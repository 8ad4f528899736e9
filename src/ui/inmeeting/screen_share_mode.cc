/*
 * Replaces the meeting window with a toolbar window while the screen is shared, and brings the
 * meeting window back afterwards. CreateShareToolbar has to come first, because the other methods
 * use the window and its bars without checking them. The toolbar is either a full bar or a small
 * strip. Pointer and keyboard handlers do not switch between the two themselves: they tell the
 * model where the user is, and SetSmall makes the switch. Two flags are shared: active_ is true
 * while sharing, and keyboard_holds_ while the keyboard keeps the full bar open.
 */
#include "ui/inmeeting/screen_share_mode.h"

#include <utility>

#include "contract/in_meeting.h"
#include "hv/window.h"
#include "ui/inmeeting/im/dock_wnd_view.h"
#include "ui/inmeeting/im/emoji_float_wnd_view.h"
#include "ui/inmeeting/tips/waiting_room_notify_view.h"
#include "ui/inmeeting/view/handsup/handsup_tips_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_view.h"
#include "ui/inmeeting/window_geometry.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/helper/monitors.h"
#include "util/app_system.h"
#include "util/log.h"

namespace {

namespace meeting_window = contract::meeting_window;
using contract::in_meeting::Action;
using framework::Variant;
using hv::MessageId;
using in_meeting_event::Badge;

// The Global prefix puts the name in the namespace that all Windows sessions share, so it is
// visible beyond the user's own session.
constexpr wchar_t kSharingMutex[] = L"Global\\com.brovik.zrmeeting.NotifyMeetingEntered";

}  // namespace

ScreenShareMode::ScreenShareMode(AppView& owner, InMeetingChildren& children)
    : owner_(owner), children_(children) {}

void ScreenShareMode::CreateShareToolbar(std::function<void()> on_hot_key) {
  window_.Reset(
      CreateHVStandardWinByXtml(L"platformxtml:ShareScreenToolBarWnd.xml|ShareScreenToolBarWnd"));
  full_bar_ = FindChildFrame(window_, L"toolbarTop");
  small_bar_ = FindChildFrame(window_, L"toolbarSmallTop");
  time_title_ = FindChildStatic(window_, L"timeTitle");
  // It takes the meeting window's place on the task bar.
  window_->ModifyStyle(0, WS_SYSMENU);
  window_->ModifyExStyle(0, WS_EX_APPWINDOW);
  window_->AddHotKey(VK_F1);

  messages_.AddMessageHandler(window_, MessageId::kHotKey, std::move(on_hot_key));
  messages_.AddMessageHandler(window_, MessageId::kWindowActivation,
                              &ScreenShareMode::OnActivation);
  messages_.AddMessageHandler(window_, MessageId::kCloseRequest, &ScreenShareMode::OnCloseRequest);
  messages_.AddMessageHandler(window_, MessageId::kSizeChanged,
                              &ScreenShareMode::AdjustScreenModeWndPos);
  messages_.AddMessageHandler(small_bar_, MessageId::kPointerEnter,
                              &ScreenShareMode::OnPointerEnterSmallBar);
  messages_.AddMessageHandler(small_bar_, MessageId::kPointerLeave,
                              &ScreenShareMode::OnPointerLeaveSmallBar);
  messages_.AddListener(full_bar_, &ScreenShareMode::OnToolbarMessage);
  messages_.AddListener(window_, &ScreenShareMode::OnKeyDown);
}

void ScreenShareMode::Close() {
  // Unlike ExitScreenShareMode, this does not bring the meeting window back. The handlers are
  // cleared before the window goes, so that none of them runs during its destruction.
  active_ = false;
  util::app::ReleaseUniqueMutex(&sharing_mutex_);
  messages_.Clear();
  window_.Reset();
}

void ScreenShareMode::EnterScreenShareMode() {
  active_ = true;
  owner_.root_frame()->Show(SW_HIDE);
  if (children_.dock) children_.dock->OnFullScreenChanged(true);
  // Sharing starts with the full bar. This also positions the window, which happens before it is
  // shown.
  SetSmall(false);
  window_->SetTopMost(true);
  window_->Show(SW_SHOW);
  NotifyBadges(Badge::kShareModeEntered);
  ShowBulletsOnMonitor(true);
  // Started from the keyboard, the keyboard goes on in the toolbar, which stays open for it.
  if (hv::KeyboardIsInUse()) {
    window_->Activate();
    hv::FocusByKeyboard(FindChildFrame(full_bar_, L"micButtonTop"));
    // This does nothing unless active_ is set, which is one reason for setting it at the top.
    HoldForKeyboard();
  }
  // Entering again while the mutex is held keeps the one there is.
  if (!sharing_mutex_) sharing_mutex_ = util::app::CreateUniqueMutex(kSharingMutex);
}

void ScreenShareMode::ExitScreenShareMode() {
  active_ = false;
  keyboard_holds_ = false;
  if (util::app::IsWindowsVistaOr7()) {
    // The address is widened to 64 bits, so the argument has the same type in 32-bit and 64-bit
    // builds. It has a meaning only within this process. In this branch the layout is not restored
    // here: the request to the model takes the place of that call.
    const uint64_t address = reinterpret_cast<uintptr_t>(&util::app::EnableDWM);
    Send(Action::kEnableComposition,
         Variant::Object({{contract::in_meeting::kFunctionAddress, address}}));
  } else {
    RestoreNormalLayout();
  }
  util::app::ReleaseUniqueMutex(&sharing_mutex_);
}

void ScreenShareMode::RestoreNormalLayout() {
  NotifyBadges(Badge::kShareModeLeft);
  // The meeting window appears before the toolbar goes, so there is no moment without either.
  owner_.root_frame()->Show(SW_SHOW);
  window_->Show(SW_HIDE);
  // By now ExitScreenShareMode has cleared active_, so the notices are given an empty rectangle
  // and may use the whole screen again.
  KeepNoticesClear();
  if (children_.dock) children_.dock->OnFullScreenChanged(false);
  ShowBulletsOnMonitor(false);
}

void ScreenShareMode::ShowBulletsOnMonitor(bool shown) {
  // The maximise button is on one of the two bullet views at a time: on the sharing one during
  // sharing, on the ordinary one otherwise.
  if (children_.bullets) children_.bullets->SetMaxButtonShown(!shown);
  EmojiFloatWndView* const bullets = children_.sharing_bullets.get();
  // The sharing view can exist without a window, and then there is nothing to place or show.
  if (!bullets || !bullets->window()) return;
  bullets->SetMaxButtonShown(shown);
  if (!shown) return bullets->window()->Show(SW_HIDE);
  PlaceBulletsOnMonitor();
  bullets->window()->SetTopMost(true);
  bullets->window()->Show(SW_SHOW);
}

void ScreenShareMode::PlaceBulletsOnMonitor() {
  const hv::Ref<IHVWin> window =
      children_.sharing_bullets ? children_.sharing_bullets->window() : nullptr;
  if (!window) return;
  // Lasts to the end of the scope, so that the monitor's rectangle, the window's size and the new
  // position are all in the same unit.
  const CDPIScaleIgnoreHelper device_pixels;
  window->SetPosition(in_meeting::PlaceSharingBullets(
      hv::helper::GetMonitorRectWithMargins(nullptr), window->GetSize()));
}

void ScreenShareMode::OnDisplayChange() {
  AdjustScreenModeWndPos();
  PlaceBulletsOnMonitor();
}

void ScreenShareMode::SetSmall(bool is_small) {
  full_bar_->SetHidden(is_small);
  small_bar_->SetHidden(!is_small);
  // Swapping the bars can change the window's width, from which its position is worked out.
  AdjustScreenModeWndPos();
  owner_.SendViewEventTo(children_.handsup_tips.get(),
                         is_small ? Badge::kShareToolbarSmall : Badge::kShareToolbarFull);
}

void ScreenShareMode::AdjustScreenModeWndPos() {
  const CDPIScaleIgnoreHelper device_pixels;
  const SIZE size = window_->GetSize();
  // SM_CXSCREEN is the width of the primary monitor, so the bar is placed by that one even when
  // there are several.
  const POINT position = in_meeting::PlaceShareToolbar(GetSystemMetrics(SM_CXSCREEN), size.cx);
  ORVANE_LOG(Trace) << "AdjustScreenModeWndPos, size_wnd:" << size.cx << "," << size.cy
                    << ", pt_wnd_pos:" << position.x << "," << position.y;
  window_->SetPosition(position);
  // Whatever came to the top meanwhile, as the annotations' overlay and its tools do, the bar
  // lies above it again, and takes its own clicks.
  window_->Raise();
  KeepNoticesClear();
}

// The bar's body, without its shadow, while it shows.
void ScreenShareMode::KeepNoticesClear() {
  if (!children_.waiting_member_notice) return;
  const CDPIScaleIgnoreHelper device_pixels;
  // With insets of 10, a window from 100 to 700 across gives a bar from 110 to 690. Outside
  // sharing the rectangle is all zeros, which keeps nothing clear.
  const RECT bar =
      active_ ? hv::Deflate(window_->GetScreenRect(), window_->GetBorderInsets()) : RECT{};
  children_.waiting_member_notice->KeepClearOf(bar);
}

void ScreenShareMode::SetTitle(std::wstring_view title) {
  FindChildStatic(window_, L"meetingTitle")->SetText(title);
}

void ScreenShareMode::SetTime(std::wstring_view time, bool visible) {
  time_title_->SetText(time);
  time_title_->SetHidden(!visible);
}

void ScreenShareMode::ComeBack() {
  // Only a minimised toolbar is restored; the rest of the raising is left to the model.
  if (window_->GetWindowState() == hv::WindowState::kMinimized) window_->Restore();
  Send(Action::kRaiseWhileSharing);
}

void ScreenShareMode::SetTimeToolTip(std::wstring_view text) { time_title_->SetToolTip(text); }

void ScreenShareMode::Send(Action action, const Variant& argument) {
  owner_.SendAction(action, argument);
}

void ScreenShareMode::Send(meeting_window::Action action, const Variant& argument) {
  owner_.SendAction(action, argument);
}

void ScreenShareMode::NotifyBadges(Badge event) {
  owner_.SendViewEventTo(children_.handsup_tips.get(), event);
  owner_.SendViewEventTo(children_.noise_tips.get(), event);
}

// By a click on the task bar or on the toolbar, and not because some other window has closed.
void ScreenShareMode::OnActivation(hv::Message& message) {
  // When another window becomes active, the keyboard's hold on the full bar ends.
  if (!message.active) return ReleaseForKeyboard();
  if (hv::KeyboardIsInUse()) return HoldForKeyboard();
  const POINT cursor = hv::CursorPosition();
  const RECT work_area = hv::helper::GetWorkAreaFromPoint(cursor);
  const RECT toolbar = window_->GetScreenRect();
  // The work area leaves out the task bar. On a screen 1080 high with a task bar of 40 at the
  // bottom it ends at 1040, so a cursor at 1060 counts as a click on the task bar. A cursor
  // elsewhere in the work area and off the toolbar sends nothing.
  if (!PtInRect(&work_area, cursor) || PtInRect(&toolbar, cursor)) {
    Send(Action::kRaiseWhileSharing);
  }
}

void ScreenShareMode::OnCloseRequest(hv::Message& message) {
  // Marked as handled, the request does not close the toolbar by itself; it becomes a request to
  // leave the meeting, with the close button as the reason.
  message.handled = true;
  children_.SendToolbarAction(contract::toolbar::Action::kLeave,
                              Variant::Object({{contract::toolbar::kReason,
                                                contract::toolbar::LeaveReason::kCloseButton}}));
}

void ScreenShareMode::OnToolbarMessage(hv::Message& message) {
  if (message.id == MessageId::kPointerMove || message.id == MessageId::kPointerEnter) {
    if (children_.toolbar) children_.toolbar->NotifyMouseEnter();
    // A move or an entry counts from whichever element sent it, but a leave counts only from the
    // bar itself: going from a button to the bar around it is not leaving the bar.
    Send(meeting_window::Action::kPointerActive,
         Variant::Object({{meeting_window::kOnToolbar, true}}));
  } else if (message.id == MessageId::kPointerLeave && message.sender == full_bar_) {
    if (children_.toolbar) children_.toolbar->NotifyMouseLeave();
    // The toolbar has heard that the pointer left, but the model has not, so the bar stays open
    // for the keyboard.
    if (keyboard_holds_) return;
    Send(meeting_window::Action::kPointerLeft, Variant::Object({{meeting_window::kDelay, true}}));
  }
}

// A key on the strip, whose buttons are hidden, brings the full toolbar back for the keyboard.
void ScreenShareMode::OnKeyDown(hv::Message& message) {
  if (message.id == MessageId::kKeyDown && active_ && !small_bar_->IsHidden()) {
    HoldForKeyboard();
    // The key that opens the bar is used up here and does not act on anything else.
    message.handled = true;
  }
}

void ScreenShareMode::HoldForKeyboard() {
  if (!active_) return;
  keyboard_holds_ = true;
  // For the model, the keyboard's hold looks the same as a pointer resting on the toolbar.
  Send(meeting_window::Action::kPointerActive,
       Variant::Object({{meeting_window::kOnToolbar, true}}));
}

void ScreenShareMode::ReleaseForKeyboard() {
  // The exchange clears the flag and tells whether it was set, so one hold is released once. After
  // sharing has ended the flag is still cleared, but nothing is sent.
  if (!std::exchange(keyboard_holds_, false) || !active_) return;
  Send(meeting_window::Action::kPointerLeft, Variant::Object({{meeting_window::kDelay, true}}));
}

void ScreenShareMode::OnPointerEnterSmallBar() {
  if (!active_) return;
  if (children_.toolbar) children_.toolbar->NotifyMouseEnter();
  // The strip reports itself as the toolbar too, with kOnSmallToolbar to tell it from the full
  // bar.
  Send(meeting_window::Action::kPointerActive,
       Variant::Object(
           {{meeting_window::kOnSmallToolbar, true}, {meeting_window::kOnToolbar, true}}));
}

void ScreenShareMode::OnPointerLeaveSmallBar() {
  if (!active_) return;
  if (children_.toolbar) children_.toolbar->NotifyMouseLeave();
  // The pointer also leaves a strip that has just made way for the full bar.
  if (small_bar_->IsHidden()) return;
  Send(meeting_window::Action::kPointerLeft, Variant::Object({{meeting_window::kDelay, true}}));
}
