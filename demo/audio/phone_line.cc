/*
 * Plays a phone call as a chain of steps on one timer: Dial leads to Ring, and Ring to Answer,
 * which either connects or gives up. Each step shows in the observable call. A connected call and
 * the roster are kept in line both ways, and a change of the meeting's phase drops the call.
 */
#include "demo/audio/phone_line.h"

namespace demo {

std::string PhoneLine::Call::shown_number() const { return "+" + country_code + " " + number; }

PhoneLine::PhoneLine()
    : phase_connection_(meeting_.phase_changed.Connect([this] {
        // A pending Ring or Answer would otherwise set a stage on the emptied call.
        timer_.Stop();
        call.Set({});
      })),
      member_connection_(meeting_.roster.member_changed.Connect(
          [this](const Member& member) { FollowRoster(member); })) {}

void PhoneLine::Dial(std::string country_code, std::string number) {
  if (call->stage == Stage::kRinging || call->stage == Stage::kConnected) return;
  call.Set({.stage = Stage::kDialling,
            .country_code = std::move(country_code),
            .number = std::move(number)});
  timer_.StartOnce(kDialMs, [this] { Ring(); });
}

void PhoneLine::HangUp() {
  const Stage stage = call->stage;
  if (stage != Stage::kDialling && stage != Stage::kRinging && stage != Stage::kConnected) return;
  timer_.Stop();
  call.Set({});
  // The call is already idle here, so FollowRoster ignores the roster's answer to this change.
  if (stage == Stage::kConnected) meeting_.roster.SetAudioConnected(meeting_.roster.me().id, false);
}

void PhoneLine::Clear() {
  if (call->stage == Stage::kNoAnswer) call.Set({});
}

void PhoneLine::Ring() {
  call.Set(&Call::stage, Stage::kRinging);
  timer_.StartOnce(kRingMs, [this] { Answer(); });
}

void PhoneLine::Answer() {
  const std::string key = call->shown_number();
  // The insert succeeds for a number not in the set: the first call rings out, the second connects
  // and removes the number, and the third rings out again.
  if (rung_out_.insert(key).second) return call.Set(&Call::stage, Stage::kNoAnswer);
  rung_out_.erase(key);
  call.Set(&Call::stage, Stage::kConnected);
  meeting_.roster.SetAudioByPhone(meeting_.roster.me().id);
}

void PhoneLine::FollowRoster(const Member& member) {
  if (call->stage != Stage::kConnected || member.id != meeting_.roster.me().id) return;
  if (!member.audio_by_phone) call.Set({});
}

}  // namespace demo
