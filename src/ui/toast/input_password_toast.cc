#include "ui/toast/input_password_toast.h"

#include "basalt/i18n.h"
#include "contract/join_prompt.h"
#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/text.h"

using namespace contract::join_prompt;

namespace {

std::string DefaultNickname() { return util::Utf16ToUtf8(util::app::GetDefaultNickname()); }

}  // namespace

void InputPasswordToastView::FieldTip::Show(std::wstring_view tip) const {
  line->SetHidden(false);
  text->SetText(tip);
}

void InputPasswordToastView::FieldTip::Clear() const {
  line->SetHidden(true);
  text->SetText({});
}

hv::Ref<IHVFrame> InputPasswordToastView::BuildFrame(IHVFrame* host, const Variant& params) {
  LoadPrompt(L"platformxtml:ToastWnd.xml|inputToast", host, params);
  password_edit_ = Find<IHVEdit>(L"PasswordEdit");
  mask_ = Find(L"MaskFrame");
  nickname_tip_ = {Find(L"NicknameLine"), Find<IHVStatic>(L"NicknameErrorStatic")};
  password_tip_ = {Find(L"PasswordLine"), Find<IHVStatic>(L"PasswordErrorStatic")};
  join_button_->SetEnabled(false);
  return root_frame();
}

void InputPasswordToastView::OnActivate() {
  JoinPromptView::OnActivate();
  On(nickname_edit_, hv::event::kTextChanged, &InputPasswordToastView::OnNicknameChanged);
  On(password_edit_, hv::event::kTextChanged, &InputPasswordToastView::OnPasswordChanged);
  OnClick(L"DisplayPasswordBtn",
          [this] { hv::helper::TogglePasswordShown(password_edit_, Find(L"DisplayPasswordBtn")); });
  ShowPlaceholderWithoutFocus(password_edit_, L"IDS_JOIN_INPUT_PASSWORD");
  ShowPlaceholderWithoutFocus(nickname_edit_, L"IDS_INPUT_NICKNAME_TOAST_TITLE");
  password_edit_->SetFocus();
}

void InputPasswordToastView::ShowPlaceholderWithoutFocus(const hv::Ref<IHVEdit>& edit,
                                                         const wchar_t* string_id) {
  On(edit, hv::event::kEditFocusGained, [edit] { edit->SetPlaceholder({}); });
  On(edit, hv::event::kEditFocusLost,
     [edit, string_id] { edit->SetPlaceholder(ZRLoadString(string_id)); });
}

void InputPasswordToastView::Show() {
  result_ = Variant::Object({{kNickname, DefaultNickname()}, {kPassword, ""}});
  JoinPromptView::Show();
}

void InputPasswordToastView::SetPasswordPattern(std::string_view pattern) {
  pattern_ = util::Utf8ToUtf16(pattern);
}

void InputPasswordToastView::SetLoading(bool loading) {
  Find(L"LoadingAnimation")->SetHidden(!loading);
  mask_->SetHidden(!loading);
}

void InputPasswordToastView::ShowNicknameTips(std::wstring_view text) {
  SetLoading(false);
  nickname_tip_.Show(text);
}

void InputPasswordToastView::ShowPasswordTips(std::wstring_view text) {
  SetLoading(false);
  password_tip_.Show(text);
}

void InputPasswordToastView::OnNicknameChanged() {
  nickname_tip_.Clear();
  ReportText(Event::kNicknameChanged, nickname_edit_);
}

void InputPasswordToastView::OnPasswordChanged() {
  password_tip_.Clear();
  hv::helper::FilterEditText(password_edit_, pattern_);
  ReportText(Event::kPasswordChanged, password_edit_);
}

void InputPasswordToastView::ReportText(Event event, IHVEdit* edit) {
  SendViewEvent(event, Variant::Object({{kContent, hv::helper::GetEditText(edit)}}));
}

// The mask keeps off the pointer, but not the keyboard.
bool InputPasswordToastView::CanJoin() const {
  return JoinPromptView::CanJoin() && mask_->IsHidden();
}

void InputPasswordToastView::OnJoinClick() {
  if (!CanJoin()) return;
  const std::string nickname = hv::helper::GetEditText(nickname_edit_);
  result_.Set(kPassword, hv::helper::GetEditText(password_edit_))
      .Set(kNickname, nickname.empty() ? DefaultNickname() : nickname);
  SetLoading(true);
  SendJoin();
}
