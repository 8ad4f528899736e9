#include "ui/toast/modify_nickname_toast.h"

#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"
#include "util/text.h"

hv::Ref<IHVFrame> ModifyNicknameToastView::BuildFrame(IHVFrame* host, const Variant& params) {
  LoadSkin(L"platformxtml:ToastWnd.xml|ModifyNickNameToast", host);
  edit_ = Find<IHVEdit>(L"NickNameEdit");
  confirm_button_ = Find<IHVButton>(L"comfirmBtn");
  confirm_button_->SetText(params.GetWStr(kButtonText));
  edit_->SetText(params.GetWStr(kNickname));
  edit_->SetFocus();
  window()->SetFixedPosition(true);
  window()->Center();
  return root_frame();
}

void ModifyNicknameToastView::OnActivate() {
  On(edit_, hv::event::kTextChanged, &ModifyNicknameToastView::OnNicknameChanged);
  On(edit_, hv::event::kEditCancelled, &ModifyNicknameToastView::Dispose);
  OnClick(confirm_button_, &ModifyNicknameToastView::OnConfirmClick);
  OnClick(L"closeButton", &ModifyNicknameToastView::Dispose);
  messages_.AddPreListener(edit_, &ModifyNicknameToastView::OnEditPreMessage);
  OnNicknameChanged();
}

framework::Variant ModifyNicknameToastView::DoModal(IHVWin* owner) {
  if (!window()) {
    ORVANE_LOG(Error) << "toast_wnd_ is nullptr.";
    return {};
  }
  const auto alive = shared_from_this();
  result_ = Variant::Object(
      {{kNickname, util::Utf16ToUtf8(util::app::GetDefaultNickname())}, {kResult, 0}});
  window()->RunModal(owner ? owner->GetHwnd() : nullptr);
  return std::exchange(result_, {});
}

void ModifyNicknameToastView::OnNicknameChanged() {
  confirm_button_->SetEnabled(!edit_->GetText().empty());
}

void ModifyNicknameToastView::OnConfirmClick() {
  const std::string nickname = hv::helper::GetEditText(edit_);
  if (!nickname.empty()) result_.Set(kNickname, nickname).Set(kResult, 1);
  Dispose();
}

void ModifyNicknameToastView::OnEditPreMessage(hv::Message& message) {
  if (hv::helper::IsEnterKey(message) && confirm_button_->IsEnabled()) OnConfirmClick();
}
