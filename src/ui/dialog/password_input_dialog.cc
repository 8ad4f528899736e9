#include "ui/dialog/password_input_dialog.h"

#include "contract/password_dialog.h"
#include "uikit/helper/edit_helper.h"
#include "uikit/helper/hv_helper_func.h"

namespace key = contract::password_dialog;

void PasswordInputDialog::Follow(ViewHolder<PasswordInputDialog>& dialog,
                                 const Variant& description,
                                 const std::shared_ptr<PasswordInputDelegate>& delegate,
                                 IHVFrame* host, bool top_most) {
  if (!description.GetBool(key::kVisible)) return dialog.Reset();
  if (dialog.HasFrame()) return dialog->UpdateUiData(description);

  dialog = MakeView<PasswordInputDialog>(nullptr, delegate);
  dialog->Init({}, host);
  dialog->SetTopMost(top_most);
  dialog->UpdateUiData(description);
  dialog->DoModal();
}

PasswordInputDialog::PasswordInputDialog(std::weak_ptr<PasswordInputDelegate> delegate)
    : delegate_(std::move(delegate)) {}

hv::Ref<IHVFrame> PasswordInputDialog::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  LoadDialog(L"PasswordInputDialog");
  title_ = Find<IHVStatic>(L"Title");
  positive_button_ = Find<IHVButton>(L"PositiveButton");
  negative_button_ = Find<IHVButton>(L"NegativeButton");
  edit_ = Find<IHVEdit>(L"PasswordEdit");
  return dialog_wnd_;
}

void PasswordInputDialog::OnActivate() {
  OnClick(negative_button_, &PasswordInputDialog::Cancel);
  OnClick(positive_button_, &PasswordInputDialog::Confirm);
  OnClick(L"ClearPasswordBtn", [this] { hv::helper::ClearAndFocus(edit_); });
  OnClick(L"DisplayPasswordBtn",
          [this] { hv::helper::TogglePasswordShown(edit_, Find(L"DisplayPasswordBtn")); });
  On(edit_, hv::event::kTextChanged, &PasswordInputDialog::OnTextChanged);
  messages_.AddPreListener(edit_, &PasswordInputDialog::OnEditPreMessage);
  edit_->SetFocus();
}

void PasswordInputDialog::UpdateUiData(const Variant& data) {
  SetTitle(data.GetWStr(key::kTitle));
  SetNegativeText(data.GetWStr(key::kNegativeText));
  SetPositiveText(data.GetWStr(key::kPositiveText));
  negative_button_->SetEnabled(data.GetBool(key::kNegativeEnabled));
  positive_button_->SetEnabled(data.GetBool(key::kPositiveEnabled));
  edit_->SetPlaceholder(data.GetWStr(key::kHint));
  pattern_ = data.GetWStr(key::kPattern);

  const auto error = Find<IHVStatic>(L"PasswordErrorStatic");
  SetTextFromVariant(error, data, key::kError);
  error->SetHidden(!data.GetBool(key::kErrorVisible));
}

void PasswordInputDialog::DoModal() {
  set_frozen_mode(true);
  PresentModeless();
}

void PasswordInputDialog::OnTextChanged() {
  Find(L"ClearPasswordBtn")->SetHidden(hv::helper::FilterEditText(edit_, pattern_).empty());
  if (const auto delegate = delegate_.lock()) {
    delegate->OnPasswordInputChanged(this, hv::helper::GetEditText(edit_));
  }
}

void PasswordInputDialog::OnEditPreMessage(hv::Message& message) {
  if (hv::helper::IsEnterKey(message) && positive_button_->IsEnabled()) Confirm();
}

void PasswordInputDialog::Cancel() {
  if (const auto delegate = delegate_.lock()) delegate->OnPasswordInputCancel(this);
}

void PasswordInputDialog::Confirm() {
  if (const auto delegate = delegate_.lock()) delegate->OnPasswordInputConfirm(this);
}
