#include "ui/inmeeting/meeting_join_flow.h"

#include "contract/join_prompt.h"
#include "pages/controller_manager.h"
#include "ui/toast/input_nickname_toast.h"
#include "ui/toast/input_password_toast.h"
#include "util/log.h"

namespace {

namespace join_prompt = contract::join_prompt;
using contract::in_meeting::Action;
using contract::in_meeting::Prompt;
using contract::in_meeting::PromptField;
using contract::in_meeting::Property;

template <typename PromptView>
void EnsurePrompt(ViewHolder<PromptView>& prompt, AppView& owner,
                  const framework::Variant& params) {
  if (prompt.HasFrame()) return;
  prompt = MakeView<PromptView>(nullptr);
  prompt->InitAsChild(owner.weak_from_this(), params);
}

}  // namespace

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

void MeetingJoinFlow::SubscribeProperties(framework::StatefulViewModel& model) {
  model.Subscribe(Property::kShowPrompt, [this](const Variant& prompt) { OnShowEditView(prompt); });
  model.Subscribe(Property::kPasswordDialog,
                  [this](const Variant& dialog) { OnPasswordDialogChanged(dialog); });
  model.Subscribe(Property::kPasswordTips, [this](const Variant& text) {
    ShowPromptError(text.AsWStr(), /*at_nickname=*/false);
  });
  model.Subscribe(Property::kPromptIdle, [this](const Variant&) {
    if (password_prompt_) password_prompt_->SetLoading(false);
  });
  model.Subscribe(Property::kPromptJoinEnabled, [this](const Variant& enabled) {
    if (password_prompt_ && enabled.IsBool())
      password_prompt_->SetJoinButtonEnabled(enabled.AsBool());
  });
}

void MeetingJoinFlow::OnShowEditView(const Variant& description) {
  ORVANE_LOG(Trace) << "InMeetingView::OnShowEditView" << description;
  switch (description.GetEnum<Prompt>("alert_type")) {
    case Prompt::kNickname:
      EnsurePrompt(nickname_prompt_, owner_, description);
      return nickname_prompt_->Show();
    case Prompt::kPassword:
    case Prompt::kPasswordAndNickname:
      EnsurePrompt(password_prompt_, owner_, description);
      password_prompt_->SetPasswordPattern(description.GetStr("pattern"));
      return password_prompt_->Show();
  }
}

void MeetingJoinFlow::ShowPromptError(std::wstring_view text, bool at_nickname) {
  if (!password_prompt_) return;
  if (at_nickname) {
    password_prompt_->ShowNicknameTips(text);
  } else {
    password_prompt_->ShowPasswordTips(text);
  }
}

void MeetingJoinFlow::OnPromptAnswered(Variant answer) {
  if (answer.GetBool(join_prompt::kLeaveMeeting)) {
    owner_.SendAction(Action::kCancelPrompt);
    CallPage(contract::page::kInMeeting, contract::command::kClose);
    return;
  }
  if (params_.Has("token")) answer.Set("token", params_.GetStr("token"));
  answer.Set("meeting_code", params_.GetStr("meeting_code"));
  owner_.SendAction(Action::kJoinFromPrompt, answer);
}

void MeetingJoinFlow::OnPromptTextChanged(PromptField field, const Variant& change) {
  owner_.SendAction(
      Action::kPromptTextChanged,
      Variant::Object({{"type", field}, {"content", change.GetStr(join_prompt::kContent)}}));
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
