/*
 * Runs the join window: edits and clicks become actions for the model, and the model's properties
 * and states come back into the controls. A join starts in CheckCode; the kCodeAccepted state
 * stores the meeting item, and DoJoin sends it at once or, if a password is needed, after the
 * password dialog is confirmed. The kEnterMeeting states then hand that same item to the meeting
 * page. Regrouping an edited code drops the item, and without one DoJoin does nothing. The
 * drop-down of recent meetings is a child view, opened and closed by its button, by loss of
 * activation or by a pushed code.
 */
#include "ui/premeeting/join/join_meeting_view.h"

#include "basalt/i18n.h"
#include "contract/join_meeting.h"
#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "ui/premeeting/join/meeting_code_input.h"
#include "uikit/helper/edit_helper.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::join_meeting;
using framework::Variant;

namespace {

constexpr char kLogPrefix[] = "[Join meeting from join meeting view] ";

}  // namespace

const PageRoute<ViewController<JoinMeetingView, kModelId>> kRoute(contract::page::kJoin);

void JoinMeetingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kHistory, &JoinMeetingView::OnHistoryChanged);
  Subscribe(model, Property::kMeetingCode, &JoinMeetingView::OnMeetingCodePushed);
  Subscribe(model, Property::kSelectCode, &JoinMeetingView::OnSelectCode);
  Subscribe(model, Property::kHistoryButtonHidden, &JoinMeetingView::SetHistoryButtonHidden);
  Subscribe(model, Property::kLimits, &JoinMeetingView::OnLimitsChanged);
  Subscribe(model, Property::kPasswordDialog, &JoinMeetingView::OnPasswordDialogChanged);
  Subscribe(model, Property::kTitle, &JoinMeetingView::SetTitle);
  Subscribe(model, Property::kTopMost,
            [this](const Variant& top_most) { window()->SetTopMost(top_most.AsBool()); });
  // Only stored: the next OpenHistory passes it on, while an open list keeps the text it was made
  // with.
  Subscribe(model, Property::kHistoryClearText,
            [this](const Variant& text) { history_clear_text_ = text; });
}

hv::Ref<IHVFrame> JoinMeetingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:JoinWnd.xml|JoinWnd", host);
  code_edit_ = Find<IHVEdit>(L"MeetingCodeEdit");
  password_edit_ = Find<IHVEdit>(L"PasswordEdit");
  history_button_ = Find<IHVButton>(L"historyBtn");
  join_button_ = Find<IHVButton>(L"JoinBtn");
  camera_check_ = Find<IHVCheckButton>(L"CameraCheckBtn");
  mic_check_ = Find<IHVCheckButton>(L"MicCheckBtn");
  code_edit_->SetFocus();
  return root_frame();
}

void JoinMeetingView::OnActivate() {
  On(code_edit_, hv::event::kTextChanged, &JoinMeetingView::OnMeetingCodeChanged);
  On(password_edit_, hv::event::kTextChanged, &JoinMeetingView::OnInlinePasswordChanged);
  On(history_button_, hv::event::kToggled, &JoinMeetingView::OnHistoryButtonToggled);
  // Once the pointer has left the button, a later click there is a new one and must open the list.
  On(history_button_, hv::event::kPointerLeave, [this] { closed_by_history_button_ = false; });
  messages_.AddPreListener(history_button_, &JoinMeetingView::OnHistoryButtonPreMessage);
  On(camera_check_, hv::event::kCheckChanged, &JoinMeetingView::OnCameraCheckBtnStateChanged);
  On(mic_check_, hv::event::kCheckChanged, &JoinMeetingView::OnMicCheckBtnStateChanged);
  OnClick(join_button_, &JoinMeetingView::CheckCode);
  OnClick(L"ClearMeetingCodeBtn", [this] { hv::helper::ClearAndFocus(code_edit_); });
  OnClick(L"ClearPasswordBtn", [this] { hv::helper::ClearAndFocus(password_edit_); });
  OnClick(L"DisplayPasswordBtn",
          [this] { hv::helper::TogglePasswordShown(password_edit_, Find(L"DisplayPasswordBtn")); });
  messages_.AddPreListener(Find(L"form"), &JoinMeetingView::OnEditPreMessage);

  MakeNicknameInput();
  OnMeetingCodeChanged();  // The model may have filled the edit before anything listened.
  NavigationBarViewController::GetInstance().CreateNavigationView(
      contract::navigation_bar::kJoin, shared_from_this(), Find(L"content"));
}

void JoinMeetingView::OnDeactivate() {
  SendAction(Action::kLeavePage);
  auto& bars = NavigationBarViewController::GetInstance();
  // This bar is taken down too, although the view itself creates only the kJoin one.
  bars.RemoveNavigationView(contract::navigation_bar::kModifyPassword);
  bars.RemoveNavigationView(contract::navigation_bar::kJoin);
}

bool JoinMeetingView::Show(const Variant& /*params*/) {
  window()->Show(SW_SHOWNORMAL);
  window()->BringToTop();
  return false;
}

// Each handled state returns from its case, so the lines after the switch run only for a value
// without a case and put the form back to its idle look.
void JoinMeetingView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  switch (state) {
    case State::kConfigure:
      return Configure(data);
    case State::kCodeAccepted:
      return OnCodeAccepted(data[kMeetingItem]);
    case State::kCodeRejected:
      return OnCodeRejected();
    case State::kJoining:
      // The nickname input is made in OnActivate, so it may not exist yet when a state arrives.
      if (nickname_input_) nickname_input_->ClearPrompt();
      return SetJoining(true);
    case State::kJoinEnded:
      return SetJoining(false);
    case State::kEnterMeetingAndStay:
      return OpenMeeting();
    case State::kEnterMeeting:
      // The meeting page is opened first: closing the join page makes its controller drop the
      // view, and meeting_item_ goes with it.
      OpenMeeting();
      return CallPage(contract::page::kJoin, contract::command::kClose);
  }
  ORVANE_LOG(Failure) << "Unknow event type";
  ResetJoinLook();
}

// ---- The form ---------------------------------------------------------------------------------

void JoinMeetingView::MakeNicknameInput() {
  constexpr int kMaxNicknameLength = 20;
  auto answer = Variant::Object();
  // The answer is read as soon as the call returns, so the model has to fill the object during the
  // action.
  SendAction(Action::kQueryNickname, answer);

  nickname_input_ = MakeChild<EditInputView>(nullptr, Find(L"NickNameFrameContainer"), {}, this);
  nickname_input_->SetDefaultText(answer.GetStr(kCustomNickname));
  nickname_input_->SetPlaceholder(util::Utf16ToUtf8(ZRLoadString(L"IDS_JOIN_INPUT_NICK_NAME")));
  nickname_input_->SetMaxLength(kMaxNicknameLength);
}

void JoinMeetingView::OnEditInputChanged(EditInputView* /*view*/, const std::string& text) {
  nickname_ = text;
}

void JoinMeetingView::Configure(const Variant& configuration) {
  SetHistoryButtonHidden(configuration[kHideHistoryButton]);
  mic_check_->SetText(configuration.GetWStr(kNoAudioText));
  mic_check_->SetChecked(configuration.GetBool(kNoAudioDefault));
  camera_check_->SetChecked(configuration.GetBool(kCameraOnDefault));
}

void JoinMeetingView::SetTitle(const Variant& title) {
  window()->SetTitle(title.AsWStr());
  Find<IHVStatic>(L"WindowTitle")->SetText(title.AsWStr());
}

void JoinMeetingView::OnLimitsChanged(const Variant& limits) {
  // Limits without this key leave the current maximum in place, which is 9 until the model sends
  // another.
  max_code_length_ = limits.GetUint32(kMaxCodeLength, max_code_length_);
}

// A choice in the drop-down does not close it by itself, as kChosen is only passed on to the
// model. A code pushed in answer closes it here.
void JoinMeetingView::OnMeetingCodePushed(const Variant& code) {
  code_edit_->SetText(code.AsWStr());
  CloseHistory();
}

void JoinMeetingView::OnSelectCode(const Variant& select) {
  if (select.AsBool()) code_edit_->SetSel(0, hv::kEndOfText);
}

// Rewrites the edit with its digits regrouped and the caret behind the same digit, then derives
// the rest from that text: the clear button, the stripped code and the join button. With 8 digits
// the join button stays disabled; the ninth enables it.
void JoinMeetingView::OnMeetingCodeChanged() {
  const hv::Selection selection = code_edit_->GetSel();
  // Regrouping carries over a single caret position, which a selected range does not have.
  if (selection.start != selection.end) {
    ORVANE_LOG(Error) << "selected_start != selected_end.";
    return;
  }
  const auto code = RegroupMeetingCode(code_edit_->GetText(), selection.start, max_code_length_);
  code_edit_->SetText(code.text);
  code_edit_->SetSel(code.caret, code.caret);
  Find(L"ClearMeetingCodeBtn")->SetHidden(code.text.empty());

  meeting_code_ = util::app::StripMeetingCode(code.text);
  // The accepted item belongs to the code as it was. If it stayed, DoJoin could join a meeting
  // whose code is no longer in the edit.
  meeting_item_ = {};
  join_button_->SetEnabled(HasWholeCode());
}

void JoinMeetingView::OnCameraCheckBtnStateChanged() {
  ORVANE_LOG(Trace) << "[UI Click] The status of disable checkbox changes to "
                    << camera_check_->IsChecked();
}

void JoinMeetingView::OnMicCheckBtnStateChanged() {
  ORVANE_LOG(Trace) << "[UI Click] The status of disable mic changes to "
                    << mic_check_->IsChecked();
}

void JoinMeetingView::OnEditPreMessage(hv::Message& message) {
  // Enter obeys the same condition as a click, so it does nothing for a short code or once
  // SetJoining(true) has disabled the button.
  if (!hv::helper::IsEnterKey(message) || !join_button_->IsEnabled()) return;
  ORVANE_LOG(Trace) << "[Keyboard press] Join meeting by press enter key";
  // The join button is the window's default one, and must not be pressed a second time.
  message.handled = true;
  CheckCode();
}

void JoinMeetingView::OnInlinePasswordChanged() {
  const bool empty = password_edit_->GetText().empty();
  join_button_->SetEnabled(!empty);
  Find(L"ClearPasswordBtn")->SetHidden(empty);
  Find(L"PasswordErrorStatic")->SetHidden(true);
}

bool JoinMeetingView::HasWholeCode() const { return meeting_code_.size() >= kMinCodeLength; }

// Both the code check and the join go through here, so the options are read from the form at each
// request. A box ticked after the check still counts for the join.
Variant JoinMeetingView::WithOptions(Variant request) const {
  return request.Set(kNoAudio, mic_check_->IsChecked())
      .Set(kCameraOn, camera_check_->IsChecked())
      .Set(kNickname, nickname_);
}

// ---- Joining ----------------------------------------------------------------------------------

void JoinMeetingView::CheckCode() {
  SendAction(Action::kCheckCode, WithOptions(Variant::Object({{kMeetingCode, meeting_code_}})));
}

void JoinMeetingView::OnCodeAccepted(const Variant& meeting_item) {
  meeting_item_ = meeting_item;
  ORVANE_LOG(Trace) << kLogPrefix << "The input meeting code is right";
  // The join pauses here with the item stored. The dialog comes through the kPasswordDialog
  // property, and its confirmation calls DoJoin.
  if (meeting_item.GetBool(kNeedsPassword)) {
    ORVANE_LOG(Trace) << kLogPrefix << "The meeting needs authorization";
    return;
  }
  ORVANE_LOG(Trace) << kLogPrefix << "The meeting does not need authorization";
  password_.clear();  // What was typed for another meeting is not this one's business.
  DoJoin();
}

void JoinMeetingView::OnCodeRejected() {
  ORVANE_LOG(Failure) << kLogPrefix << "The input meeting code is wrong";
  meeting_item_ = {};
  // Asking again with the same code would be pointless; editing it to a whole code enables the
  // button again.
  join_button_->SetEnabled(false);
}

void JoinMeetingView::OnPasswordDialogChanged(const Variant& description) {
  if (!description.IsObject()) return;
  PasswordInputDialog::Follow(password_dialog_, description, this, /*top_most=*/true);
  // While the dialog waits for the user, the window behind it must not look busy.
  if (password_dialog_) SetJoining(false);
}

void JoinMeetingView::OnPasswordInputChanged(PasswordInputDialog* /*dialog*/,
                                             const std::string& password) {
  // Kept at each change because the confirmation brings no password of its own; DoJoin takes it
  // from here.
  password_ = password;
  SendAction(Action::kPasswordChanged, Variant::Object({{kPassword, password}}));
}

void JoinMeetingView::OnPasswordInputCancel(PasswordInputDialog* /*dialog*/) {
  SendAction(Action::kCancelPassword);
}

void JoinMeetingView::OnPasswordInputConfirm(PasswordInputDialog* /*dialog*/) { DoJoin(); }

void JoinMeetingView::DoJoin() {
  if (meeting_item_.IsNull()) return;
  // The password and options go into the stored item and not just into the request, because
  // OpenMeeting later hands this item to the meeting page.
  meeting_item_ = WithOptions(meeting_item_.Set(kPassword, password_));
  if (!IsConnected()) return ShowToastText(ZRLoadString(L"IDS_NETWORK_BREAKUP"));
  ORVANE_LOG(Trace) << "Joining meeting has been called";
  SendAction(Action::kJoin, Variant(meeting_item_));
}

bool JoinMeetingView::IsConnected() {
  auto answer = Variant::Object();
  SendAction(Action::kQueryConnection, answer);
  // If the model gives no answer, the connection counts as up and the join goes ahead.
  return answer.GetBool(kIsConnected, /*fallback=*/true);
}

void JoinMeetingView::OpenMeeting() {
  if (meeting_item_.IsNull()) {
    ORVANE_LOG(Failure) << "The content of meeting item is empty";
    return;
  }
  CallPage(contract::page::kInMeeting, contract::command::kShow,
           Variant(meeting_item_).Set(contract::param::kFromWhere, contract::page::kJoin));
}

void JoinMeetingView::SetJoining(bool joining) {
  Find<IHVStatic>(L"JoinText")
      ->SetText(ZRLoadString(joining ? L"IDS_JOINING_BUTTON_TEXT" : L"IDS_JOIN_BUTTON_TEXT"));
  Find(L"waitingFrame")->SetHidden(!joining);
  join_button_->SetEnabled(!joining);
}

void JoinMeetingView::ResetJoinLook() {
  Find(L"PasswordFrame")->SetHidden(true);
  password_edit_->SetText({});
  SetJoining(false);
  // SetJoining(false) enables the button whatever the code is, so this has to come after it to
  // disable the button again for a short code.
  join_button_->SetEnabled(HasWholeCode());
}

// ---- Recent meetings --------------------------------------------------------------------------

void JoinMeetingView::OnHistoryChanged(const Variant& meetings) {
  // Null does not empty the list; the one already held stays for the next opening.
  if (!meetings.IsNull()) history_ = meetings;
}

void JoinMeetingView::SetHistoryButtonHidden(const Variant& hidden) {
  history_button_->SetHidden(hidden.AsBool());
}

// A press that ends without a click must not leave the next click to be swallowed.
void JoinMeetingView::OnHistoryButtonPreMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kCaptureLost) closed_by_history_button_ = false;
}

// There are three cases. If the press has already closed the list through OnHistoryActivation,
// this click is swallowed and the flag used up, so that the next click opens the list again.
// Otherwise the click opens a closed list or closes an open one, and the model is told in both
// cases.
void JoinMeetingView::OnHistoryButtonToggled() {
  if (std::exchange(closed_by_history_button_, false)) return history_button_->SetToggled(false);
  // Taken before OpenHistory fills the holder; a test made afterwards would close the list just
  // opened.
  const bool was_open = static_cast<bool>(history_list_);
  if (!was_open) OpenHistory();
  SendAction(Action::kToggleHistory);
  if (was_open) CloseHistory();
}

// Places the list just under the code edit, slightly indented: an edit whose left is 100 and
// bottom 240 gives the origin (102, 240).
void JoinMeetingView::OpenHistory() {
  constexpr int kIndent = 2;
  const RECT edit = code_edit_->GetScreenRect();
  const POINT origin = {edit.left + kIndent, edit.bottom};

  history_button_->SetToggled(true);
  history_list_.Reset();
  history_list_ = MakeChild<HistoryMeetingListView>(
      nullptr, root_frame(),
      HistoryMeetingListView::MakeParams(history_, history_clear_text_, origin));
  history_messages_.AddMessageHandler(history_list_->root_frame(), hv::MessageId::kWindowActivation,
                                      &JoinMeetingView::OnHistoryActivation);
}

// Closes the drop-down when its window loses activation; gaining it changes nothing.
void JoinMeetingView::OnHistoryActivation(hv::Message& message) {
  if (message.active) return;
  // The press on the button that closes the list is under way; Escape closes it with no press.
  closed_by_history_button_ = GetKeyState(VK_LBUTTON) < 0 &&
                              root_frame()->FrameFromPoint(hv::CursorPosition()) == history_button_;
  // A close by the button is reported as the toggle here, because the click that follows is
  // swallowed and sends nothing. Other losses of activation are reported as a dismissal.
  SendAction(closed_by_history_button_ ? Action::kToggleHistory : Action::kDismissHistory);
  CloseHistory();
}

bool JoinMeetingView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                                  Variant* /*reply*/) {
  const auto from_history = event.As<HistoryMeetingListView::Event>();
  // Only events from the list now held are taken; others are left unhandled.
  if (sender != history_list_.get() || !from_history) return false;
  switch (*from_history) {
    case HistoryMeetingListView::Event::kChosen:
      SendAction(Action::kChooseHistory, argument);
      break;
    case HistoryMeetingListView::Event::kClear:
      SendAction(Action::kClearHistory);
      CloseHistory();
      break;
  }
  return true;
}

void JoinMeetingView::CloseHistory() {
  // Callers need not know whether a list is open: a pushed code ends up here either way.
  if (!history_list_) return;
  history_button_->SetToggled(false);
  // The handler goes before the list does, so that the closing window's own deactivation does not
  // run OnHistoryActivation and report a dismissal.
  history_messages_.Clear();
  password_dialog_.Reset();
  history_list_.Reset();
}
