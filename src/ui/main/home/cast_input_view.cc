#include "ui/main/home/cast_input_view.h"

#include "contract/cast_input.h"
#include "contract/pages.h"
#include "contract/password_dialog.h"
#include "pages/controller_manager.h"
#include "ui/main/home/cast_sender.h"
#include "ui/main/home/rooms_code.h"
#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::cast_input;
namespace page = contract::page;

CastInputView::CastInputView() { ORVANE_LOG(Trace) << "CastInputView"; }

CastInputView::~CastInputView() { ORVANE_LOG(Trace) << "~CastInputView"; }

void CastInputView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenPage, &CastInputView::OnOpenPage);
  Subscribe(model, Property::kTexts, &CastInputView::OnTextsChanged);
  Subscribe(model, Property::kCastEnabled, [this](const Variant& value) {
    if (!value.IsNull()) Find(L"PositiveButton")->SetEnabled(value.GetBool(Key::kIsEnabled));
  });
  Subscribe(model, Property::kLoading, &CastInputView::OnLoadingChanged);
  Subscribe(model, Property::kLaunchSender, [this](const Variant&) { OnLaunchSender(); });
  Subscribe(model, Property::kPasswordDialog, &CastInputView::OnPasswordDialogChanged);
  Subscribe(model, Property::kPasswordPattern, [this](const Variant& value) {
    if (value.IsObject()) password_pattern_ = value.GetStr(Key::kPattern);
  });
}

hv::Ref<IHVFrame> CastInputView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:castInputWnd.xml|CastInputWnd", host);
  edit_ = Find<IHVEdit>(L"RoomsCodeEdit");
  edit_->SetFocus();
  return root_frame();
}

void CastInputView::OnActivate() {
  OnClick(L"PositiveButton", &CastInputView::OnPositiveClick);
  OnClick(L"NegativeButton", [this] { Dispose(); });
  OnClick(L"ClearRoomsCodeBtn", &CastInputView::OnClearClick);
  OnClick(L"castMoreBtn", &CastInputView::OnMoreClick);
  On(edit_, hv::event::kTextChanged, &CastInputView::OnRoomsCodeChanged);
  messages_.AddPreListener(Find(L"form"), &CastInputView::OnEditPreMessage);
}

void CastInputView::OnDispose() {
  password_dialog_.Reset();
  loading_dialog_.Reset();
}

void CastInputView::Show() {
  hv::helper::CenterWindow(window());
  window()->Show(SW_SHOWNORMAL);
  hv::helper::BringWindowToFront(window());
}

void CastInputView::OnOpenPage(const Variant& request) {
  if (request.GetStr(Key::kScheme) != page::kInMeeting) return;
  CallPage(page::kInMeeting, contract::command::kShow,
           Variant(request[Key::kMeetingItem])
               .Set(kNickname, request[kSelfInfo].GetStr(kNickname))
               .Set(contract::param::kFromWhere, page::kCastInput));
}

void CastInputView::OnTextsChanged(const Variant& texts) {
  if (texts.IsNull()) return;
  Find<IHVStatic>(L"castInputTitle")->SetText(texts.GetWStr(Key::kHeading));
  edit_->SetPlaceholder(texts.GetWStr(Key::kPlaceholder));
  Find<IHVButton>(L"PositiveButton")->SetText(texts.GetWStr(Key::kPositiveText));
  Find<IHVButton>(L"NegativeButton")->SetText(texts.GetWStr(Key::kNegativeText));
  Find(L"castMoreBtn")->SetToolTip(texts.GetWStr(Key::kMoreToolTip));
  Find(L"castMoreBtn")->SetHidden(!texts.GetBool(Key::kMoreShown));
  window()->SetTitle(texts.GetWStr(Key::kWindowTitle));
}

void CastInputView::OnLoadingChanged(const Variant& loading) {
  if (loading.IsNull()) return;
  if (!loading.GetBool(Key::kIsLoading)) return loading_dialog_.Reset();
  if (loading_dialog_) return;
  loading_dialog_ = MakeChild<LoadingDialog>(
      nullptr, root_frame(), Variant::Object({{LoadingDialog::kTargetFrame, root_frame().Get()}}));
  loading_dialog_->Show();
}

void CastInputView::OnLaunchSender() {
  const bool started = LaunchCastSender();
  SendAction(Action::kSenderLaunched, Variant(started));
  if (started) CallPage(page::kCastInput, contract::command::kClose);
}

void CastInputView::OnPasswordDialogChanged(const Variant& description) {
  namespace dialog = contract::password_dialog;
  if (!description.IsObject()) return;
  const auto data =
      Variant::Object({{dialog::kVisible, description[Key::kDialogVisible]},
                       {dialog::kTitle, description[Key::kDialogTitle]},
                       {dialog::kNegativeText, description[Key::kDialogNegativeText]},
                       {dialog::kPositiveText, description[Key::kDialogPositiveText]},
                       {dialog::kError, description[Key::kDialogError]},
                       {dialog::kHint, description[Key::kDialogHint]},
                       {dialog::kNegativeEnabled, description[Key::kDialogNegativeEnabled]},
                       {dialog::kPositiveEnabled, description[Key::kDialogPositiveEnabled]},
                       {dialog::kErrorVisible, description[Key::kDialogErrorVisible]},
                       {dialog::kPattern, password_pattern_}});
  PasswordInputDialog::Follow(password_dialog_, data, this);
  if (!password_dialog_) password_.clear();
}

void CastInputView::OnPasswordInputChanged(PasswordInputDialog* /*dialog*/,
                                           const std::string& password) {
  password_ = password;
  SendAction(Action::kPasswordChanged, Variant::Object().Set(Key::kEditedPassword, password));
}

void CastInputView::OnPasswordInputCancel(PasswordInputDialog* /*dialog*/) {
  SendAction(Action::kCancelPassword);
}

void CastInputView::OnPasswordInputConfirm(PasswordInputDialog* /*dialog*/) {
  SendAction(Action::kCast,
             Variant::Object().Set(Key::kCastCode, rooms_code_).Set(Key::kCastPassword, password_));
}

void CastInputView::OnRoomsCodeChanged() {
  if (rewriting_) return;
  const hv::Selection selection = edit_->GetSel();
  if (selection.start != selection.end) {
    ORVANE_LOG(Error) << "selected_start != selected_end.";
    return;
  }
  const RoomsCode typed = RegroupRoomsCode(edit_->GetText(), selection.start);
  rewriting_ = true;
  edit_->SetText(typed.text);
  edit_->SetSel(typed.caret, typed.caret);
  rewriting_ = false;
  Find(L"ClearRoomsCodeBtn")->SetHidden(typed.text.empty());
  rooms_code_ = util::Utf16ToUtf8(typed.code);
  SendAction(Action::kCodeChanged, Variant::Object().Set(Key::kEditedCode, rooms_code_));
}

void CastInputView::OnEditPreMessage(hv::Message& message) {
  if (!hv::helper::IsEnterKey(message)) return;
  ORVANE_LOG(Trace) << "[Keyboard press] cast meeting by press enter key";
  if (Find(L"PositiveButton")->IsEnabled()) OnPositiveClick();
}

void CastInputView::OnPositiveClick() {
  SendAction(Action::kCast, Variant::Object().Set(Key::kCastCode, rooms_code_));
}

// The edit's own change event then empties the code and hides the button.
void CastInputView::OnClearClick() { hv::helper::ClearAndFocus(edit_); }

void CastInputView::OnMoreClick() { SendAction(Action::kMore); }
