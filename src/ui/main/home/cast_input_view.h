#pragma once

#include <string>

#include "contract/cast_input.h"
#include "hv/edit.h"
#include "ui/dialog/password_input_dialog.h"
#include "uikit/dialog/loading_dialog.h"
#include "uikit/view/view_of.h"

// Takes the code that a meeting room's device shows, and its password if it has one.
class CastInputView : public ViewOf<contract::cast_input::Contract>, public PasswordInputDelegate {
 public:
  CastInputView();
  ~CastInputView() override;

  void Show();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override;

  void OnPasswordInputChanged(PasswordInputDialog* dialog, const std::string& password) override;
  void OnPasswordInputCancel(PasswordInputDialog* dialog) override;
  void OnPasswordInputConfirm(PasswordInputDialog* dialog) override;

  void OnOpenPage(const Variant& request);
  void OnTextsChanged(const Variant& texts);
  void OnLoadingChanged(const Variant& loading);
  void OnPasswordDialogChanged(const Variant& description);
  void OnLaunchSender();

  void OnRoomsCodeChanged();
  void OnEditPreMessage(hv::Message& message);
  void OnPositiveClick();
  void OnClearClick();
  void OnMoreClick();

  hv::Ref<IHVEdit> edit_;
  ViewHolder<LoadingDialog> loading_dialog_;
  ViewHolder<PasswordInputDialog> password_dialog_;
  bool rewriting_ = false;
  std::string rooms_code_;
  std::string password_pattern_;
  std::string password_;
};
