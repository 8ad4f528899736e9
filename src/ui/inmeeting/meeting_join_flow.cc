#include "ui/inmeeting/meeting_join_flow.h"

#include "ui/controller/controller_manager.h"
#include "util/log.h"

using contract::in_meeting::Action;
using contract::in_meeting::PromptField;

MeetingJoinFlow::MeetingJoinFlow(AppView& owner) : owner_(owner) {}

MeetingJoinFlow::~MeetingJoinFlow() = default;

bool MeetingJoinFlow::IsEditViewShown() const {
  return nickname_prompt_.HasFrame() || password_prompt_.HasFrame();
}

void MeetingJoinFlow::ClosePrompts() {
  nickname_prompt_.Reset();
  password_prompt_.Reset();
}

void MeetingJoinFlow::Dispose() {
  ClosePrompts();
  password_dialog_.Reset();
}

// WIRE (meeting) the two prompts.
void MeetingJoinFlow::OnShowEditView(const Variant& description) {
  ORVANE_LOG(Trace) << "InMeetingView::OnShowEditView" << description;
}

void MeetingJoinFlow::ShowPromptError(std::wstring_view, bool) {}

void MeetingJoinFlow::StopPromptLoading() {}

void MeetingJoinFlow::SetPromptJoinEnabled(const Variant&) {}

void MeetingJoinFlow::OnPromptAnswered(Variant answer) {
  if (answer.GetBool("leave_meeting")) {
    owner_.SendAction(Action::kCancelPrompt);
    CallPage(contract::page::kInMeeting, contract::command::kClose);
    return;
  }
  if (params_.Has("token")) answer.Set("token", params_.GetStr("token"));
  answer.Set("meeting_code", params_.GetStr("meeting_code"));
  owner_.SendAction(Action::kJoinFromPrompt, answer);
}

void MeetingJoinFlow::OnPromptTextChanged(PromptField field, const Variant& change) {
  owner_.SendAction(Action::kPromptTextChanged,
                    Variant::Object({{"type", field}, {"content", change.GetStr("content")}}));
}

void MeetingJoinFlow::OnPasswordDialogChanged(const Variant& description) {
  PasswordInputDialog::Follow(password_dialog_, description, {owner_.shared_from_this(), this},
                              owner_.root_frame(), /*top_most=*/false);
}

void MeetingJoinFlow::OnPasswordInputChanged(PasswordInputDialog* /*dialog*/,
                                             const std::string& password) {
  password_ = password;
  owner_.SendAction(Action::kPasswordChanged, Variant::Object({{"password", password}}));
}

void MeetingJoinFlow::OnPasswordInputCancel(PasswordInputDialog* /*dialog*/) {
  owner_.SendAction(Action::kCancelPasswordDialog);
}

void MeetingJoinFlow::OnPasswordInputConfirm(PasswordInputDialog* /*dialog*/) {
  ORVANE_LOG(Trace) << "Joining meeting has been called";
  owner_.SendAction(Action::kJoinWithPassword, password_);
}
