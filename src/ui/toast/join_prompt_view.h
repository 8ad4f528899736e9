#pragma once

#include "uikit/view/app_view.h"

// What the nickname and password prompts share: the name, the two switches, Join and the ways to
// give up. The params and answers are those of contract/join_prompt.h. A prompt only reports to its
// parent view, and stays until that closes it.
class JoinPromptView : public AppView {
 public:
  enum class Event {
    kAnswered = 1000,         // The answer: Join was clicked, or the user gave up.
    kPasswordChanged = 1001,  // kContent.
    kNicknameChanged = 1002,  // kContent. From the password prompt only.
  };

  virtual void Show();

 protected:
  void LoadPrompt(std::wstring_view skin, IHVFrame* host, const Variant& params);
  void OnActivate() override;

  virtual void OnJoinClick() = 0;
  virtual bool CanJoin() const { return join_button_->IsEnabled(); }
  // Completes `result_` with the switches, and sends it.
  void SendJoin();

  hv::Ref<IHVEdit> nickname_edit_;
  hv::Ref<IHVButton> join_button_;
  Variant result_;

 private:
  void OnCBCameraClick();
  void OnCBMicClick();
  void OnLeaveClick();
  void OnWindowPreMessage(hv::Message& message);

  hv::Ref<IHVCheckButton> camera_button_;
  hv::Ref<IHVCheckButton> mic_button_;
};
