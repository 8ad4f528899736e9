/*
 * Carries the questions a join may raise between the model and the user. Property changes open,
 * update or close the prompts and the dialog, and the user's answers go back to the model as
 * actions sent through the owner. The params of the latest "show" must be set before a prompt is
 * answered, because the meeting code and the token of the join are taken from them. Updates for
 * the password prompt are dropped while there is none.
 */
#include "ui/inmeeting/meeting_join_flow.h"

#include "contract/join_prompt.h"
#include "pages/controller_manager.h"
#include "ui/toast/input_nickname_toast.h"
#include "ui/toast/input_password_toast.h"
#include "util/log.h"

namespace {

namespace in_meeting = contract::in_meeting;
namespace join_prompt = contract::join_prompt;
using contract::in_meeting::Action;
using contract::in_meeting::Prompt;
using contract::in_meeting::PromptField;
using contract::in_meeting::Property;

// Makes the prompt unless one with a live frame is there already. An open prompt is kept and does
// not see the new params, so whatever may change between calls has to be set on it afterwards.
template <typename PromptView>
void EnsurePrompt(ViewHolder<PromptView>& prompt, AppView& owner,
                  const framework::Variant& params) {
  if (prompt.HasFrame()) return;
  prompt = MakeChildOf<PromptView>(owner, nullptr, owner.root_frame(), params);
}

// The window's own properties; InMeetingView hands its model on.
void Subscribe(framework::StatefulViewModel& model, Property property,
               framework::StatefulViewModel::PropertyCallback handler) {
  model.Subscribe(property, std::move(handler));
}

}  // namespace

MeetingJoinFlow::MeetingJoinFlow(AppView& owner) : owner_(owner) {}

// Defaulted here and not in the header, which only forward-declares the prompt views that the
// holders own.
MeetingJoinFlow::~MeetingJoinFlow() = default;

bool MeetingJoinFlow::IsEditViewShown() const {
  return nickname_prompt_.HasFrame() || password_prompt_.HasFrame();
}

// Leaves the password dialog open; Dispose closes that as well.
void MeetingJoinFlow::ClosePrompts() {
  nickname_prompt_.Reset();
  password_prompt_.Reset();
}

void MeetingJoinFlow::Dispose() {
  ClosePrompts();
  password_dialog_.Reset();
}

void MeetingJoinFlow::SubscribeProperties(framework::StatefulViewModel& model) {
  Subscribe(model, Property::kShowPrompt,
            [this](const Variant& prompt) { OnShowEditView(prompt); });
  Subscribe(model, Property::kPasswordDialog,
            [this](const Variant& dialog) { OnPasswordDialogChanged(dialog); });
  Subscribe(model, Property::kPasswordTips,
            [this](const Variant& text) { ShowPromptError(text.AsWStr(), /*at_nickname=*/false); });
  Subscribe(model, Property::kPromptIdle, [this](const Variant&) {
    if (password_prompt_) password_prompt_->SetLoading(false);
  });
  Subscribe(model, Property::kPromptJoinEnabled, [this](const Variant& enabled) {
    // A value that is not a bool leaves the button as it is.
    if (password_prompt_ && enabled.IsBool())
      password_prompt_->SetJoinButtonEnabled(enabled.AsBool());
  });
}

void MeetingJoinFlow::Send(Action action, const Variant& argument) {
  owner_.SendAction(action, argument);
}

void MeetingJoinFlow::OnShowEditView(const Variant& description) {
  ORVANE_LOG(Trace) << "InMeetingView::OnShowEditView" << description;
  switch (description.GetEnum<Prompt>(in_meeting::kPromptType)) {
    case Prompt::kNickname:
      EnsurePrompt(nickname_prompt_, owner_, description);
      return nickname_prompt_->Show();
    case Prompt::kPassword:
    // Both kinds use the same view, which gets the description when it is built. The pattern is
    // set on each call, so that a prompt already open follows a new one.
    case Prompt::kPasswordAndNickname:
      EnsurePrompt(password_prompt_, owner_, description);
      password_prompt_->SetPasswordPattern(description.GetStr(in_meeting::kPasswordPattern));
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
  // Leaving cancels the prompt at the model, then asks the meeting page to close, and returns
  // before a join could be sent.
  if (answer.GetBool(join_prompt::kLeaveMeeting)) {
    Send(Action::kCancelPrompt);
    CallPage(contract::page::kInMeeting, contract::command::kClose);
    return;
  }
  // The token is added only when "show" brought one, so the model can tell a missing token from an
  // empty one.
  if (params_.Has(in_meeting::kToken))
    answer.Set(in_meeting::kToken, params_.GetStr(in_meeting::kToken));
  answer.Set(in_meeting::kMeetingCode, params_.GetStr(in_meeting::kMeetingCode));
  Send(Action::kJoinFromPrompt, answer);
}

void MeetingJoinFlow::OnPromptTextChanged(PromptField field, const Variant& change) {
  Send(Action::kPromptTextChanged,
       Variant::Object({{in_meeting::kPromptField, field},
                        {in_meeting::kContent, change.GetStr(join_prompt::kContent)}}));
}

void MeetingJoinFlow::OnPasswordDialogChanged(const Variant& description) {
  // The delegate is given together with the owner's shared pointer, because this object is a plain
  // member of the owner and has no reference count of its own. The owner must therefore already be
  // held by a shared_ptr.
  PasswordInputDialog::Follow(password_dialog_, description, {owner_.shared_from_this(), this},
                              owner_.root_frame(), /*top_most=*/false);
}

void MeetingJoinFlow::OnPasswordInputChanged(PasswordInputDialog* /*dialog*/,
                                             const std::string& password) {
  // Kept because the confirmation passes no password; OnPasswordInputConfirm sends the last text
  // stored here.
  password_ = password;
  Send(Action::kPasswordChanged, Variant::Object({{in_meeting::kPassword, password}}));
}

void MeetingJoinFlow::OnPasswordInputCancel(PasswordInputDialog* /*dialog*/) {
  Send(Action::kCancelPasswordDialog);
}

void MeetingJoinFlow::OnPasswordInputConfirm(PasswordInputDialog* /*dialog*/) {
  ORVANE_LOG(Trace) << "Joining meeting has been called";
  Send(Action::kJoinWithPassword, password_);
}
