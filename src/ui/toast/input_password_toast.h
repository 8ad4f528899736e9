#pragma once

#include <string>

#include "ui/toast/join_prompt_view.h"

// Asks for the meeting's password and the name to join with. Join is disabled until the parent view
// enables it; after a click on it the prompt waits until it is given a tip or told to stop.
class InputPasswordToastView : public JoinPromptView {
 public:
  void Show() override;

  // A regular expression for the characters that a password cannot have.
  void SetPasswordPattern(std::string_view pattern);
  void SetJoinButtonEnabled(bool enabled) { join_button_->SetEnabled(enabled); }
  void SetLoading(bool loading);
  // These end the wait, and mark their field as wrong until it is changed.
  void ShowNicknameTips(std::wstring_view text);
  void ShowPasswordTips(std::wstring_view text);
  void CloseWindow() { DestroyFrame(); }

 private:
  struct FieldTip {
    void Show(std::wstring_view tip) const;
    void Clear() const;

    hv::Ref<IHVFrame> line;
    hv::Ref<IHVStatic> text;
  };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnJoinClick() override;
  bool CanJoin() const override;

  void ShowPlaceholderWithoutFocus(const hv::Ref<IHVEdit>& edit, const wchar_t* string_id);
  void OnNicknameChanged();
  void OnPasswordChanged();
  void ReportText(Event event, IHVEdit* edit);

  hv::Ref<IHVEdit> password_edit_;
  hv::Ref<IHVFrame> mask_;
  FieldTip nickname_tip_;
  FieldTip password_tip_;
  std::wstring pattern_;
};
