/*
 * Runs the main meeting window from joining to leaving. Show stores the params in join_flow_ and
 * sends the join request, and the model answers through OnStateEntered, which switches between
 * prompts, waiting room and meeting. Children report through OnViewEvent. Leaving goes through the
 * toolbar, and the window closes when kClose comes back as a property or a child event. While the
 * screen is shared, share_mode_ takes over much of the window's work, so many methods test
 * meeting_mode_ first. OnDeactivate and OnDispose take the surrounding views down before the
 * window itself.
 */
#include "ui/inmeeting/in_meeting_view.h"

#include "basalt/i18n.h"
#include "contract/floating.h"
#include "contract/status_bar.h"
#include "pages/controller_manager.h"
#include "ui/document/document_controller.h"
#include "ui/inmeeting/floating/float_speaking_wnd.h"
#include "ui/inmeeting/im/dock_wnd_view.h"
#include "ui/inmeeting/im/emoji_float_wnd_view.h"
#include "ui/inmeeting/in_meeting_secondary_view.h"
#include "ui/inmeeting/join_params.h"
#include "ui/inmeeting/other_pages.h"
#include "ui/inmeeting/tips/alert_notice.h"
#include "ui/inmeeting/tips/waiting_room_notify_view.h"
#include "ui/inmeeting/view/handsup/handsup_tips_view.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_view.h"
#include "ui/inmeeting/view/video/presenter_layout_view.h"
#include "ui/inmeeting/window_geometry.h"
#include "ui/waitingroom/in_waitingroom_view.h"
#include "ui/webview/simple_webview_factory.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

namespace command = contract::command;
namespace meeting_window = contract::meeting_window;
namespace page = contract::page;
namespace toolbar = contract::toolbar;
using contract::in_meeting::Action;
using contract::in_meeting::PromptField;
using contract::in_meeting::Property;
using contract::in_meeting::State;

// The pages of "rootStackPannel".
constexpr int kMeetingPage = 0;
// These indexes must match the order of the pages in the window's markup, since SelectPage goes by
// number.
constexpr int kWaitingRoomPage = 1;

// Shifts the secondary window right and down from the main one: a main window at 100, 50 opens it
// at 140, 90.
constexpr int kSecondaryWindowOffset = 40;

}  // namespace

InMeetingView::InMeetingView(std::string pmi_code)
    : ViewOf(contract::WindowType::kMain), pmi_code_(std::move(pmi_code)) {
  ORVANE_LOG(Trace) << "New InMeeting view, address: " << this;
  meeting_mode_ = Mode::kNormal;
  // Done here and once more at the end of Show, after the window has been shown and the join
  // started.
  in_meeting::PutAwayMainPages();
}

InMeetingView::~InMeetingView() {
  ORVANE_LOG(Trace) << "Destroy InMeeting view, address: " << this;
  if (in_meeting_wnd_) ORVANE_LOG(Error) << "in_meeting_wnd_ is not nullptr.";
  // Covers a view that is destroyed without an earlier Dispose, the case that the error above
  // reports. Virtual calls made from here still reach this class's overrides, which would no
  // longer be so in a base destructor.
  Dispose();
}

// ---- Life ---------------------------------------------------------------------------------------

void InMeetingView::SubscribeProperties(Model* model) {
  InMeetingBaseView::SubscribeProperties(model);
  SubscribeWindow(model, meeting_window::Property::kMode, &InMeetingView::OnMeetingModeChanged);
  SubscribeWindow(model, meeting_window::Property::kToolbarsHidden,
                  &InMeetingView::OnToolbarsHidden);
  Subscribe(model, Property::kAlertNotice, &InMeetingView::OnAlertNotice);
  Subscribe(model, Property::kRestoreAfterSharing, [this] { share_mode_.RestoreNormalLayout(); });
  Subscribe(model, Property::kMaximizeAllowed, &InMeetingView::OnInMeetMaxButtonShow);
  Subscribe(model, Property::kSecondaryWindow, &InMeetingView::OnShowSecondaryView);
  Subscribe(model, Property::kCloseApplication, &InMeetingView::OnCloseApplication);
  Subscribe(model, Property::kClose, &InMeetingView::OnDisposeInMeetingView);
  Subscribe(model, Property::kQualityText,
            [this](const Variant& text) { quality_tips_.SetText(text.AsWStr()); });
  Subscribe(model, Property::kMeetingConflict, &InMeetingView::OnProcessMeetingMutex);
  Subscribe(model, Property::kWaitingTips, [this](const Variant& tips) {
    Find(L"waitingTips")->SetHidden(!tips.GetBool(contract::in_meeting::kShow));
  });
  // join_flow_ takes the model by reference, so a null model has to be stopped here, while the
  // calls above pass the pointer on as it is.
  if (model) join_flow_.SubscribeProperties(*model);
}

hv::Ref<IHVFrame> InMeetingView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  ORVANE_LOG(Trace) << this;
  if (!CreateMeetingWindow(L"platformxtml:InMeetingWnd.xml|InMeetingWnd")) return nullptr;
  in_meeting_wnd_->AddHotKey(VK_F1);
  // Has to come before children_.Build, which passes the share window on to the toolbar and its
  // badges.
  share_mode_.CreateShareToolbar([this] { OnHotKey(); });
  children_.Build(*this, share_mode_.window(), params);
  if (children_.toolbar) {
    children_.toolbar->SetOwnedCallback([this](bool inside) { ReportPointerOnToolbar(inside); });
  }
  join_flow_.set_params(params);
  // The toolbar stays disabled while the user is still joining or waiting. OnMeetingEntered
  // enables it.
  Find(L"toolBar")->SetEnabled(false);
  ReserveRoomForFloatingButtons();
  return in_meeting_wnd_;
}

void InMeetingView::OnFrameCreated(IHVFrame* root) {
  InMeetingBaseView::OnFrameCreated(root);
  CreateTopStatusBar();
}

void InMeetingView::OnActivate() {
  ORVANE_LOG(Trace) << "OnActivate, address: " << this;
  // The watch calls back into this object, so OnDeactivate resets it. It starts before the two
  // actions below, so a lock that happens meanwhile is not missed.
  desktop_watch_.emplace([this](bool locked) { HandleLockScreen(locked); });
  SendAction(Action::kActivating);
  SendAction(Action::kActivated);
}

void InMeetingView::OnDeactivate() {
  ORVANE_LOG(Trace) << "OnDeactivate, address: " << this;
  // The model is stopped first, ahead of the views and helpers that are taken down below.
  if (view_model()) view_model()->Stop();
  desktop_watch_.reset();
  share_mode_.Close();
  children_.Dispose();
  join_flow_.Dispose();
  quality_tips_.HideQualityTips();
  // Web pages and documents are held by application-wide singletons, not by children_, so they
  // would stay open after the meeting if they were not closed here.
  SimpleWebviewFactory::GetInstance().CloseAllViews();
  DocumentController::GetInstance().CloseAllViews();
}

void InMeetingView::OnDispose() {
  // Both windows were made with in_meeting_wnd_ as their host, so they go before the base class
  // disposes of the main window.
  secondary_window_.Reset();
  DestroyFloatSpeakingWnd();
  InMeetingBaseView::OnDispose();
}

bool InMeetingView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                                Variant* /*reply*/) {
  // The type of the event picks the handler. An event that is neither a window event nor a prompt
  // event returns false and counts as unhandled.
  if (const auto from_child = event.As<in_meeting_event::Window>()) {
    // Known by its kind, since its first report may come while it is built.
    OnChildEvent(*from_child, argument);
  } else if (const auto from_prompt = event.As<JoinPromptView::Event>()) {
    OnPromptEvent(*from_prompt, argument);
  } else {
    return false;
  }
  return true;
}

void InMeetingView::OnChildEvent(in_meeting_event::Window event, const Variant& argument) {
  using Event = in_meeting_event::Window;
  if (event != Event::kTime) {
    ORVANE_LOG(Trace) << "[Receive view event] The type of the event that will be handled is "
                      << static_cast<int>(event);
  }
  switch (event) {
    case Event::kLeave:
      children_.SendToolbarAction(toolbar::Action::kLeave);
      break;
    case Event::kShowMembers:
      ORVANE_LOG(Trace) << "[UI Click] ";
      CallPage(page::kMembers, command::kShow);
      break;
    case Event::kClose:
      OnDisposeInMeetingView(argument);
      break;
    case Event::kKeepApplication:
      // Takes back what OnCloseApplication set. Otherwise a later, ordinary leave would close the
      // application as well.
      closes_application_ = false;
      break;
    case Event::kLeaveMenuShown:
    case Event::kBadgeShown:
      BringToolbarsBack();
      break;
    case Event::kBadgeGone:
      break;
    case Event::kTitle:
      Find<IHVStatic>(L"meetingTitle")->SetText(argument.AsWStr());
      // The title is kept in two places, the window and the share toolbar, so that both show the
      // same text whichever is in use.
      share_mode_.SetTitle(argument.AsWStr());
      break;
    case Event::kToggleFullScreen:
      HandleFullScreen(!is_full_screen());
      break;
    case Event::kTimeToolTip:
      share_mode_.SetTimeToolTip(argument.AsWStr());
      break;
    case Event::kTime:
      share_mode_.SetTime(argument.GetWStr(contract::status_bar::kTime),
                          argument.GetBool(contract::status_bar::kVisible));
      break;
  }
}

void InMeetingView::OnPromptEvent(JoinPromptView::Event event, const Variant& argument) {
  ORVANE_LOG(Trace) << "[Receive view event] From a prompt: " << static_cast<int>(event);
  switch (event) {
    case JoinPromptView::Event::kAnswered:
      return join_flow_.OnPromptAnswered(argument);
    case JoinPromptView::Event::kPasswordChanged:
      return join_flow_.OnPromptTextChanged(PromptField::kPassword, argument);
    case JoinPromptView::Event::kNicknameChanged:
      return join_flow_.OnPromptTextChanged(PromptField::kNickname, argument);
  }
}

// ---- Joining ------------------------------------------------------------------------------------

void InMeetingView::Show(bool show, Variant params) {
  ORVANE_LOG(Trace) << "show: " << show << ", address: " << this;
  ShowWnd(show, std::move(params));
  // Depends on ShowWnd having run, because the join request is made from the params that ShowWnd
  // stores in join_flow_.
  DoJoinMeeting();
  in_meeting::PutAwayMainPages();
}

void InMeetingView::ShowWnd(bool show, Variant params) {
  if (params.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  // The view can count as shown while its window stays hidden, as the calculation of `visible`
  // below allows.
  SetViewShown(show);
  if (show) {
    in_meeting::ClosePremeetingPages();
    join_flow_.set_params(std::move(params));
  }
  // Computed after the new params are stored, since NeedsWindow reads them. A show request during
  // screen sharing therefore gives SW_HIDE, even if the params call for a window.
  const bool visible =
      show && in_meeting::NeedsWindow(join_flow_.params()) && meeting_mode_ != Mode::kScreenShare;
  in_meeting_wnd_->Show(visible ? SW_SHOW : SW_HIDE);
}

void InMeetingView::DoJoinMeeting() {
  const Variant& params = join_flow_.params();
  ORVANE_LOG(Trace) << this
                    << " DoJoinMeeting. from: " << params.GetStr(contract::param::kFromWhere);
  // For a meeting that is already joined no request is sent, and the window goes straight to its
  // in-meeting state. Otherwise MakeJoinRequest may return nothing, and then no action is sent
  // either.
  if (in_meeting::HasJoinedAlready(params)) return OnMeetingEntered();
  if (const auto request = in_meeting::MakeJoinRequest(params)) SendAction(Action::kJoin, *request);
}

void InMeetingView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  switch (state) {
    case State::kPromptAccepted:
      return join_flow_.ClosePrompts();
    case State::kJoinRefused:
    case State::kInputInvalid:
      return join_flow_.ShowPromptError(data.GetWStr(contract::in_meeting::kErrorMessage),
                                        data.GetBool(contract::in_meeting::kNicknameError));
    case State::kInMeeting:
      // Runs even if the user never waited. It then just hides a hidden view and selects the page
      // that is already in front.
      LeaveWaitingRoom();
      return OnMeetingEntered();
    case State::kInWaitingRoom:
      return EnterWaitingRoom();
  }
}

void InMeetingView::OnMeetingEntered() {
  // Can be reached from DoJoinMeeting and from the kInMeeting state. On a second pass
  // CreateFloatSpeakingWnd finds its window in place, logs that and keeps it.
  SendViewEventTo(children_.toolbar.get(), in_meeting_event::Toolbar::kMeetingEntered);
  Find(L"toolBar")->SetEnabled(true);
  CreateFloatSpeakingWnd(false);
}

void InMeetingView::EnterWaitingRoom() {
  // Without the waiting-room view the page is not switched, so the user does not end up on an
  // empty page.
  if (!children_.waiting_room) return;
  Find<IHVStackPanel>(L"rootStackPannel")->SelectPage(kWaitingRoomPage);
  // A personal meeting room has no start time.
  children_.waiting_room->ShowWaitingRoom(/*hides_start_time=*/!pmi_code_.empty());
  CallPage(page::kJoin, command::kClose);
  SimpleWebviewFactory::GetInstance().CloseAllViews();
  DocumentController::GetInstance().CloseAllViews();
  // Full screen is left first, and is_maximized() is asked afterwards. A window that returns from
  // full screen to its maximised state is thus brought back to normal size too.
  if (is_full_screen()) HandleFullScreen(false);
  if (is_maximized()) HandleMaximize(false);
}

void InMeetingView::LeaveWaitingRoom() {
  if (!children_.waiting_room) return;
  children_.waiting_room->HideWaitingRoom();
  Find<IHVStackPanel>(L"rootStackPannel")->SelectPage(kMeetingPage);
}

void InMeetingView::OnProcessMeetingMutex(const Variant& conflict) {
  ORVANE_LOG(Trace) << "[View model prop change] The prop changes to " << conflict;
  // False says that there is no conflict, and shows nothing.
  if (!conflict.AsBool()) return;
  ShowTitleToast(ZRLoadString(L"IDS_MEETING_CONFLICT_TITLE"),
                 ZRLoadString(L"IDS_MEETING_CONFLICT_CONTENT"));
  ORVANE_LOG(Failure) << "User logs in two devices which have the same device type";
}

// ---- Leaving ------------------------------------------------------------------------------------

void InMeetingView::OnCloseBtnClicked() { RequestLeave(toolbar::LeaveReason::kCloseButton); }

void InMeetingView::OnCloseRequest() { RequestLeave(toolbar::LeaveReason::kCloseRequest); }

// The window does not close itself here. The toolbar receives the wish to leave along with its
// reason, and the actual close arrives later through OnDisposeInMeetingView.
void InMeetingView::RequestLeave(toolbar::LeaveReason reason) {
  children_.SendToolbarAction(toolbar::Action::kLeave,
                              Variant::Object({{toolbar::kReason, reason}}));
}

void InMeetingView::OnCloseApplication() {
  // Remembered until the close comes back, when OnDisposeInMeetingView uses it to close the
  // loading page too. Screen sharing is switched off before the leave is requested.
  closes_application_ = true;
  children_.SendToolbarAction(
      toolbar::Action::kSetScreenShare,
      Variant::Object({{toolbar::kEnabled, false}, {toolbar::kFloating, false}}));
  children_.SendToolbarAction(toolbar::Action::kLeave);
}

void InMeetingView::OnDisposeInMeetingView(const Variant& close) {
  ORVANE_LOG(Trace) << "Prop: " << close << ", address: " << this;
  // Sent for either value. With false the method ends after this action and the window stays.
  SendAction(Action::kClosing);
  if (!close.AsBool()) return;
  ORVANE_LOG(Trace) << "Dispose in meeting view, address: " << this;
  // InMeetingController posts the close and drops the view on a later turn of the loop, so this
  // object still exists when closes_application_ is read below.
  CallPage(page::kInMeeting, command::kClose);
  if (closes_application_) CallPage(page::kLoading, command::kClose);
}

void InMeetingView::HandleLockScreen(bool locked) {
  children_.SendToolbarAction(toolbar::Action::kScreenLocked,
                              Variant::Object({{toolbar::kScreenIsLocked, locked}}));
  ORVANE_LOG(Trace) << "is_locked_screen_handle = [" << locked << "]";
}

// ---- Toolbars -----------------------------------------------------------------------------------

void InMeetingView::OnMeetingModeChanged(const Variant& mode) {
  // Keeps share mode from being entered or left again when SetMeetingMode returns false.
  if (!SetMeetingMode(mode.AsEnum<Mode>())) return;
  if (meeting_mode_ == Mode::kScreenShare) {
    share_mode_.EnterScreenShareMode();
  } else {
    share_mode_.ExitScreenShareMode();
  }
}

void InMeetingView::OnToolbarsHidden(const Variant& value) {
  const bool hidden = value.AsBool();
  // The share toolbar and the top bar are set before the early return below. BringToolbarsBack can
  // show them without touching the bottom bar, so the state of the bottom bar does not tell
  // whether they are up to date.
  share_mode_.SetSmall(hidden);
  toolbar_top_->SetHidden(hidden);

  const hv::Ref<IHVFrame> toolbar_bottom = Find(L"toolbarBottom");
  // Spares the layout and the toolbar a repeated event when the bottom bar is already in the
  // requested state.
  if (toolbar_bottom->IsHidden() == hidden) return;
  toolbar_bottom->SetHidden(hidden);
  SendViewEventTo(layout_view_.get(), in_meeting_event::Layout::kToolbarsHidden, hidden);
  SendViewEventTo(children_.toolbar.get(), in_meeting_event::Toolbar::kBottomHidden, hidden);
}

void InMeetingView::BringToolbarsBack() {
  // The layout is told in any mode, while the share toolbar and the top bar are brought back just
  // during screen sharing.
  SendViewEventTo(layout_view_.get(), in_meeting_event::Layout::kToolbarsHidden, false);
  if (meeting_mode_ != Mode::kScreenShare) return;
  share_mode_.SetSmall(false);
  toolbar_top_->SetHidden(false);
}

// The network bubble of the top bar counts as part of the bar.
void InMeetingView::ReportPointerOnToolbar(bool inside) {
  if (!inside) return SendWindowAction(WindowAction::kPointerLeft);
  SendWindowAction(WindowAction::kPointerActive,
                   Variant::Object({{meeting_window::kOnToolbar, true}}));
}

// The badge of raised hands and the chat's quick-reply bar float above the bottom toolbar, where
// they would cover the names at the foot of the tiles. The room is kept whether they show or not,
// so that no tile moves as they come and go.
void InMeetingView::ReserveRoomForFloatingButtons() {
  constexpr int kGap = 8;
  const hv::Ref<IHVFrame> badge = Find(L"handsupButton");
  const int toolbar = Find(L"toolbarBottom")->GetHeight();
  // Margin plus height gives the upper edge of the badge, measured from the bottom upwards. The
  // quick-reply bar is measured the same way, so the two can be compared.
  const int badge_top = badge->GetMargin().bottom + badge->GetHeight();
  const int bar_top = EmojiFloatWndView::kBarBottom + EmojiFloatWndView::kBarHeight;
  // The higher of the two decides, less the part that the toolbar covers anyway. With edges at 110
  // and 100 and a toolbar 60 high, the room is 110 - 60 + 8 = 58.
  ReserveRoomAboveToolbar(std::max(badge_top, bar_top) - toolbar + kGap);
}

void InMeetingView::OnCooperationToolBarVisible(const Variant& visible) {
  // The margin lifts the cooperation toolbar above the bottom toolbar. The secondary window passes
  // 0 here.
  ShowCooperationToolBar(visible.AsBool(), Find(L"toolbarBottom")->GetHeight());
}

// ---- The window ---------------------------------------------------------------------------------

void InMeetingView::BringToTop(bool activate) {
  // ShowWnd keeps the main window hidden during screen sharing, so share_mode_ decides what comes
  // to the front.
  if (meeting_mode_ == Mode::kScreenShare) return share_mode_.ComeBack();
  if (activate) {
    hv::helper::BringWindowToFront(in_meeting_wnd_);
  } else {
    in_meeting_wnd_->BringToTop();
  }
}

void InMeetingView::OnKeyDown(const hv::Message& message) {
  // F6 goes from the meeting to its notice, as it goes from pane to pane in Windows.
  if (message.key == VK_F6 && children_.waiting_member_notice &&
      children_.waiting_member_notice->TakeKeyboard()) {
    return;
  }
  // An F6 that the notice does not take ends up here like any other key. Outside normal mode the
  // base class gets no keys.
  if (meeting_mode_ == Mode::kNormal) InMeetingBaseView::OnKeyDown(message);
}

void InMeetingView::OnInMeetMaxButtonShow(const Variant& allowed) {
  maximize_allowed_ = allowed.AsBool();
  ORVANE_LOG(Trace) << "show max button: " << maximize_allowed_;
  hv::helper::SetChildEnabled(sys_button_, L"maximizebutton", maximize_allowed_);
  // The floating bullets are told as well, so that they follow the maximise button of the title
  // bar.
  if (children_.bullets) children_.bullets->SetMaxButtonShown(maximize_allowed_);
}

void InMeetingView::OnEnterFullScreen() {
  if (children_.dock) children_.dock->OnFullScreenChanged(true);
  // Full screen takes the title bar away, with its maximise button.
  if (children_.bullets) children_.bullets->SetMaxButtonShown(false);
  // A window of its own would fall behind the full screen.
  if (!float_speaking_wnd_) return;
  // Whether the window is a child is fixed when it is created, so changing it means making a new
  // one. The old one must go first, because CreateFloatSpeakingWnd refuses while one exists.
  DestroyFloatSpeakingWnd();
  CreateFloatSpeakingWnd(true);
}

void InMeetingView::OnExitFullScreen() {
  if (children_.dock) children_.dock->OnFullScreenChanged(false);
  if (children_.bullets) children_.bullets->SetMaxButtonShown(true);
  // Without a speaking window, for instance before the meeting has been entered, there is nothing
  // to convert back.
  if (!float_speaking_wnd_) return;
  DestroyFloatSpeakingWnd();
  CreateFloatSpeakingWnd(false);
}

void InMeetingView::OnDisplayChange() {
  ORVANE_LOG(Trace) << "meeting_mode_ = " << meeting_mode_ << " is_maximized_ = " << is_maximized();
  if (meeting_mode_ == Mode::kScreenShare) return share_mode_.OnDisplayChange();
  // Maximising again fits the window to the changed display. In screen sharing, share_mode_ has
  // already handled the change above.
  if (is_maximized()) in_meeting_wnd_->Maximize();
}

void InMeetingView::OnPosChanging(WINDOWPOS& pending) {
  // Full screen has its own bounds, so the correction is for a window that is maximised and
  // nothing more.
  if (!is_maximized() || is_full_screen()) return;
  const CDPIScaleIgnoreHelper device_pixels;
  // Corrects `pending` in place, before Windows applies the new position.
  in_meeting::KeepMaximizedOnMonitor(pending, in_meeting_wnd_->GetBorderInsets());
}

// ---- The windows around it ----------------------------------------------------------------------

AppBaseView::Variant InMeetingView::GetBigVideoFrameRect() const {
  const auto* const presenter = dynamic_cast<PresenterLayoutView*>(layout_view_.get());
  // The cast gives null for another layout and also when there is no layout. The caller then gets
  // an empty object, not a null Variant.
  return presenter ? presenter->GetBigVideoFrameRect() : Variant::Object();
}

// The share toolbar's callback leads here too. If the current status bar is not an
// InMeetingStatusView, nothing happens.
void InMeetingView::OnHotKey() {
  const auto* const status_bar = dynamic_cast<InMeetingStatusView*>(status_bar_view_.get());
  if (status_bar && status_bar->ShouldShowQualityTips()) quality_tips_.Toggle();
}

void InMeetingView::OnAlertNotice(const Variant& notice) {
  // The notice is created on first use and kept. Later notices replace its texts and anchor, while
  // the confirm callback is set just once.
  if (!alert_notify_) {
    alert_notify_ = std::make_shared<AlertNotice>();
    alert_notify_->Create(in_meeting_wnd_);
    alert_notify_->SetConfirmCallback([this] { SendAction(Action::kAlertNoticeConfirmed); });
  }
  alert_notify_->SetNotifyText(notice.GetStr(contract::in_meeting::kAlertTitle));
  alert_notify_->SetConfirmText(notice.GetStr(contract::in_meeting::kAlertButtonTitle));
  alert_notify_->SetAnchor(Find(L"rootView"));
  // During screen sharing the main window is hidden, so the notice goes on the monitor instead.
  alert_notify_->ShowNotify(/*on_monitor=*/meeting_mode_ == Mode::kScreenShare);
}

void InMeetingView::OnShowSecondaryView(const Variant& show) {
  // Null is rejected first, so that it is not taken for false, which would close the secondary
  // window.
  if (show.IsNull()) {
    ORVANE_LOG(Error) << "paramter is null";
    return;
  }
  ORVANE_LOG(Trace) << "should_show = " << show.AsBool();
  if (!show.AsBool()) {
    if (!secondary_window_) ORVANE_LOG(Error) << "secondary wnd doesn't exist";
    return secondary_window_.Reset();
  }
  // A repeated request to show keeps the existing window, where it is and as it is.
  if (secondary_window_) {
    ORVANE_LOG(Error) << "already exist secondary wnd " << secondary_window_.get();
    return;
  }
  const RECT rect = in_meeting_wnd_->GetScreenRect();
  secondary_window_ = MakeChild<InMeetingSecondaryView>(
      contract::secondary_window::kModelId, in_meeting_wnd_,
      Variant::Object({{contract::secondary_window::kLeft, rect.left + kSecondaryWindowOffset},
                       {contract::secondary_window::kTop, rect.top + kSecondaryWindowOffset}}));
}

void InMeetingView::CreateFloatSpeakingWnd(bool as_child) {
  // An existing window is left alone, even if `as_child` differs. Callers that want to change it
  // destroy it first.
  if (float_speaking_wnd_) {
    ORVANE_LOG(Failure) << "already created";
    return;
  }
  // Held before it is built, so that it is known when it first tells this view.
  MakeChild<FloatSpeakingWnd>(float_speaking_wnd_, contract::float_speaking::kModelId,
                              in_meeting_wnd_,
                              Variant::Object({{contract::float_speaking::kAsChild, as_child}}));
}

void InMeetingView::DestroyFloatSpeakingWnd() { float_speaking_wnd_.Reset(); }
