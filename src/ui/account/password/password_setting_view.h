#pragma once

#include <string>

#include "contract/password_setting.h"
#include "ui/account/input/password_input_view.h"
#include "ui/account/password/password_setting_edit_input_view.h"
#include "ui/account/terms_form_view.h"

// The page on which a new user chooses a password and a nickname.
class PasswordSettingView : public FormViewOf<contract::password_setting::Contract, TermsFormView>,
                            public IPasswordInputViewDelegate,
                            public IEditInputViewDelegate {
 public:
  explicit PasswordSettingView(Variant params) : page_params_(std::move(params)) {}

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  // The fields' delegates
  void OnPasswordChanged(const std::string& password) override;
  void OnEditInputChanged(EditInputView* view, const std::string& text) override;

  void BindNickname(Model* model, Property property,
                    void (EditInputView::*setter)(std::string_view));
  void CreateInputViews();
  void Confirm();

  const Variant page_params_;
  std::string password_;
  std::string name_;
  ViewHolder<PasswordInputView> password_view_;
  ViewHolder<EditInputView> nickname_view_;
};
