/*
 * Takes the meeting window from a join request to Meeting::Join, asking the user for what is
 * lacking on the way. Begin stores the request, and after a delay AskOrJoin chooses the next step:
 * a phone check, the prompt, the password dialog or joining at once. The phone check leads back
 * into AskOrJoin, while the prompt and the dialog call Join themselves. A wrong password given
 * there can be corrected; any other refusal ends in GiveUpUnlessJoined, which explains it and
 * closes the window.
 */
#include "demo/meeting/joining_model.h"

#include "contract/guest_check_phone.h"
#include "contract/in_meeting.h"
#include "contract/join_meeting.h"
#include "contract/join_prompt.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/account/guest.h"
#include "demo/application/preferences.h"
#include "demo/home/quick_meeting_options.h"
#include "demo/meeting/network.h"

namespace demo {
namespace {

namespace alert = contract::alert;
namespace join_meeting = contract::join_meeting;
namespace join_prompt = contract::join_prompt;
using namespace contract::in_meeting;

// Matches each character outside 0 to 9; the prompt receives it as the password pattern.
constexpr char kNotADigit[] = "[^0-9]";

Variant GuestCheckParams() {
  return Variant::Object({{contract::guest_check_phone::kFromScheme, contract::page::kInMeeting}});
}

}  // namespace

JoiningModel::JoiningModel() {
  On(Action::kJoin, &JoiningModel::Begin);
  On(Action::kJoinFromPrompt, &JoiningModel::JoinFromPrompt);
  On(Action::kPromptTextChanged, &JoiningModel::OnPromptTextChanged);
  On(Action::kPasswordChanged, [this](const Variant& change) {
    // Typing after a wrong password thus replaces the kWrong state of the dialog. The text is not
    // stored here; JoinWithPassword receives it with its own action.
    ShowPasswordDialog(change[kPassword].empty() ? PasswordPrompt::kEmpty : PasswordPrompt::kTyped);
  });
  On(Action::kJoinWithPassword, &JoiningModel::JoinWithPassword);
  On(Action::kCancelPasswordDialog, [this] { CloseWindow(); });
  Watch(World::Get<Guest>().check_ended, &JoiningModel::OnGuestCheckEnded);
}

void JoiningModel::Begin(const Variant& item) {
  if (meeting_.phase() != Meeting::Phase::kIdle) {
    // Asking again for the meeting one is in does nothing. Another code only brings a toast, and
    // both the running meeting and request_ stay as they are.
    if (item.GetStr(kMeetingCode) == meeting_.info().code) return;
    return Toast(DescribeRefusal(JoinResult::kAlreadyInMeeting));
  }
  request_ = JoinRequest::FromMeetingItem(item);
  // Home and the schedule offer no choice of camera: a meeting started from the quick menu keeps
  // the menu's, any other the general tab's. A launch URL that names one has it already.
  const std::optional<bool> quick =
      World::Get<QuickMeetingOptions>().TakeCameraChoice(request_.code);
  // The choice can turn the camera on but not off: a request that already has it on keeps it. A
  // quick choice of false still counts as a choice, so the preference is then ignored.
  request_.camera_on |=
      quick.value_or(item.GetStr(contract::param::kFromWhere) != contract::page::kScheme &&
                     World::Get<Preferences>().Get(Preferences::kJoinWithCamera).AsBool(false));
  // An earlier request may have left the password dialog up.
  ShowPasswordDialog(PasswordPrompt::kClosed);
  Publish(Property::kWaitingTips, Variant::Object({{kShow, true}}));
  After(kServerDelayMs, &JoiningModel::AskOrJoin);
}

void JoiningModel::AskOrJoin() {
  Publish(Property::kWaitingTips, Variant::Object({{kShow, false}}));
  // A meeting may have begun during the delay or the phone check. Going on would end in the
  // kAlreadyInMeeting alert, whose answer closes the window.
  if (meeting_.phase() != Meeting::Phase::kIdle) return;

  const auto info = World::Get<MeetingDirectory>().Find(request_.code);
  // With an unknown code or no network nothing is asked; Join at the end finds the same obstacle
  // and returns the fitting refusal.
  if (info && *World::Get<Network>().up) {
    // Refusals that no password could lift come first, so that nobody types one in vain.
    if (const JoinResult refused = Meeting::WhoMayJoin(*info); refused != JoinResult::kJoined)
      return GiveUpUnlessJoined(refused);
    if (World::Get<Guest>().MustConfirmPhoneFor(*info)) return CheckGuest();
    const bool needs_password = info->ToMeetingItem().GetBool(join_meeting::kNeedsPassword);
    if (!World::Get<Account>().signed_in()) return ShowPrompt(needs_password);
    if (needs_password) return ShowPasswordDialog(PasswordPrompt::kEmpty);
  }
  GiveUpUnlessJoined(meeting_.Join(request_));
}

void JoiningModel::CheckGuest() {
  OpenPage(contract::page::kGuestCheckPhone, GuestCheckParams());
  awaiting_check_ = true;
}

void JoiningModel::OnGuestCheckEnded() {
  // An ending counts only if this window opened the check, and only once.
  if (!std::exchange(awaiting_check_, false)) return;
  // The check's window may be in the middle of closing itself.
  After(0, [this] {
    Route({.scheme = contract::page::kGuestCheckPhone,
           .params = GuestCheckParams(),
           .flags = contract::router::kClose});
    // Once confirmed, the request runs through AskOrJoin from the start, so the prompt or the
    // password dialog can still follow.
    World::Get<Guest>().phone_confirmed ? AskOrJoin() : CloseWindow();
  });
}

void JoiningModel::ShowPrompt(bool with_password) {
  // JoinFromPrompt stores this name, so the prompt offers the one given last.
  const Variant nickname = World::Get<Preferences>().GetPersonal(Preferences::kCustomNickname);
  SendCommand(Property::kShowPrompt,
              Variant::Object(
                  {{kPromptType, with_password ? Prompt::kPasswordAndNickname : Prompt::kNickname},
                   {join_prompt::kNickname, nickname.AsStr()},
                   {kPasswordPattern, kNotADigit},
                   {join_prompt::kCameraOn, request_.camera_on},
                   {join_prompt::kNoAudio, !request_.connects_audio},
                   {join_prompt::kNoAudioText, Text("IDS_DEMO_JOIN_WITHOUT_AUDIO")},
                   {join_prompt::kSwitchesVisible, true}}));
}

void JoiningModel::JoinFromPrompt(const Variant& answer) {
  // Built from the answer alone and not from request_, so the answer must carry the meeting code
  // as well as what the user entered.
  const JoinRequest request = JoinRequest::FromMeetingItem(answer);
  const JoinResult result = meeting_.Join(request);
  if (result == JoinResult::kWrongPassword) {
    return EnterState(State::kJoinRefused,
                      Variant::Object({{kErrorMessage, DescribeRefusal(result)}}));
  }
  // Every result but a wrong password accepts the prompt, so the name is remembered even if the
  // join fails, say for want of a network.
  World::Get<Preferences>().SetPersonal(Preferences::kCustomNickname, request.nickname);
  EnterState(State::kPromptAccepted);
  GiveUpUnlessJoined(result);
}

void JoiningModel::OnPromptTextChanged(const Variant& change) {
  // Only the password decides whether the button is enabled. An empty nickname may pass, since
  // NameOf puts another name in its place.
  if (change.GetEnum<PromptField>(kPromptField) != PromptField::kPassword) return;
  SendCommand(Property::kPromptJoinEnabled, !change[kContent].empty());
}

void JoiningModel::ShowPasswordDialog(PasswordPrompt prompt) {
  SendCommand(Property::kPasswordDialog, Describe(prompt));
}

void JoiningModel::JoinWithPassword(const Variant& password) {
  // The rest of request_ stays for further attempts.
  request_.password = password.AsStr();
  const JoinResult result = meeting_.Join(request_);
  if (result == JoinResult::kWrongPassword) {
    return ShowPasswordDialog(PasswordPrompt::kWrong);
  }
  ShowPasswordDialog(PasswordPrompt::kClosed);
  GiveUpUnlessJoined(result);
}

void JoiningModel::GiveUpUnlessJoined(JoinResult result) {
  // Success needs nothing here, as the meeting's phase change tells the window. After a refusal
  // the window closes whatever the answer to the alert.
  if (result == JoinResult::kJoined) return;
  Alert(Variant::Object({{alert::kTitle, Text("IDS_DEMO_JOIN_FAILED")},
                         {alert::kContent, DescribeRefusal(result)},
                         {alert::kPositive, Text("IDS_DEMO_OK")}}),
        [this](alert::Result, const Variant&) { CloseWindow(); });
}

}  // namespace demo
