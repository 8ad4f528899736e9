#pragma once

#include <string>

#include "contract/password_input.h"
#include "ui/account/form_view.h"

class IPasswordInputViewDelegate {
 public:
  virtual void OnPasswordChanged(const std::string& password) = 0;

 protected:
  ~IPasswordInputViewDelegate() = default;
};

// The field for a new password, with the rules beneath it and an eye that shows what was typed.
class PasswordInputView : public FormViewOf<contract::password_input::Contract> {
 public:
  enum class Event {
    kTakeFocus = 1,  // Puts the caret into the field.
  };

  // The delegate must outlive the view.
  explicit PasswordInputView(IPasswordInputViewDelegate* delegate) : delegate_(delegate) {}

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnTextChanged();

  IPasswordInputViewDelegate* const delegate_;
  hv::Ref<IHVEdit> edit_;
};
