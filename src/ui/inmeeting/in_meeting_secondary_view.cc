/*
 * Runs the meeting window on a second monitor. BuildFrame creates it and places it from the
 * params; from then on the model's properties drive its mode, position and toolbars. In the other
 * direction it sends actions about visibility, monitor changes and rectangles. A click on close is
 * also just an action, so the window stays until its owner lets go of it. The status bar is
 * replaced on a change of mode, and screen_flags_ carries the last known monitor flags from one
 * move to the next.
 */
#include "ui/inmeeting/in_meeting_secondary_view.h"

#include "contract/status_bar.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_simple_status_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

namespace meeting_window = contract::meeting_window;
using contract::secondary_window::Action;
using contract::secondary_window::Property;
using contract::secondary_window::RectKey;
using contract::secondary_window::ReportKey;

// Gives position, then size: left 100, top 50, right 900, bottom 650 reads "100,50 800x600".
std::string Describe(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
         std::to_string(hv::Width(rect)) + "x" + std::to_string(hv::Height(rect));
}

}  // namespace

InMeetingSecondaryView::InMeetingSecondaryView() : ViewOf(contract::WindowType::kSecondary) {
  ORVANE_LOG(Trace);
}

InMeetingSecondaryView::~InMeetingSecondaryView() { ORVANE_LOG(Trace); }

void InMeetingSecondaryView::SubscribeProperties(Model* model) {
  InMeetingBaseView::SubscribeProperties(model);
  SubscribeWindow(model, meeting_window::Property::kMode,
                  &InMeetingSecondaryView::OnMeetingModeChanged);
  Subscribe(model, Property::kRect, &InMeetingSecondaryView::OnPosUpdated);
  Subscribe(model, Property::kRequestRects, &InMeetingSecondaryView::OnNeedUpdatePos);
  SubscribeWindow(model, meeting_window::Property::kToolbarsHidden,
                  &InMeetingSecondaryView::OnToolbarsHidden);
}

hv::Ref<IHVFrame> InMeetingSecondaryView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  ORVANE_LOG(Trace);
  if (!CreateMeetingWindow(L"platformxtml:InMeetingWnd.xml|InMeetingSecondaryWnd")) return nullptr;
  if (params.IsObject()) {
    // The coordinates come from the main window's screen rectangle, so scaling is suspended until
    // the end of this block. Without an object in the params the window keeps its initial
    // position.
    const CDPIScaleIgnoreHelper device_pixels;
    in_meeting_wnd_->SetPosition({params.GetInt32(contract::secondary_window::kLeft),
                                  params.GetInt32(contract::secondary_window::kTop)});
  }
  in_meeting_wnd_->Show(SW_SHOW);
  in_meeting_wnd_->BringToTop();
  // Read after the window has been placed and shown, so that OnPosChanged compares later moves
  // with the monitor it started on.
  screen_flags_ = GetScreenFlags();
  return in_meeting_wnd_;
}

void InMeetingSecondaryView::OnActivate() { SendAction(Action::kShown, true); }

void InMeetingSecondaryView::OnDeactivate() { SendAction(Action::kShown, false); }

bool InMeetingSecondaryView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                         const Variant& argument, Variant* /*reply*/) {
  using Event = in_meeting_event::Window;
  const auto from_child = event.As<Event>();
  // False leaves events of other kinds unhandled. Kinds of this enum that have no line below are
  // still accepted, without effect.
  if (!from_child) return false;
  if (*from_child != Event::kTime) ORVANE_LOG(Trace) << event.number();
  if (*from_child == Event::kTitle) Find<IHVStatic>(L"meetingTitle")->SetText(argument.AsWStr());
  if (*from_child == Event::kToggleFullScreen) HandleFullScreen(!is_full_screen());
  return true;
}

void InMeetingSecondaryView::OnCooperationToolBarVisible(const Variant& visible) {
  ShowCooperationToolBar(visible.AsBool(), /*margin_bottom=*/0);
}

void InMeetingSecondaryView::OnCloseBtnClicked() { SendAction(Action::kClose); }

void InMeetingSecondaryView::OnCloseRequest() { SendAction(Action::kClose); }

void InMeetingSecondaryView::OnSysCommand(UINT command) {
  InMeetingBaseView::OnSysCommand(command);
  // Minimising and restoring are reported like deactivation and activation, so the model hears one
  // kShown signal whichever way the window disappears or returns.
  if (command == SC_MINIMIZE) SendAction(Action::kShown, false);
  if (command == SC_RESTORE) SendAction(Action::kShown, true);
}

void InMeetingSecondaryView::OnPosChanged() {
  const DWORD flags = GetScreenFlags();
  // The new flags are stored before the comparison, so one crossing is reported once. Windows sets
  // MONITORINFOF_PRIMARY, which is 1, for the primary monitor: a move from there to another
  // monitor sends 1 as kFromScreen and 0 as kToScreen. Moves between monitors with equal flags
  // send nothing.
  const DWORD previous = std::exchange(screen_flags_, flags);
  if (flags == previous) return;
  SendAction(Action::kScreenChanged,
             Variant::Object({{contract::secondary_window::kFromScreen, previous},
                              {contract::secondary_window::kToScreen, flags}}));
}

void InMeetingSecondaryView::OnMeetingModeChanged(const Variant& mode) {
  // When SetMeetingMode returns false the present status bar stays, and is not rebuilt for
  // nothing.
  if (!SetMeetingMode(mode.AsEnum<Mode>())) return;
  status_bar_view_.Reset();
  if (meeting_mode_ == Mode::kNormal) {
    CreateSimpleStatusBar();
  } else {
    CreateTopStatusBar();
  }
  // The new bar has missed earlier full-screen changes, so it is told the current state at once.
  SendViewEventTo(status_bar_view_.get(), in_meeting_event::StatusBar::kFullScreen,
                  is_full_screen());
}

void InMeetingSecondaryView::CreateSimpleStatusBar() {
  status_bar_view_ =
      MakeChild<InMeetingSimpleStatusView>(contract::status_bar::kSimpleModelId, toolbar_top_);
}

void InMeetingSecondaryView::OnToolbarsHidden(const Variant& hidden) {
  toolbar_top_->SetHidden(hidden.AsBool());
  SendViewEventTo(layout_view_.get(), in_meeting_event::Layout::kToolbarsHidden, hidden);
}

void InMeetingSecondaryView::OnNeedUpdatePos() {
  // This is the monitor under the mouse pointer, which need not be the one that holds the window.
  // Both rectangles travel in one action, so the model can compare them as of the same moment.
  const RECT screen = hv::helper::GetMonitorRectFromPoint(hv::CursorPosition());
  const RECT window = in_meeting_wnd_->GetScreenRect();
  ORVANE_LOG(Trace) << "current_screen_rect(" << Describe(screen) << ") secondary_rect("
                    << Describe(window) << ")";
  SendAction(Action::kReportRects, Variant::Object({{ReportKey::kScreenLeft, screen.left},
                                                    {ReportKey::kScreenTop, screen.top},
                                                    {ReportKey::kScreenRight, screen.right},
                                                    {ReportKey::kScreenBottom, screen.bottom},
                                                    {ReportKey::kWindowLeft, window.left},
                                                    {ReportKey::kWindowTop, window.top},
                                                    {ReportKey::kWindowRight, window.right},
                                                    {ReportKey::kWindowBottom, window.bottom}}));
}

void InMeetingSecondaryView::OnPosUpdated(const Variant& rect) {
  const RECT target = {rect.GetInt32(RectKey::kLeft), rect.GetInt32(RectKey::kTop),
                       rect.GetInt32(RectKey::kRight), rect.GetInt32(RectKey::kBottom)};
  ORVANE_LOG(Trace) << "rect: (" << Describe(target) << ")";
  // A rectangle that arrives while there is no native window is dropped, not kept for later.
  if (!GetNativeWindow()) return;
  // As in BuildFrame, the rectangle is applied with scaling suspended.
  const CDPIScaleIgnoreHelper device_pixels;
  in_meeting_wnd_->SetRect(target);
}

// By the window, since a minimised one has its rectangle far off every monitor.
DWORD InMeetingSecondaryView::GetScreenFlags() const {
  return hv::helper::GetMonitorInfoOfWindow(in_meeting_wnd_->GetHwnd()).dwFlags;
}
