#pragma once

#include "demo/join/password_prompt.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_window_model.h"

namespace demo {

// The half of the meeting window's model that joins. A guest is asked by a prompt for a name, and
// for the password if there is one; a user who is signed in only gets the password dialog.
class JoiningModel : public MeetingWindowModel<contract::in_meeting::Contract> {
 protected:
  JoiningModel();

  // The user has given up, or has read why it cannot be done.
  virtual void CloseWindow() = 0;

  Meeting& meeting_ = World::Get<Meeting>();

 private:
  void Begin(const Variant& item);
  void AskOrJoin();
  void CheckGuest();
  void OnGuestCheckEnded();
  void ShowPrompt(bool with_password);
  void JoinFromPrompt(const Variant& answer);
  void OnPromptTextChanged(const Variant& change);
  void ShowPasswordDialog(PasswordPrompt prompt);
  void JoinWithPassword(const Variant& password);
  void GiveUpUnlessJoined(JoinResult result);

  JoinRequest request_;
  bool awaiting_check_ = false;
};

}  // namespace demo
