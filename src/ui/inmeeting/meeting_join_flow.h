#pragma once

#include <string>

#include "contract/in_meeting.h"
#include "ui/dialog/password_input_dialog.h"
#include "uikit/view/app_view.h"

class InputNicknameToastView;
class InputPasswordToastView;

// The questions that the model may have before it joins: the nickname prompt, the password prompt
// and the password dialog.
class MeetingJoinFlow : public PasswordInputDelegate {
 public:
  using Variant = framework::Variant;

  // `owner` is the main meeting window, which holds this object.
  explicit MeetingJoinFlow(AppView& owner);
  ~MeetingJoinFlow();

  // The params of the latest "show".
  void set_params(Variant params) { params_ = std::move(params); }
  const Variant& params() const { return params_; }

  bool IsEditViewShown() const;
  void ClosePrompts();
  void Dispose();

  void SubscribeProperties(framework::StatefulViewModel& model);
  void ShowPromptError(std::wstring_view text, bool at_nickname);

  // From the prompts.
  void OnPromptAnswered(Variant answer);
  void OnPromptTextChanged(contract::in_meeting::PromptField field, const Variant& change);

 private:
  void Send(contract::in_meeting::Action action, const Variant& argument = {});
  void OnShowEditView(const Variant& description);
  void OnPasswordDialogChanged(const Variant& description);

  void OnPasswordInputChanged(PasswordInputDialog* dialog, const std::string& password) override;
  void OnPasswordInputCancel(PasswordInputDialog* dialog) override;
  void OnPasswordInputConfirm(PasswordInputDialog* dialog) override;

  AppView& owner_;
  Variant params_;
  std::string password_;  // What the dialog holds.
  ViewHolder<InputNicknameToastView> nickname_prompt_;
  ViewHolder<InputPasswordToastView> password_prompt_;
  ViewHolder<PasswordInputDialog> password_dialog_;
};
