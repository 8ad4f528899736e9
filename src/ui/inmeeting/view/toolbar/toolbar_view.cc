#include "ui/inmeeting/view/toolbar/toolbar_view.h"

#include "contract/in_meeting.h"
#include "contract/interpretation.h"
#include "contract/leave_menu.h"
#include "contract/mic_button.h"
#include "contract/pages.h"
#include "contract/record.h"
#include "contract/screen_share_button.h"
#include "contract/video_connect_menu.h"
#include "pages/controller_manager.h"
#include "ui/common/screen_share_button_view.h"
#include "ui/document/document_controller.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/record/record_main_button_view.h"
#include "ui/inmeeting/view/record/record_status_top_bar_view.h"
#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "uikit/mic/mic_button_view.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

using contract::toolbar::Action;
using contract::toolbar::kEnabled;
using contract::toolbar::kHover;
using contract::toolbar::kOnBar;
using contract::toolbar::MenuType;
using contract::toolbar::Property;
using contract::toolbar::TipsType;
using hv::MessageId;

// A button whose click is an action and nothing else.
struct ActionButton {
  std::wstring_view name;
  Action action;
};

constexpr ActionButton kBottomButtons[] = {
    {L"micButton", Action::kToggleMic},      {L"cameraButton", Action::kToggleCamera},
    {L"inviteButton", Action::kInvite},      {L"chatButton", Action::kChat},
    {L"documentButton", Action::kDocuments}, {L"meetingLiveButton", Action::kLive},
    {L"settingButton", Action::kSettings},
};

constexpr ActionButton kTopButtons[] = {
    {L"micButtonTop", Action::kToggleMic},
    {L"cameraButtonTop", Action::kToggleCamera},
    {L"shareRestartButtonTop", Action::kShareAnew},
    {L"annotationButtonTop", Action::kAnnotate},
};

}  // namespace

void ToolbarView::SetOwnedCallback(std::function<void(bool)> callback) {
  status_.set_bubble_hover_callback(std::move(callback));
}

void ToolbarView::NotifyMouseEnter() { SendAction(Action::kPointerEnteredTopBar); }

void ToolbarView::NotifyMouseLeave() { SendAction(Action::kPointerLeftTopBar); }

// ---- Life ---------------------------------------------------------------------------------------

hv::Ref<IHVFrame> ToolbarView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  bar_.host = parent_frame();
  AdoptFrame(FindChildFrame(bar_.host, L"toolbarBottom"));
  badges_.Build();

  interpretation_icon_ =
      MakeChild<SimultaneousIconView>(contract::interpretation::kIconModelId, bar_.host);

  record_indicator_ =
      MakeChild<RecordStatusTopBarView>(contract::record_status::kModelId, bar_.top);
  record_button_ = MakeChild<RecordMainButtonView>(contract::record_button::kModelId, bar_.host);

  return root_frame();
}

void ToolbarView::OnActivate() {
  mic_button_.Reset();
  mic_button_ =
      MakeChild<MicButtonView>(contract::mic_button::kModelId, bar_.host, mic_params_, bar_.top);
  // That view has just given its button a size.
  buttons_.ApplyButtonAutoWidth();
  share_button_ =
      MakeChild<ScreenShareButtonView>(contract::screen_share_button::kModelId, bar_.host);

  BindActionButtons();
  BindButtonsOfBothBars(bar_.host, MenuType::kBottom);
  BindButtonsOfBothBars(bar_.top, MenuType::kTop);
  BindOtherButtons();
  WatchPointerAndLayout();
}

void ToolbarView::OnDeactivate() {
  if (view_model()) view_model()->Stop();
  CallPage(contract::page::kLeaveMenu, contract::command::kClose);
  tips_.DropBubbles();
  status_.CloseNetworkBubble();
  menus_.Clear();
  more_menu_.Clear();
  badges_.Clear();
  sharing_.OnSharePicker(Variant::Object({{kEnabled, false}}));
  mic_button_.Reset();
  share_button_.Reset();
  record_indicator_.Reset();
  record_button_.Reset();
  DocumentController::GetInstance().CloseAllViews();
}

void ToolbarView::OnDispose() { interpretation_icon_.Reset(); }

// ---- Properties ---------------------------------------------------------------------------------

template <typename Part>
void ToolbarView::Route(Model* model, Property property, Part& part,
                        void (Part::*handler)(const Variant&)) {
  Subscribe(model, property, [&part, handler](const Variant& value) { (part.*handler)(value); });
}

void ToolbarView::SubscribeProperties(Model* model) {
  SubscribeButtons(model);
  SubscribeSharing(model);
  SubscribeTips(model);
  SubscribeMenus(model);
  Subscribe(model, Property::kStay,
            [this] { SendViewEvent(in_meeting_event::Window::kKeepApplication); });
  Subscribe(model, Property::kCloseWindow, [this](const Variant& close) {
    if (close.AsBool()) SendViewEvent(in_meeting_event::Window::kClose, close);
  });
}

void ToolbarView::SubscribeButtons(Model* model) {
  Subscribe(model, Property::kMicParams, [this](const Variant& params) { mic_params_ = params; });
  Subscribe(model, Property::kShownButtons, [this](const Variant& list) {
    buttons_.OnShownButtons(list);
    tips_.RepositionBubbleTips();
  });
  Subscribe(model, Property::kDocuments,
            [](const Variant& arg) { DocumentController::GetInstance().OpenList(nullptr, arg); });
  Subscribe(model, Property::kDocumentsText, [this](const Variant& text) {
    bar_.Button(L"documentButton")->SetText(text.AsWStr());
    more_menu_.SetDocumentsText(text.AsWStr());
  });
  Route(model, Property::kEnabledButtons, buttons_, &ToolbarButtons::OnEnabledButtons);
  Route(model, Property::kCamera, buttons_, &ToolbarButtons::OnCamera);
  Route(model, Property::kMembersText, buttons_, &ToolbarButtons::OnMembersText);
  Route(model, Property::kLocked, buttons_, &ToolbarButtons::OnLocked);
  Route(model, Property::kLeaveText, buttons_, &ToolbarButtons::OnLeaveText);
  Route(model, Property::kInvite, buttons_, &ToolbarButtons::OnInvite);
  Route(model, Property::kLive, buttons_, &ToolbarButtons::OnLive);
  Route(model, Property::kInterpretationShown, buttons_, &ToolbarButtons::OnInterpretationShown);
  Route(model, Property::kRecordArrow, buttons_, &ToolbarButtons::OnRecordArrow);
  Route(model, Property::kNewFeatureDot, buttons_, &ToolbarButtons::OnNewFeatureDot);
  Route(model, Property::kNewImage, buttons_, &ToolbarButtons::OnNewImage);
  Route(model, Property::kLimitFreeBadge, buttons_, &ToolbarButtons::OnLimitFreeBadge);
  Route(model, Property::kUnreadMessages, badges_, &ToolbarBadges::OnUnreadMessages);
  Route(model, Property::kMemberBadge, badges_, &ToolbarBadges::OnMemberBadge);
}

void ToolbarView::SubscribeSharing(Model* model) {
  Subscribe(model, Property::kSharing, &ToolbarView::OnSharingChanged);
  Route(model, Property::kTopBarTitle, sharing_, &ToolbarSharing::OnTopBarTitle);
  Route(model, Property::kSharePicker, sharing_, &ToolbarSharing::OnSharePicker);
  Route(model, Property::kShareRect, sharing_, &ToolbarSharing::OnShareRect);
  Route(model, Property::kSharePause, sharing_, &ToolbarSharing::OnSharePause);
  Route(model, Property::kShareAvailable, sharing_, &ToolbarSharing::OnShareAvailable);
  Route(model, Property::kShareArrow, sharing_, &ToolbarSharing::OnShareArrow);
  Route(model, Property::kShareArrowTop, sharing_, &ToolbarSharing::OnShareArrowTop);
  Route(model, Property::kAnnotation, sharing_, &ToolbarSharing::OnAnnotation);
  Route(model, Property::kAnnotationShown, sharing_, &ToolbarSharing::OnAnnotationShown);
  Route(model, Property::kWhiteboard, sharing_, &ToolbarSharing::OnWhiteboard);
  Route(model, Property::kWhiteboardToolbar, sharing_, &ToolbarSharing::OnWhiteboardToolbar);
  Route(model, Property::kCooperation, sharing_, &ToolbarSharing::OnShowCooperationSettingMenu);
  Route(model, Property::kNetworkState, status_, &TopBarStatus::OnNetworkStateChanged);
  Route(model, Property::kNetworkDetails, status_, &TopBarStatus::OnNetworkDetailChanged);
  Route(model, Property::kSmallBar, status_, &TopBarStatus::OnSmallTopBarChanged);
}

void ToolbarView::SubscribeTips(Model* model) {
  Route(model, Property::kPrompt, tips_, &ToolbarTips::OnMsgPrompt);
  Route(model, Property::kDismissPrompt, tips_, &ToolbarTips::OnMsgPromptDismiss);
  Route(model, Property::kMicHint, tips_, &ToolbarTips::OnMicHint);
  Route(model, Property::kMicTips, tips_, &ToolbarTips::OnMicTips);
  Route(model, Property::kAudioMenuTips, tips_, &ToolbarTips::OnAudioMenuTips);
  Route(model, Property::kCooperationTips, tips_, &ToolbarTips::OnCooperationTips);
  Route(model, Property::kMoreFeatureTips, tips_, &ToolbarTips::OnMoreFeatureTips);
  Route(model, Property::kMoreButtonTips, tips_, &ToolbarTips::ShowMoreButtonTips);
  Route(model, Property::kGuide, tips_, &ToolbarTips::ShowGuideDialog);
}

void ToolbarView::SubscribeMenus(Model* model) {
  Subscribe(model, Property::kMoreMenu,
            [this](const Variant& rows) { more_menu_.Open(MenuType::kBottom, rows); });
  Subscribe(model, Property::kMoreMenuTop,
            [this](const Variant& rows) { more_menu_.Open(MenuType::kTop, rows); });
  Subscribe(model, Property::kConditionChanged, [this] { more_menu_.OnConditionChanged(); });
  Subscribe(model, Property::kAudioSelect,
            [this](const Variant& request) { toolbar_menu::OpenAudioSelect(request, bar_.host); });
}

void ToolbarView::OnSharingChanged(const Variant& sharing) {
  bar_.sharing = sharing.AsBool();
  if (bar_.sharing) return CallPage(contract::page::kShareTracker, contract::command::kShow);
  ResumeTopmostWindows();
  tips_.CloseBubbleTipsOfType(TipsType::kMembers);
  CallPage(contract::page::kShareTracker, contract::command::kClose);
}

// ---- Clicks -------------------------------------------------------------------------------------

void ToolbarView::BindActionButtons() {
  for (const ActionButton& button : kBottomButtons) {
    OnClick(bar_.Button(button.name), [this, button] { SendAction(button.action); });
  }
  for (const ActionButton& button : kTopButtons) {
    OnClick(bar_.TopButton(button.name), [this, button] { SendAction(button.action); });
  }
}

void ToolbarView::BindButtonsOfBothBars(const hv::Ref<IHVFrame>& frame, MenuType type) {
  const auto button = [&](std::wstring name) {
    return FindChildButton(frame, type == MenuType::kTop ? name + L"Top" : name);
  };
  OnClick(button(L"memberButton"), &ToolbarView::OnMembersClicked);
  OnClick(button(L"moreButton"), [this, type] { more_menu_.Request(type); });
  OnClick(button(L"audioMoreBtn"), [this, type] { menus_.OpenAudioMenu(type); });
  OnClick(button(L"videoMoreBtn"), [this, type] { menus_.OpenVideoMenu(type); });
  OnClick(button(L"shareMoreBtn"), [this, type] { menus_.OpenShareMoreMenu(type); });
  OnClick(button(L"safetyButton"), [this, type] { menus_.OpenSafetyMenu(type); });
}

void ToolbarView::BindOtherButtons() {
  OnClick(bar_.Button(L"leaveButton"), &ToolbarView::OnLeaveClicked);
  OnClick(bar_.Button(L"screenButton"), [this] { sharing_.Start(); });
  OnClick(bar_.Button(L"recordMoreBtn"), [this] { menus_.OpenRecordMenu(); });
  OnClick(bar_.Button(L"sendEmojiButton"), [this] { menus_.OpenEmojiPicker(); });
  OnClick(bar_.Button(L"simButton"), &ToolbarView::OnInterpretationClicked);
  OnClick(bar_.TopButton(L"sharePauseButtonTop"), [this] { sharing_.TogglePause(); });
  OnClick(bar_.TopButton(L"stopScreenShareButton"), [this] { sharing_.Stop(); });
  OnClick(bar_.TopButton(L"shareCooperateBtnTop"), [this] { menus_.OpenCooperationMenu(); });
}

void ToolbarView::WatchPointerAndLayout() {
  const hv::Ref<IHVFrame> network_icon = FindChildFrame(bar_.top, L"networkQualityIcon");
  On(network_icon, hv::event::kPointerEnter, [this] { status_.OnNetworkIconHover(true); });
  On(network_icon, hv::event::kPointerLeave, [this] { status_.OnNetworkIconHover(false); });

  messages_.AddListener(root_frame(), [this](hv::Message& message) {
    if (message.id != MessageId::kPointerMove && message.id != MessageId::kPointerEnter) return;
    SendAction(Action::kPointerActive, Variant::Object({{kOnBar, true}}));
  });

  const auto follow = [this] { tips_.RepositionBubbleTips(); };
  messages_.AddMessageHandler(Find(L"toolBar"), MessageId::kSizeChanged, follow);
  messages_.AddMessageHandler(window(), MessageId::kPositionChanged, follow);
}

void ToolbarView::OnMembersClicked() {
  SendViewEvent(in_meeting_event::Window::kShowMembers);
  SendAction(Action::kMembers);
}

// The model may answer with the leave menu, whose place is over the button.
void ToolbarView::OnLeaveClicked() {
  const RECT button = bar_.Button(L"leaveButton")->GetScreenRect();
  SendAction(Action::kLeave, Variant::Object({{contract::leave_menu::kPointX, button.left},
                                              {contract::leave_menu::kPointY, button.top}}));
}

void ToolbarView::OnInterpretationClicked() {
  if (interpretation_icon_ && interpretation_icon_->IsEnabled()) menus_.OpenSimultaneousMenu();
}

// ---- View events --------------------------------------------------------------------------------

bool ToolbarView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                              Variant* /*reply*/) {
  if (const auto from_window = event.As<in_meeting_event::Toolbar>()) {
    OnWindowEvent(*from_window, argument);
  } else if (const auto from_leave_menu = event.As<contract::leave_menu::Event>()) {
    OnLeaveMenuEvent(*from_leave_menu);
  } else if (const auto from_child = event.As<ToolbarEvent>()) {
    OnChildEvent(*from_child);
  } else if (event.As<contract::video_connect_menu::MenuEvent>()) {
    menus_.OnMenuEvent(event);
  } else {
    return false;
  }
  return true;
}

void ToolbarView::OnWindowEvent(in_meeting_event::Toolbar event, const Variant& argument) {
  switch (event) {
    case in_meeting_event::Toolbar::kMeetingEntered:
      return OnMeetingEntered();
    case in_meeting_event::Toolbar::kBottomHidden:
      return tips_.SetBottomHidden(argument.AsBool());
  }
}

// The window brings its bars back for the menu, as for a badge.
void ToolbarView::OnLeaveMenuEvent(contract::leave_menu::Event event) {
  switch (event) {
    case contract::leave_menu::Event::kLeave:
      return SendAction(Action::kLeaveAtOnce, Variant::Object());
    case contract::leave_menu::Event::kEndForAll:
      return SendAction(Action::kEndMeeting, Variant::Object());
    case contract::leave_menu::Event::kShown:
      SendViewEvent(in_meeting_event::Window::kLeaveMenuShown);
      return;
    case contract::leave_menu::Event::kClosed:  // The bars stay as they are.
      return;
  }
}

void ToolbarView::OnChildEvent(ToolbarEvent event) {
  switch (event) {
    case ToolbarEvent::kToggleMic:
      return SendAction(Action::kToggleMic);
    case ToolbarEvent::kToggleCamera:
      return SendAction(Action::kToggleCamera);
    case ToolbarEvent::kInterpretationEntered:
    case ToolbarEvent::kInterpretationLeft:
      return ReportInterpretationHover(event == ToolbarEvent::kInterpretationEntered);
    default:
      return menus_.OnMenuEvent(event);
  }
}

void ToolbarView::OnMeetingEntered() {
  if (!params().Has(contract::in_meeting::kAudio) || !params().Has(contract::in_meeting::kVideo)) {
    return;
  }
  SendAction(Action::kToggleMic);
  SendAction(Action::kToggleCamera);
}

void ToolbarView::ReportInterpretationHover(bool inside) {
  const Variant hover = Variant::Object({{kHover, inside}});
  ORVANE_LOG(Trace) << "kActionSimulBeforeStartTip: " << hover;
  SendAction(Action::kInterpretationHover, hover);
}
