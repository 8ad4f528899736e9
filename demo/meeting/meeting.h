#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demo/core/signals.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/meeting/meeting_state.h"
#include "demo/meeting/observable.h"
#include "demo/meeting/roster.h"
#include "framework/variant.h"

namespace demo {

struct JoinRequest {
  // Reads "meeting_code", "password", "nickname", "camera_on" and "not_connect_local_audio_device".
  static JoinRequest FromMeetingItem(const framework::Variant& item);

  std::string code;
  std::string password;
  std::string nickname;  // Empty: the account's.
  bool camera_on = false;
  bool connects_audio = true;
};

enum class JoinResult {
  kJoined,
  kNoNetwork,
  kUnknownCode,
  kWrongPassword,
  kAlreadyInMeeting,
  kSignedInOnly,     // The user came as a guest.
  kOrganisationOnly  // The user is not of the organisation that holds it.
};

// What to tell the user about a refusal.
std::string DescribeRefusal(JoinResult result);

// The meeting that the user is in, if any. An object of the world, which outlasts each meeting, so
// its parts can be held by reference. State that belongs to one screen alone is a world object of
// its own, which starts afresh on `phase_changed`.
class Meeting {
 public:
  enum class Phase { kIdle, kWaitingRoom, kInMeeting };
  enum class Ending { kLeft, kEndedByMe, kEndedByHost, kRemoved };

  Meeting();

  // Leads into the meeting or its waiting room. Showing the window is the caller's business.
  JoinResult Join(const JoinRequest& request);
  // Whether the meeting lets the user in at all, as its host or by who the user is, before any
  // password is asked: kJoined, kSignedInOnly or kOrganisationOnly.
  static JoinResult WhoMayJoin(const MeetingInfo& info);
  // For the Leave button and the window's close button: the window's model asks the user.
  void RequestLeave() { leave_requested.Emit(); }
  // The window closes and the main window returns.
  void Leave(Ending ending = Ending::kLeft);

  // What the host does with the user.
  void AdmitMe();
  void SendMeToWaitingRoom();

  // Somebody arrives: into the waiting room while that is on, and not at all while locked, nor
  // while only those signed in or only the company's people may come and they are not.
  void Arrive(Member member);
  void Admit(std::string member_id);
  void Dismiss(std::string member_id);

  Phase phase() const { return phase_; }
  bool in_meeting() const { return phase_ == Phase::kInMeeting; }
  // These three describe the last meeting while the phase is kIdle.
  const MeetingInfo& info() const { return info_; }
  Ending ending() const { return ending_; }
  std::chrono::system_clock::time_point start_time() const { return start_time_; }
  // Since the user came in, on the timers' clock.
  int64_t elapsed_ms() const;

  bool i_am_sharing() const { return share->active() && share->member_id == roster.me().id; }
  bool other_is_sharing() const { return share->active() && !i_am_sharing(); }

  Roster roster;  // Holds only the user while that one waits.
  Observable<std::vector<Member>> waiting_members;
  // `share.Set({.member_id = id})` begins, `share.Set({})` stops. The user's own share swaps the
  // meeting window for the share toolbar.
  Observable<ScreenShare> share;
  Observable<Recording> recording;
  Observable<Security> security;
  Observable<Layout> layout;
  Observable<WindowState> window;

  // After everything above has been set for the new phase.
  Signal<> phase_changed;
  Signal<> leave_requested;

 private:
  void Enter(Phase phase, std::vector<Member> members);
  void ForgetThoseWhoLeft();

  Phase phase_ = Phase::kIdle;
  Ending ending_ = Ending::kLeft;
  MeetingInfo info_;
  std::chrono::system_clock::time_point start_time_;
  int64_t entered_at_ms_ = 0;
  std::shared_ptr<void> keep_client_running_;
  Connection membership_connection_;
};

}  // namespace demo
