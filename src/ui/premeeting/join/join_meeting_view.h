#pragma once

#include <string>

#include "contract/join_meeting.h"
#include "ui/dialog/password_input_dialog.h"
#include "ui/premeeting/join/history_meeting_list_view.h"
#include "uikit/control/edit_input_view.h"
#include "uikit/view/view_of.h"

// The window in which a meeting is joined by its code. Its model decides whether the code is valid
// and whether a password is needed; contract/join_meeting.h has the conversation.
class JoinMeetingView : public ViewOf<contract::join_meeting::Contract>,
                        public IEditInputViewDelegate,
                        public PasswordInputDelegate {
 public:
  // Brings the window up; the page goes on until it is closed.
  bool Show(const Variant& params);

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  // IEditInputViewDelegate
  void OnEditInputChanged(EditInputView* view, const std::string& text) override;

  // PasswordInputDelegate
  void OnPasswordInputChanged(PasswordInputDialog* dialog, const std::string& password) override;
  void OnPasswordInputCancel(PasswordInputDialog* dialog) override;
  void OnPasswordInputConfirm(PasswordInputDialog* dialog) override;

  // The form.
  void MakeNicknameInput();
  void Configure(const Variant& configuration);
  void SetTitle(const Variant& title);
  void OnLimitsChanged(const Variant& limits);
  void OnMeetingCodePushed(const Variant& code);
  void OnSelectCode(const Variant& select);
  void OnMeetingCodeChanged();
  void OnCameraCheckBtnStateChanged();
  void OnMicCheckBtnStateChanged();
  void OnEditPreMessage(hv::Message& message);
  void OnInlinePasswordChanged();
  bool HasWholeCode() const;
  Variant WithOptions(Variant request) const;

  // Joining.
  void CheckCode();
  void OnCodeAccepted(const Variant& meeting_item);
  void OnCodeRejected();
  void OnPasswordDialogChanged(const Variant& description);
  void DoJoin();
  bool IsConnected();
  void OpenMeeting();
  void SetJoining(bool joining);
  void ResetJoinLook();

  // The drop-down of recent meetings.
  void OnHistoryChanged(const Variant& meetings);
  void SetHistoryButtonHidden(const Variant& hidden);
  void OnHistoryButtonPreMessage(hv::Message& message);
  void OnHistoryButtonToggled();
  void OpenHistory();
  void OnHistoryActivation(hv::Message& message);
  void CloseHistory();

  hv::Ref<IHVEdit> code_edit_;
  hv::Ref<IHVEdit> password_edit_;
  hv::Ref<IHVButton> history_button_;
  hv::Ref<IHVButton> join_button_;
  hv::Ref<IHVCheckButton> camera_check_;
  hv::Ref<IHVCheckButton> mic_check_;
  ViewHolder<EditInputView> nickname_input_;
  ViewHolder<PasswordInputDialog> password_dialog_;
  ViewHolder<HistoryMeetingListView> history_list_;
  CHVMessageListenerHelper<JoinMeetingView> history_messages_{this};

  static constexpr size_t kMinCodeLength = 9;
  size_t max_code_length_ = kMinCodeLength;
  std::string meeting_code_;  // Without blanks.
  std::string nickname_;
  std::string password_;
  Variant meeting_item_;  // Null until the model has accepted the code.

  Variant history_;  // The latest list; an open one keeps what it opened with.
  Variant history_clear_text_;
  // The press that closed the drop-down is on the history button, and must not open it again.
  bool closed_by_history_button_ = false;
};
