/*
 * Runs the shell that the meeting windows have in common. Model properties choose the layout,
 * title and insets; window messages and title bar buttons change full screen and maximised state,
 * and the results go back to the model as actions and to the child views as events. The window
 * must be made with CreateMeetingWindow before the handlers run, as they use it unchecked. The
 * flags for full screen and maximised tie these paths together, so the order in which they change
 * matters.
 */
#include "ui/inmeeting/in_meeting_base_view.h"

#include "basalt/i18n.h"
#include "contract/audio_layout.h"
#include "contract/screen_zoom.h"
#include "contract/status_bar.h"
#include "contract/video_grid.h"
#include "contract/video_presenter.h"
#include "pages/controller_manager.h"
#include "ui/controller/window_drag_manager.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/audio/audio_view.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_view.h"
#include "ui/inmeeting/view/video/grid_layout_view.h"
#include "ui/inmeeting/view/video/presenter_layout_view.h"
#include "ui/inmeeting/window_geometry.h"
#include "ui/inmeeting/zoom/screen_zoom_status_bar_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

namespace meeting_window = contract::meeting_window;
using contract::WindowType;
using Action = contract::meeting_window::Action;
using Property = contract::meeting_window::Property;
using hv::MessageId;

// The low bits of a system command are the system's own.
constexpr UINT kSystemCommandMask = 0xFFF0;

// The handle comes from the cooperation page, so it has to be asked for while that page is showing
// its toolbar.
HWND GetCooperationToolBarHandle() {
  return QueryPage(contract::page::kCooperation, meeting_window::kCooperationToolbarQuery)
      .AsPtr<HWND>();
}

}  // namespace

InMeetingBaseView::InMeetingBaseView(WindowType window_type) : window_type_(window_type) {
  toast_key_ = window_type;
  ORVANE_LOG(Trace);
}

InMeetingBaseView::~InMeetingBaseView() { ORVANE_LOG(Trace); }

// ---- Life ---------------------------------------------------------------------------------------

void InMeetingBaseView::SubscribeProperties(Model* model) {
  SubscribeWindow(model, Property::kLayout,
                  [this](const Variant& type) { SetLayoutType(type.AsEnum(Layout::kNone)); });
  SubscribeWindow(model, Property::kTitle,
                  [this](const Variant& title) { in_meeting_wnd_->SetTitle(title.AsWStr()); });
  SubscribeWindow(model, Property::kCooperationToolbar,
                  &InMeetingBaseView::OnCooperationToolBarVisible);
  SubscribeWindow(model, Property::kLayoutAvoidsToolbars,
                  &InMeetingBaseView::OnLayoutInsetsChanged);
}

// A second call is refused and keeps the first window, since listeners and children hang on it.
bool InMeetingBaseView::CreateMeetingWindow(std::wstring_view skin) {
  if (in_meeting_wnd_) {
    ORVANE_LOG(Error) << "alreay exist: " << in_meeting_wnd_.Get();
    return false;
  }
  in_meeting_wnd_ = LoadSkin<IHVStandardWin>(skin, nullptr);
  if (!in_meeting_wnd_) return false;
  // The thick frame lets the system resize and snap the window, which is why OnSize has to follow
  // state changes that no button asked for.
  in_meeting_wnd_->ModifyStyle(0, WS_SYSMENU | WS_THICKFRAME);
  in_meeting_wnd_->Center();
  return true;
}

void InMeetingBaseView::OnFrameCreated(IHVFrame* /*root*/) {
  // These two are looked up first: the listeners below and the zoom bar all need them.
  toolbar_top_ = Find(L"toolbarTop");
  sys_button_ = Find<IHVSysButtonBar>(L"sysButton");

  messages_.AddListener(in_meeting_wnd_, &InMeetingBaseView::OnWindowMessage);
  messages_.AddPreListener(in_meeting_wnd_, &InMeetingBaseView::OnWindowPreMessage);
  messages_.AddListener(toolbar_top_, &InMeetingBaseView::OnToolbarMessage);
  On(sys_button_, hv::event::kSysMaximize,
     [this](IZRData* command) { TakeOverMaximize(command, true); });
  On(sys_button_, hv::event::kSysRestore,
     [this](IZRData* command) { TakeOverMaximize(command, false); });
  On(sys_button_, hv::event::kSysMinimize, &InMeetingBaseView::OnMinimizeBtnClicked);
  On(sys_button_, hv::event::kSysClose, [this](IZRData* command) {
    // Cancelling keeps the bar from closing the window itself; the subclass decides what a click
    // on close means.
    command->SetBool(hv::event::kCancelCommand, true);
    OnCloseBtnClicked();
  });

  CreateScreenZoomStatusBar();
  // The manager is a singleton shared by the windows, so it gets a weak pointer and does not keep
  // this view alive. OnFrameDestoryed takes the entry out again.
  WindowDragManager::GetInstance().RegisterHostWindow(weak_from_this(),
                                                      window_type_ == WindowType::kMain);
}

void InMeetingBaseView::OnFrameDestoryed(IHVFrame* /*root*/) {
  WindowDragManager::GetInstance().UnregisterHostWindow(this);
}

void InMeetingBaseView::OnDispose() {
  // Balances the EnableTopmostWindows of HandleFullScreen when the view goes while still in full
  // screen. The exchange clears the flag, so a second call cannot undo it twice.
  if (std::exchange(is_full_screen_, false)) DisableTopmostWindows();
  status_bar_view_.Reset();
  screen_zoom_status_bar_.Reset();
  // The layout goes before the renderer that it was given, and the window goes last, after the
  // children that lie in it.
  layout_view_.Reset();
  render_holder_.DestroyRender();
  in_meeting_wnd_.Reset();
}

// True only for a change to kNormal or kScreenShare. Another mode is stored as well, though the
// answer is false: after kNormal, kUnset, kNormal the last call counts as a change and returns
// true.
bool InMeetingBaseView::SetMeetingMode(Mode mode) {
  const Mode previous = std::exchange(meeting_mode_, mode);
  if (mode == previous) {
    ORVANE_LOG(Notice) << "meeting mode doesn't change, still " << mode;
    return false;
  }
  ORVANE_LOG(Trace) << "meeting_mode change from " << previous << " to " << mode;
  if (mode == Mode::kNormal || mode == Mode::kScreenShare) return true;
  ORVANE_LOG(Error) << "invalid meeting mode";
  return false;
}

// ---- Children -----------------------------------------------------------------------------------

void InMeetingBaseView::CreateTopStatusBar() {
  if (status_bar_view_) {
    ORVANE_LOG(Error) << "already exist";
    return;
  }
  MakeWindowChild<InMeetingStatusView>(status_bar_view_, contract::status_bar::kModelId,
                                       toolbar_top_);
}

// Before the layout, whose tiles look for it among what lies over their video. In the top bar, so
// that it steps aside with it.
void InMeetingBaseView::CreateScreenZoomStatusBar() {
  MakeWindowChild<ScreenZoomStatusBarView>(screen_zoom_status_bar_, contract::screen_zoom::kModelId,
                                           toolbar_top_);
  // The skin's margin is kept, because full screen overwrites it and PlaceScreenZoomStatusBar has
  // to put it back.
  if (const auto& bar = screen_zoom_status_bar_->root_frame()) zoom_bar_margin_ = bar->GetMargin();
}

// In full screen the top bar begins with the meeting's title, so the zoom bar moves to its middle.
void InMeetingBaseView::PlaceScreenZoomStatusBar(bool full_screen) {
  const hv::Ref<IHVFrame>& bar =
      screen_zoom_status_bar_ ? screen_zoom_status_bar_->root_frame() : hv::Ref<IHVFrame>();
  if (!bar) return;
  bar->SetAlignment(full_screen ? L"top-center" : L"top-left");
  // Only the top margin survives in full screen: a left margin of 12, say, would push a centred
  // bar off the middle.
  bar->SetMargin(full_screen ? hv::Insets{0, zoom_bar_margin_.top, 0, 0} : zoom_bar_margin_);
}

// kNone while a layout is up takes that layout down, since MakeLayout knows no view for it.
void InMeetingBaseView::SetLayoutType(Layout type) {
  ORVANE_LOG(Trace) << "layout_type = " << type;
  if (type == layout_type_) {
    ORVANE_LOG(Notice) << "layout doesn't change";
    return;
  }
  // The old layout is released before the new one is built, as both use the same slot and the same
  // stage.
  layout_view_.Reset();
  // The old layout has gone, so an invalid type leaves none: the next valid one, even the old
  // type again, builds a layout instead of being taken for no change over an empty stage.
  layout_type_ = type;
  if (!MakeLayout(type)) {
    layout_type_ = Layout::kNone;
    ORVANE_LOG(Error) << "invalid layout_type";
    return;
  }
  // A layout that is made in full screen has missed the news.
  if (is_full_screen_) {
    SendViewEventTo(layout_view_.get(), in_meeting_event::Layout::kFullScreen, true);
  }
}

bool InMeetingBaseView::MakeLayout(Layout type) {
  const hv::Ref<IHVFrame> stage = Find(L"layoutView");
  // Wrapped in a lambda so that the renderer is asked for only by the cases that show video; the
  // audio layout never calls it.
  const auto render = [this] { return render_holder_.CreateRenderWhenNeeded(root_frame()); };
  switch (type) {
    case Layout::kPresenter:
      MakeWindowChild<PresenterLayoutView>(layout_view_, contract::video_presenter::kModelId, stage,
                                           render());
      return true;
    case Layout::kGrid:
      MakeWindowChild<GridLayoutView>(layout_view_, contract::video_grid::kModelId, stage,
                                      render());
      return true;
    // The same view as kGrid; only the model that feeds it differs.
    case Layout::kCustomGrid:
      MakeWindowChild<GridLayoutView>(layout_view_, contract::video_grid::kCustomModelId, stage,
                                      render());
      return true;
    case Layout::kAudio:
      MakeWindowChild<AudioView>(layout_view_, contract::audio_layout::kModelId, stage);
      return true;
    default:
      return false;
  }
}

void InMeetingBaseView::OnLayoutInsetsChanged(const Variant& avoids_toolbars) {
  // A value that is no bool, such as one not set yet, leaves the insets as they are.
  if (!avoids_toolbars.IsBool()) return;
  layout_avoids_toolbars_ = avoids_toolbars.AsBool();
  ApplyLayoutInsets();
}

void InMeetingBaseView::ReserveRoomAboveToolbar(int height) {
  if (std::exchange(room_above_toolbar_, std::max(height, 0)) == room_above_toolbar_) return;
  ApplyLayoutInsets();
}

// With a top bar of 40, a bottom bar of 60 and a badge of 24, the main window pads by 40 above and
// 84 below; a secondary one by 40 and 0. When toolbars are not avoided, the padding is zero and
// the video runs under them. Bar heights are read at the time of the call, so a bar that changes
// height later needs another call.
void InMeetingBaseView::ApplyLayoutInsets() {
  // Only the main window has a bottom bar.
  const int bottom = window_type_ == WindowType::kMain
                         ? Find(L"toolbarBottom")->GetHeight() + room_above_toolbar_
                         : 0;
  Find(L"layoutView")
      ->SetPadding(layout_avoids_toolbars_ ? hv::Insets{0, toolbar_top_->GetHeight(), 0, bottom}
                                           : hv::Insets{});
}

void InMeetingBaseView::ShowCooperationToolBar(bool show, int margin_bottom) {
  if (std::exchange(cooperation_toolbar_visible_, show) == show) return;
  ORVANE_LOG(Trace) << "should_open_cooperation = " << show;
  WindowDragManager& drag_manager = WindowDragManager::GetInstance();
  // The order differs between the branches because the toolbar's handle is needed in both. To
  // show, the page opens first and then yields the handle; to hide, the handle is fetched before
  // the page closes and takes the window with it.
  if (show) {
    CallPage(contract::page::kCooperation, contract::command::kShow,
             Variant::Object({{meeting_window::kCooperationParent, Find(L"rootView").Get()},
                              {meeting_window::kMarginBottom, margin_bottom}}));
    drag_manager.AddSubWindow(this, GetCooperationToolBarHandle());
  } else {
    drag_manager.RemoveSubWindow(this, GetCooperationToolBarHandle());
    CallPage(contract::page::kCooperation, contract::command::kClose);
  }
}

// ---- Messages -----------------------------------------------------------------------------------

void InMeetingBaseView::OnWindowMessage(hv::Message& message) {
  switch (message.id) {
    case MessageId::kPointerMove:
      return OnMouseMove(message.point);
    case MessageId::kPointerEnter:
      return OnMouseEnter(message.point);
    case MessageId::kPointerLeave:
      return OnMouseLeave();
    case MessageId::kKeyDown:
      return OnKeyDown(message);
    case MessageId::kWindowState:
      return OnSize(message);
    case MessageId::kCloseRequest:
      // Marked as handled so that the request does not close the window by itself; the subclass
      // decides in OnCloseRequest.
      message.handled = true;
      return OnCloseRequest();
    case MessageId::kWindowPosChanging:
      return OnPosChanging(*message.window_pos);
    case MessageId::kWindowPosChanged:
      return OnPosChanged();
    case MessageId::kDisplayChanged:
      return OnDisplayChange();
    case MessageId::kSystemCommand:
      // A double click on the caption can arrive as 0xF032, which the mask turns into 0xF030,
      // SC_MAXIMIZE. Without it the comparisons in OnSysCommand would fail.
      return OnSysCommand(message.code & kSystemCommandMask);
    case MessageId::kHotKey:
      return OnHotKey();
    case MessageId::kWindowShowing:
      ORVANE_LOG(Trace) << "show = " << message.shown;
      return;
    default:
      return;
  }
}

// The system's own maximising would pass by CanMaximize and the model.
void InMeetingBaseView::OnWindowPreMessage(hv::Message& message) {
  if (message.id != MessageId::kCaptionDoubleClick) return;
  message.handled = true;
  HandleMaximize(!is_maximized_);
}

void InMeetingBaseView::OnToolbarMessage(hv::Message& message) {
  if (message.id != MessageId::kPointerMove && message.id != MessageId::kPointerEnter) return;
  // Unlike OnMouseMove, this does not check that the pointer has really moved; the argument tells
  // the model that it is over the toolbar.
  SendWindowAction(Action::kPointerActive, Variant::Object({{meeting_window::kOnToolbar, true}}));
}

void InMeetingBaseView::OnMouseMove(POINT cursor) {
  // The exchange hands over the old position while storing the new one, so a move message at an
  // unchanged position is no activity. The position is stored during annotation too, so that old
  // movement is not counted once annotation ends.
  const bool moved = in_meeting::HasPointerMoved(std::exchange(last_cursor_pos_, cursor), cursor);
  const bool is_annotating = cooperation_toolbar_visible_ && window_type_ == WindowType::kSecondary;
  if (moved && !is_annotating) SendWindowAction(Action::kPointerActive);
}

// An element that appears under a resting pointer is entered too, which is no activity: nor is
// each element that comes under the pointer after it has come to rest.
void InMeetingBaseView::OnMouseEnter(POINT cursor) {
  if (!in_meeting::HasPointerMoved(last_cursor_pos_, cursor)) return;
  last_cursor_pos_ = cursor;
  SendWindowAction(Action::kPointerActive);
}

void InMeetingBaseView::OnMouseLeave() {
  // The window's rectangle and the cursor are compared in device pixels, so scaling must be off
  // for the whole check.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT body =
      hv::Deflate(in_meeting_wnd_->GetScreenRect(), in_meeting_wnd_->GetBorderInsets());
  const POINT cursor = hv::CursorPosition();
  // A leave message alone proves little, as the pointer may have gone onto something that lies
  // over the window. Only a position outside the body counts, and the border is not part of the
  // body.
  if (!PtInRect(&body, cursor)) SendWindowAction(Action::kPointerLeft);
}

void InMeetingBaseView::OnKeyDown(const hv::Message& message) {
  if (message.key != VK_ESCAPE) return;
  // One press undoes one state, full screen first: a window that was maximised before it went full
  // screen needs two presses to get back to normal size.
  if (is_full_screen_) return HandleFullScreen(false);
  if (is_maximized_) HandleMaximize(false);
}

// ---- Full screen, maximising and minimising -----------------------------------------------------

void InMeetingBaseView::HandleFullScreen(bool full) {
  ORVANE_LOG(Trace) << "full_screen = " << full;
  if (is_full_screen_ == full) {
    ORVANE_LOG(Notice) << "already full screen";
    return;
  }
  // Checked before any state changes, so that without a native window the flag, the title and the
  // model all stay as they were.
  if (!GetNativeWindow()) return;

  // Set before the window changes, because OnSize reads it. On entering, the full screen size then
  // leaves is_maximized_ alone; on leaving, OnSize may again record the state that the window
  // returns to.
  is_full_screen_ = full;
  Find(L"titleView")->SetHidden(full);
  PlaceScreenZoomStatusBar(full);
  if (full) {
    // The hooks lie outside the change: this one runs before the window grows, and
    // OnExitFullScreen after it has shrunk back, so a subclass meets the window out of full screen
    // both times.
    OnEnterFullScreen();
    in_meeting_wnd_->SetFullScreen(true);
    ShowToastText(ZRLoadString(L"IDS_FULLSCREEN_TOAST"));
    EnableTopmostWindows();
  } else {
    in_meeting_wnd_->SetFullScreen(false);
    DisableTopmostWindows();
    OnExitFullScreen();
  }
  // The model and the children are told last, when window and flag already agree.
  SendWindowAction(full ? Action::kFullScreenEntered : Action::kFullScreenLeft);
  SendViewEventTo(layout_view_.get(), in_meeting_event::Layout::kFullScreen, full);
  SendViewEventTo(status_bar_view_.get(), in_meeting_event::StatusBar::kFullScreen, full);
}

// is_maximized_ is not set here; OnSize takes it from the state that the window reports.
// CanMaximize is asked for restoring as well, so a subclass that refuses blocks both directions.
void InMeetingBaseView::HandleMaximize(bool maximize) {
  ORVANE_LOG(Trace) << "maximize = " << maximize;
  if (is_maximized_ == maximize) {
    ORVANE_LOG(Notice) << "already maiximized";
    return;
  }
  if (!CanMaximize()) {
    ORVANE_LOG(Notice) << "not allow maiximize";
    return;
  }
  if (GetNativeWindow()) maximize ? in_meeting_wnd_->Maximize() : in_meeting_wnd_->Restore();
  SendWindowAction(maximize ? Action::kMaximize : Action::kRestore);
}

// The bar's own maximising would pass by CanMaximize and the model.
void InMeetingBaseView::TakeOverMaximize(IZRData* command, bool maximize) {
  command->SetBool(hv::event::kCancelCommand, true);
  HandleMaximize(maximize);
}

// The bar minimises the window itself.
void InMeetingBaseView::OnMinimizeBtnClicked() {
  ORVANE_LOG(Trace);
  // Unlike maximise and close, the command is not cancelled, so the model only needs to be told.
  SendWindowAction(Action::kMinimize);
}

void InMeetingBaseView::OnSysCommand(UINT command) {
  if (command != SC_MAXIMIZE && command != SC_RESTORE) return;
  // Restoring a minimised window leaves the flag alone: one that was maximised comes back
  // maximised and the flag is still true. Restoring one that is not minimised clears it.
  const bool minimized = in_meeting_wnd_->GetWindowState() == hv::WindowState::kMinimized;
  const bool maximize = command == SC_MAXIMIZE;
  ORVANE_LOG(Trace) << "minimized = " << minimized << " is_maximized_ = " << is_maximized_
                    << (maximize ? " do maximize" : " do restore");
  // From the task bar the window returns to the state that it had.
  if (maximize || !minimized) is_maximized_ = maximize;
}

void InMeetingBaseView::OnSize(const hv::Message& message) {
  // Minimising keeps both the flag and the button's look, so the earlier state is still known when
  // the window returns.
  if (message.window_state == hv::WindowState::kMinimized) return;
  const bool maximized = message.window_state == hv::WindowState::kMaximized;
  // Snapping to the screen's edge, and dragging away from it, come without a system command.
  if (!is_full_screen_) is_maximized_ = maximized;
  if (maximized) {
    // The button follows the reported state even in full screen, where the flag does not.
    sys_button_->SetMaximizedLook();
    ORVANE_LOG(Trace) << "is_primary_monitor = "
                      << hv::helper::IsWindowOnPrimaryMonitor(in_meeting_wnd_)
                      << " maximize: " << message.size.cx << " x " << message.size.cy;
  } else {
    sys_button_->SetNormalLook();
    ORVANE_LOG(Trace) << "restore: " << message.size.cx << " x " << message.size.cy;
  }
}

// The window object itself must exist; only a missing native handle is logged and returned as
// null, which callers have to check.
HWND InMeetingBaseView::GetNativeWindow() const {
  const HWND hwnd = in_meeting_wnd_->GetHwnd();
  if (!hwnd) ORVANE_LOG(Error) << "failed to get hwnd for " << in_meeting_wnd_.Get();
  return hwnd;
}
