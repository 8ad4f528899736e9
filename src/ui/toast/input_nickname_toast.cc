#include "ui/toast/input_nickname_toast.h"

#include "contract/join_prompt.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"

using contract::join_prompt::kNickname;

hv::Ref<IHVFrame> InputNicknameToastView::BuildFrame(IHVFrame* host, const Variant& params) {
  LoadPrompt(L"platformxtml:ToastWnd.xml|InputNickNameToast", host, params);
  result_ = Variant::Object({{kNickname, params.GetStr(kNickname)}});
  nickname_edit_->SetFocus();
  return root_frame();
}

void InputNicknameToastView::OnActivate() {
  JoinPromptView::OnActivate();
  On(nickname_edit_, hv::event::kTextChanged, &InputNicknameToastView::OnNicknameChanged);
}

void InputNicknameToastView::OnNicknameChanged() {
  constexpr size_t kMaxWidth = 20;
  nickname_edit_->SetText(util::app::CutTextByWidth(nickname_edit_->GetText(), kMaxWidth));
}

void InputNicknameToastView::OnJoinClick() {
  const std::string nickname = hv::helper::GetEditText(nickname_edit_);
  if (!nickname.empty()) result_.Set(kNickname, nickname);
  SendJoin();
}
