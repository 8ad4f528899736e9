/*
 * Changes the demo's state from behind the user interface, by one thrown event at a time, and
 * returns the event's name for the trail. The meeting's phase decides the kind: someone in the
 * waiting room is admitted, someone in a meeting mostly gets meeting events, and otherwise the
 * account, the network or the devices change. A separate entry signs in and joins a meeting. Both
 * work on the objects held by the demo's World and throw only the dice they are given.
 */
#include "monkey/demo_events.h"

#include <functional>

#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/interpretation/interpretation.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "pages/controller_manager.h"

namespace monkey {
namespace {

using namespace demo;
using Events = std::vector<std::pair<const char*, std::function<void()>>>;

// The events capture their caller's locals by reference, which holds because the picked one runs
// before this returns. Dice inside an event are thrown only if it is picked, so the number of
// throws differs from event to event.
std::string Cause(Dice& dice, const Events& events) {
  const auto& [name, cause] = dice.Pick(events);
  cause();
  return name;
}

// The network event leaves the network up two times in three, so an outage tends to end after a
// few more of them.
std::string CauseAccountEvent(Dice& dice) {
  Account& account = World::Get<Account>();
  return Cause(dice, {
                         {"sign in", [&] { account.SignIn(Account::Identity::kPersonal); }},
                         {"switch identity", [&] { account.SignIn(Account::Identity::kCompany); }},
                         {"sign out", [&] { account.SignOut(); }},
                         {"network", [&] { World::Get<Network>().up.Set(!dice.OneIn(3)); }},
                         {"devices",
                          [&] {
                            Devices& devices = World::Get<Devices>();
                            // Weighted the same way: all devices are plugged in twice as often as
                            // they are all pulled out.
                            dice.OneIn(3) ? devices.UnplugAll() : devices.PlugInAll();
                          }},
                     });
}

std::string CauseMeetingEvent(Dice& dice, Meeting& meeting) {
  Roster& roster = meeting.roster;
  // Needs a roster that is not empty. The pick can fall on the user too, whose microphone, hand or
  // role then changes without a click.
  const std::string id = dice.Pick(roster.members()).id;
  const bool is_me = id == roster.me().id;
  const bool on = dice.OneIn(2);
  // Endings are kept rare so that a meeting lasts long enough to be explored. With the 1 in 30
  // that the caller diverts to account events, about one event in 26 lands here (29/30 * 1/25).
  if (dice.OneIn(25)) {
    return Cause(dice, {
                           {"host ends", [&] { meeting.Leave(Meeting::Ending::kEndedByHost); }},
                           {"removed", [&] { meeting.Leave(Meeting::Ending::kRemoved); }},
                           {"to the waiting room", [&] { meeting.SendMeToWaitingRoom(); }},
                       });
  }
  // One throw of `on` serves whichever event is picked: speech gets a level from 1 to 100 or 0, a
  // share gets the member's id or an empty one, and the layout is kind 1 or 0. A departure that
  // falls on the user passes an empty id instead of theirs.
  return Cause(
      dice,
      {
          {"microphone", [&] { roster.SetMic(id, on); }},
          {"camera", [&] { roster.SetCamera(id, on); }},
          {"hand", [&] { roster.SetHandRaised(id, on); }},
          {"speech", [&] { roster.SetSpeakingLevel(id, on ? dice.Between(1, 100) : 0); }},
          {"role", [&] { roster.SetRole(id, on ? Role::kHost : Role::kCoHost); }},
          {"quality", [&] { roster.SetNetworkQuality(id, NetworkQuality(dice.Between(1, 4))); }},
          {"arrival", [&] { meeting.Arrive(MakeColleague(dice.Between(400, 9999))); }},
          {"departure", [&] { roster.Remove(is_me ? "" : id); }},
          {"share", [&] { meeting.share.Set({.member_id = on ? id : ""}); }},
          {"watermark", [&] { meeting.security.Set(&Security::watermark, on); }},
          {"waiting room", [&] { meeting.security.Set(&Security::waiting_room, on); }},
          {"second window", [&] { meeting.window.Set(&WindowState::has_secondary, on); }},
          {"recording",
           [&] { meeting.recording.Set(&Recording::state, Recording::State(dice.Below(3))); }},
          {"cloud recording", [&] { meeting.recording.Set(&Recording::in_cloud, on); }},
          {"lock", [&] { meeting.security.Set(&Security::locked, on); }},
          {"sharing allowed", [&] { meeting.security.Set(&Security::attendees_may_share, on); }},
          {"unmuting allowed", [&] { meeting.security.Set(&Security::attendees_may_unmute, on); }},
          {"chat allowed", [&] { meeting.security.Set(&Security::attendees_may_chat, on); }},
          {"chat message", [&] { World::Get<Chat>().Receive(id, on ? "\xF0\x9F\x98\x80" : "Hi"); }},
          {"interpretation",
           [&] {
             // Replaces the whole state, and throws the other fields even when `on` is false, so
             // mixes such as interpreting while nothing is running come up too. The braces fix the
             // order of the throws, which keeps a seed repeatable.
             World::Get<Interpretation>().state.Set({.running = on,
                                                     .channel = dice.Below(3),
                                                     .interpreting = dice.OneIn(2),
                                                     .spoken_index = dice.Below(2)});
           }},
          {"layout", [&] { meeting.layout.Set(&Layout::kind, Layout::Kind(on)); }},
      });
}

}  // namespace

std::string CauseDemoEvent(Dice& dice) {
  Meeting& meeting = World::Get<Meeting>();
  // Checked first and without a throw, so a stay in the waiting room ends with the next demo
  // event.
  if (meeting.phase() == Meeting::Phase::kWaitingRoom) {
    meeting.AdmitMe();
    return "admitted";
  }
  // Outside a meeting the dice are not thrown here. Inside one, 1 event in 30 goes to the account,
  // so signing out or losing the network also happens in mid-meeting.
  return meeting.in_meeting() && !dice.OneIn(30) ? CauseMeetingEvent(dice, meeting)
                                                 : CauseAccountEvent(dice);
}

std::string JoinAnyMeeting(Dice& dice) {
  // The ordinary code stands twice and so comes up two times in five, the others once in five
  // each.
  const char* const kCodes[] = {MeetingDirectory::kOrdinaryCode, MeetingDirectory::kOrdinaryCode,
                                MeetingDirectory::kWaitingRoomCode,
                                MeetingDirectory::kSharedScreenCode, MeetingDirectory::kLargeCode};
  const std::string code = dice.Pick(kCodes);
  Meeting& meeting = World::Get<Meeting>();
  // Any phase but idle counts, the waiting room included. The check precedes the sign-in, so a
  // meeting under way keeps its account.
  if (meeting.phase() != Meeting::Phase::kIdle) return "in a meeting already";

  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  if (meeting.Join({.code = code}) != JoinResult::kJoined) return "refused";
  // Joining is done on the model, so the meeting's page is asked for here, with the join page
  // named as the one it came from.
  CallPage(contract::page::kInMeeting, contract::command::kShow,
           meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
  return code;
}

}  // namespace monkey
