/*
 * Runs the meeting itself: who may join, which phase it is in, and who is inside or waiting. Join
 * checks a request, keeps the meeting's info and passes on to Enter, the one place where the phase
 * changes; AdmitMe, SendMeToWaitingRoom and Leave go through it too. Enter resets what belongs to
 * a phase and emits phase_changed last. Other people come through Arrive, which puts them in the
 * roster or among waiting_members, from where Admit and Dismiss take them.
 */
#include "demo/meeting/meeting.h"

#include <algorithm>
#include <utility>

#include "basalt/timer.h"
#include "contract/join_meeting.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/application/preferences.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/network.h"
#include "demo/meeting/waiting_room_operations.h"

namespace demo {
namespace {

namespace join_meeting = contract::join_meeting;

// Used in place of a user id, since a guest has no account to take one from.
constexpr char kGuestId[] = "guest";

// A guest who gave no name is not given the account's.
std::string NameOf(const JoinRequest& request) {
  const Account& account = World::Get<Account>();
  if (!request.nickname.empty()) return request.nickname;
  return account.signed_in() ? account.nickname() : Text("IDS_DEMO_GUEST_NAME");
}

// The microphone is on from the start only when the general tab says not to mute it.
Member MakeMe(const JoinRequest& request, bool is_host) {
  const Account& account = World::Get<Account>();
  // Without a stored setting the user starts muted. Even when not muted, mic_on also needs
  // connected audio and a selected microphone.
  const bool muted = World::Get<Preferences>().Get(Preferences::kJoinAudioMuted).AsBool(true);
  return {.id = account.signed_in() ? account.user_id() : kGuestId,
          .name = NameOf(request),
          .role = is_host ? Role::kHost : Role::kAttendee,
          .guest = !account.signed_in(),
          .internal = account.signed_in() && account.identity() == Account::Identity::kCompany,
          .audio_connected = request.connects_audio,
          .mic_on = request.connects_audio && !muted &&
                    World::Get<Devices>().microphones.selected() != nullptr,
          .camera_on = request.camera_on};
}

// In a lively meeting a few of the many hold up a hand or talk; most are muted.
void Enliven(Member& colleague, int index) {
  constexpr int kUnmutedEvery = 7;
  constexpr int kSpeakingEvery = 3;  // Of those unmuted.
  constexpr int kHandEvery = 17;
  constexpr int kSpeakingLevel = 40;
  // Microphones are on for 0, 1 and 2, then for 8, 15, 22 and so on. Of these 1, 22 and 43 speak,
  // and 16, 33 and 50 raise a hand. The result depends on the index alone, so it is the same each
  // time.
  colleague.mic_on = index < 3 || index % kUnmutedEvery == 1;
  if (colleague.mic_on && index % (kUnmutedEvery * kSpeakingEvery) == 1) {
    colleague.speaking_level = kSpeakingLevel;
  }
  colleague.hand_raised = index % kHandEvery == kHandEvery - 1;
}

std::vector<Member> MakeEverybody(const Member& me, const MeetingInfo& info) {
  std::vector<Member> members = {me};
  for (int i = 0; i < info.colleagues; ++i) {
    Member colleague = MakeColleague(i);
    // There may be fewer remarks than colleagues; the others keep what MakeColleague gave them.
    if (i < std::ssize(info.remarks)) colleague.remark = info.remarks[i];
    if (info.lively) Enliven(colleague, i);
    members.push_back(std::move(colleague));
  }
  // The user is at index 0, so colleague 0 is at 1 and colleague 1 at 2. The size checks keep
  // these accesses within the list, and a colleague becomes host only if the user is not.
  if (info.colleagues > 0 && !me.is_host()) members[1].role = Role::kHost;
  if (info.colleagues > 1 && info.has_co_host) members[2].role = Role::kCoHost;
  return members;
}

}  // namespace

JoinRequest JoinRequest::FromMeetingItem(const framework::Variant& item) {
  // The item says whether to go without audio, so the value is turned round for connects_audio.
  return {.code = item.GetStr(join_meeting::kMeetingCode),
          .password = item.GetStr(join_meeting::kPassword),
          .nickname = item.GetStr(join_meeting::kNickname),
          .camera_on = item.GetBool(join_meeting::kCameraOn),
          .connects_audio = !item.GetBool(join_meeting::kNoAudio)};
}

std::string DescribeRefusal(JoinResult result) {
  // Without a default, a compiler can warn when a new result has no text. kJoined is no refusal
  // and gives an empty string.
  switch (result) {
    case JoinResult::kNoNetwork:
      return Text("IDS_DEMO_JOIN_NO_NETWORK");
    case JoinResult::kUnknownCode:
      return Text("IDS_DEMO_JOIN_UNKNOWN_CODE");
    case JoinResult::kWrongPassword:
      return Text("IDS_DEMO_JOIN_WRONG_PASSWORD");
    case JoinResult::kAlreadyInMeeting:
      return Text("IDS_DEMO_JOIN_ALREADY_IN_MEETING");
    case JoinResult::kSignedInOnly:
      return Text("IDS_DEMO_JOIN_SIGNED_IN_ONLY");
    case JoinResult::kOrganisationOnly:
      return Text("IDS_DEMO_JOIN_ORGANISATION_ONLY");
    case JoinResult::kJoined:
      break;
  }
  return {};
}

Meeting::Meeting()
    : membership_connection_(roster.membership_changed.Connect([this] { ForgetThoseWhoLeft(); })) {}

JoinResult Meeting::Join(const JoinRequest& request) {
  // All checks come before the first assignment, so a refused join leaves the state as it was.
  if (phase_ != Phase::kIdle) return JoinResult::kAlreadyInMeeting;
  if (!*World::Get<Network>().up) return JoinResult::kNoNetwork;
  const std::optional<MeetingInfo> info = World::Get<MeetingDirectory>().Find(request.code);
  if (!info) return JoinResult::kUnknownCode;
  if (const JoinResult refused = WhoMayJoin(*info); refused != JoinResult::kJoined) return refused;
  // An owner who is signed out is no host: they need the password and may land in the waiting room
  // like others.
  const bool is_host = info->is_mine && World::Get<Account>().signed_in();
  if (!is_host && !info->password.empty() && request.password != info->password) {
    return JoinResult::kWrongPassword;
  }

  info_ = *info;
  start_time_ = std::chrono::system_clock::now();
  // Held until Leave resets it.
  keep_client_running_ = World::Get<Client>().KeepRunning();
  // Set before Enter, so whoever hears of the new phase finds the rules in place. The waiting room
  // that host_has_waiting_room turns on is for later arrivals; the host goes straight in.
  security.Set({.signed_in_only = info_.signed_in_only,
                .internal_only = info_.internal_only,
                .waiting_room = info_.waiting_room || (is_host && info_.host_has_waiting_room)});
  layout.Set({});
  const Member me = MakeMe(request, is_host);
  if (info_.waiting_room && !is_host) {
    Enter(Phase::kWaitingRoom, {me});
  } else {
    Enter(Phase::kInMeeting, MakeEverybody(me, info_));
  }
  return JoinResult::kJoined;
}

// Leaves the password aside, so JoiningModel can call it before asking for one. The owner passes
// before any restriction is looked at. A guest facing both restrictions is told kOrganisationOnly,
// as that one is tested first.
JoinResult Meeting::WhoMayJoin(const MeetingInfo& info) {
  const Account& account = World::Get<Account>();
  if (info.is_mine && account.signed_in()) return JoinResult::kJoined;
  const bool of_the_organisation =
      account.signed_in() && account.identity() == Account::Identity::kCompany;
  if (info.internal_only && !of_the_organisation) return JoinResult::kOrganisationOnly;
  if (info.signed_in_only && !account.signed_in()) return JoinResult::kSignedInOnly;
  return JoinResult::kJoined;
}

void Meeting::Leave(Ending ending) {
  if (phase_ == Phase::kIdle) return;
  // Must be set before Enter, because listeners to phase_changed read it to learn why the meeting
  // ended.
  ending_ = ending;
  keep_client_running_.reset();
  Enter(Phase::kIdle, {});
}

void Meeting::AdmitMe() {
  if (phase_ != Phase::kWaitingRoom) return;
  // The user's entry is taken from the roster, not made anew from the request, so changes made to
  // it while waiting are kept.
  Enter(Phase::kInMeeting, MakeEverybody(roster.me(), info_));
}

void Meeting::SendMeToWaitingRoom() {
  if (in_meeting()) Enter(Phase::kWaitingRoom, {roster.me()});
}

void Meeting::Arrive(Member member) {
  // Somebody turned away by this or the next checks is dropped without a signal.
  if (!in_meeting() || security->locked) return;
  if ((security->signed_in_only && member.guest) || (security->internal_only && !member.internal))
    return;
  if (World::Get<WaitingRoomOperations>().IsBarred(member.id)) return;
  if (!security->waiting_room) return roster.Add(std::move(member));
  // Set replaces the whole list, so it is copied, altered and put back.
  std::vector<Member> waiting = *waiting_members;
  waiting.push_back(std::move(member));
  waiting_members.Set(std::move(waiting));
}

void Meeting::Admit(std::string member_id) {
  const auto found = std::ranges::find(*waiting_members, member_id, &Member::id);
  if (found == waiting_members->end()) return;
  // Copied before Dismiss, which replaces the list that found points into. Dismissing first also
  // means that nobody is both waiting and in the roster.
  Member member = *found;
  Dismiss(std::move(member_id));
  roster.Add(std::move(member));
}

void Meeting::Dismiss(std::string member_id) {
  std::vector<Member> waiting = *waiting_members;
  std::erase_if(waiting, [&](const Member& member) { return member.id == member_id; });
  waiting_members.Set(std::move(waiting));
}

// Counts from the last Enter, so the time in the waiting room is not included and coming back from
// there starts again at 0.
int64_t Meeting::elapsed_ms() const { return in_meeting() ? basalt::NowMs() - entered_at_ms_ : 0; }

void Meeting::Enter(Phase phase, std::vector<Member> members) {
  // The phase comes first, so that listeners to the resets below already see the new one. By the
  // time phase_changed goes out, everything is in place.
  phase_ = phase;
  entered_at_ms_ = basalt::NowMs();
  share.Set({});
  recording.Set({});
  waiting_members.Set({});
  window.Set({});
  roster.Reset(std::move(members));
  // Follows the roster's reset, so a listener that looks up the sharer searches the new members
  // and not the old.
  if (in_meeting() && info_.colleague_shares) share.Set({.member_id = MakeColleague(0).id});
  phase_changed.Emit();
}

void Meeting::ForgetThoseWhoLeft() {
  // Neither may name somebody who has gone. The share is dropped whole, but of the layout only the
  // lock goes, and the user's choice of kind stays.
  if (!roster.Find(share->member_id)) share.Set({});
  if (!roster.Find(layout->locked_member_id)) layout.Set(&Layout::locked_member_id, "");
}

}  // namespace demo
