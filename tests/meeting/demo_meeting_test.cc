/*
 * Runs the demo's meeting without any window and checks its rules: who may join, what follows when
 * a member leaves, and how time changes things. Tests act on the meeting, its roster and the
 * services found through World, then read their state or what a ModelProbe has recorded. Timed
 * behaviour moves when a test advances the manual clock, whereas the schedule tests take the
 * present from std::time. A test must join a meeting before it works with the members, and leave
 * it before joining another.
 */
#include <gmock/gmock.h>

#include <ctime>
#include <optional>
#include <set>

#include "basalt/timer.h"
#include "contract/home.h"
#include "contract/status_tips.h"
#include "contract/waiting_room.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/home/meeting_rows.h"
#include "demo/meeting/meeting_life.h"
#include "demo/meeting/moderation.h"
#include "demo/meeting/network.h"
#include "demo/meeting/toolbar_visibility.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

class DemoMeetingTest : public testing::Test {
 protected:
  // Every test starts signed in with the personal identity; the one about the time left signs in
  // again for each of its cases.
  DemoMeetingTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  // Declared before the world, so the manual clock is in place while the world is built and
  // outlives it.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
};

// The steps build on one another: each refusal must leave the user outside, or the next join would
// answer kAlreadyInMeeting. The code is accepted with spaces in it.
TEST_F(DemoMeetingTest, RefusesAsAServerWould) {
  EXPECT_EQ(meeting_.Join({.code = "999999999"}), JoinResult::kUnknownCode);
  EXPECT_EQ(meeting_.Join({.code = MeetingDirectory::kPasswordCode}), JoinResult::kWrongPassword);
  World::Get<Network>().up.Set(false);
  EXPECT_EQ(meeting_.Join({.code = "100 200 300"}), JoinResult::kNoNetwork);
  World::Get<Network>().up.Set(true);
  EXPECT_EQ(meeting_.Join({.code = "100 200 300"}), JoinResult::kJoined);
  EXPECT_EQ(meeting_.Join({.code = "100 200 300"}), JoinResult::kAlreadyInMeeting);
}

// The waiting room and the home page read one schedule.
TEST_F(DemoMeetingTest, TheWaitingRoomTellsTheStartThatHomeLists) {
  // Taken once and passed to both calls, so the rows and the day names below are worked out from
  // the same moment.
  const std::time_t now = std::time(nullptr);
  std::time_t listed = 0;
  const framework::Variant rows = MakeMeetingRows(World::Get<Calendar>().Upcoming(now), now);
  for (const framework::Variant& row : rows.AsArray()) {
    if (row.GetStr(contract::home::kMeetingCode) != MeetingDirectory::kWaitingRoomCode) continue;
    listed = row.GetInt64(contract::home::kBeginTime);
    break;
  }
  // Zero means that no row had the waiting room's code, and the comparison below would have
  // nothing to go by.
  ASSERT_NE(listed, 0);
  std::tm local = {};
  localtime_s(&local, &listed);
  // The literal's size counts its terminator: five characters and a null make six bytes, exactly
  // what %H:%M needs.
  char time_of_day[sizeof("23:59")] = {};
  std::strftime(time_of_day, sizeof(time_of_day), "%H:%M", &local);

  // Attached before the join, so that the probe is there for what the join publishes.
  const auto room = test::ModelProbe::Attach(contract::waiting_room::kModelId,
                                             {contract::waiting_room::Property::kMeeting});
  meeting_.Join({.code = MeetingDirectory::kWaitingRoomCode});
  const std::string start = room->properties.Last(contract::waiting_room::Property::kMeeting)
                                .GetStr(contract::waiting_room::kStartTime);
  EXPECT_THAT(start, testing::HasSubstr(time_of_day));
  // The day is expected in the text just when the meeting falls on another day than today;
  // otherwise the time alone is checked.
  if (LocalDay(listed) != LocalDay(now)) {
    EXPECT_THAT(start, testing::HasSubstr(DayName(LocalDay(listed), now)));
  }
}

// A meeting of the user's own that is begun early keeps its planned length, which a free account
// cuts to the length that its meetings may have.
TEST_F(DemoMeetingTest, TheHostsTimeLeftFollowsTheCalendarAndTheAccount) {
  const std::time_t now = std::time(nullptr);
  const auto& directory = World::Get<MeetingDirectory>();
  std::optional<Appointment> later;
  for (const Appointment& appointment : World::Get<Calendar>().Upcoming(now)) {
    // The times are in seconds, so the free length is multiplied by 60. A meeting no longer than
    // that would give both accounts the same time left, and the cut would go untested.
    const bool long_enough =
        appointment.end - appointment.begin > 60 * Account::kFreeMeetingMinutes;
    if (appointment.begin > now && long_enough && directory.Find(appointment.code)->is_mine) {
      later = appointment;
      break;
    }
  }
  ASSERT_TRUE(later);
  // Back to whole minutes: a meeting of 5400 seconds is planned for 90.
  const int64_t planned = (later->end - later->begin) / 60;

  const struct {
    Account::Identity identity;
    int64_t minutes;
  } cases[] = {{Account::Identity::kCompany, planned},
               {Account::Identity::kPersonal, Account::kFreeMeetingMinutes}};
  for (const auto& [identity, minutes] : cases) {
    // The identity has to change before the join, since the time left is read right after it. The
    // Leave at the end of the round lets the next case join the same code.
    World::Get<Account>().SignIn(identity);
    const auto cards = test::ModelProbe::Attach(contract::status_tips::kModelId,
                                                {contract::status_tips::Property::kCards});
    meeting_.Join({.code = later->code});
    const std::string hint =
        cards->properties.Last(contract::status_tips::Property::kCards)[0].GetStr(
            contract::status_tips::kHint);
    EXPECT_EQ(hint, Text("IDS_DEMO_CARD_TIME_LEFT", {std::to_string(minutes)}));
    meeting_.Leave();
  }
}

TEST_F(DemoMeetingTest, TheLargeMeetingHasThreeHundredDifferentPeople) {
  meeting_.Join({.code = MeetingDirectory::kLargeCode});
  // A set drops repeats, so among 300 members a single shared name would leave 299.
  std::set<std::string> names;
  for (const Member& member : roster_.members()) names.insert(member.name);
  EXPECT_EQ(names.size(), 300u);
}

TEST_F(DemoMeetingTest, WhoLeavesTakesTheirShareLockAndTurnAlong) {
  meeting_.Join({.code = MeetingDirectory::kSharedScreenCode});
  // Locked by hand, so that member-0 holds both the lock and the share when they go. One removal
  // must then end the share, empty the lock and pass the active speaker on to member-1.
  meeting_.layout.Set(&Layout::locked_member_id, "member-0");
  ASSERT_TRUE(meeting_.other_is_sharing());

  roster_.Remove("member-0");
  EXPECT_FALSE(meeting_.share->active());
  EXPECT_EQ(meeting_.layout->locked_member_id, "");
  EXPECT_EQ(roster_.active_speaker()->id, "member-1");
}

TEST_F(DemoMeetingTest, ArrivalsWaitOrStayOutAsSecuritySays) {
  meeting_.Join({.code = World::Get<MeetingDirectory>().AddQuickMeeting().code});
  // The two settings are switched on in turn. With the waiting room on, member-0 waits; once the
  // meeting is locked as well, member-1 is turned away and does not even wait.
  meeting_.security.Set(&Security::waiting_room, true);
  meeting_.Arrive(MakeColleague(0));
  meeting_.security.Set(&Security::locked, true);
  meeting_.Arrive(MakeColleague(1));
  ASSERT_EQ(meeting_.waiting_members->size(), 1u);

  // Admitting still works while the meeting is locked. The two in the roster are then the user and
  // member-0.
  meeting_.Admit("member-0");
  EXPECT_TRUE(meeting_.waiting_members->empty());
  EXPECT_EQ(roster_.members().size(), 2u);
}

TEST_F(DemoMeetingTest, TheOthersActOnlyWhenLifeIsOn) {
  // With life off, a whole minute passes and nobody lets the user in.
  meeting_.Join({.code = MeetingDirectory::kWaitingRoomCode});
  clock_.Advance(60'000);
  EXPECT_FALSE(meeting_.in_meeting());

  std::set<std::string> speakers;
  const Connection connection = roster_.member_changed.Connect([&](const Member& member) {
    if (member.speaking()) speakers.insert(member.id);
  });
  // Once life is on, a minute is enough for the user to be let in and for both others to have
  // spoken.
  World::Get<MeetingLife>().SetEnabled(true);
  clock_.Advance(60'000);
  EXPECT_EQ(speakers, (std::set<std::string>{"member-0", "member-1"}));
}

// After "mute all" the room is quiet: nobody speaks or turns a microphone on by themselves, though
// they may, until the host unmutes them.
TEST_F(DemoMeetingTest, MutedByTheHostTheOthersWaitToBeAsked) {
  ASSERT_EQ(meeting_.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  World::Get<MeetingLife>().SetEnabled(true);
  // Ten seconds of life first, so that the muting meets a meeting already under way.
  clock_.Advance(10'000);
  const std::string me = roster_.me().id;
  Moderation& moderation = World::Get<Moderation>();
  ASSERT_EQ(moderation.MuteAll(me, /*members_may_unmute=*/true), CommandResult::kDone);

  std::set<std::string> heard;
  // Connected after MuteAll, so changes made by the muting itself are not counted. The user is
  // left out, since the rule is about the others.
  const Connection connection = roster_.member_changed.Connect([&](const Member& member) {
    if (member.id != me && (member.mic_on || member.speaking())) heard.insert(member.id);
  });
  clock_.Advance(60'000);
  EXPECT_THAT(heard, testing::IsEmpty());

  ASSERT_EQ(moderation.UnmuteAll(me), CommandResult::kDone);
  // Cleared after UnmuteAll, so what the command itself changes is dropped and the next minute has
  // to bring somebody's microphone or voice.
  heard.clear();
  clock_.Advance(60'000);
  EXPECT_THAT(heard, testing::Not(testing::IsEmpty()));
}

TEST_F(DemoMeetingTest, ToolbarsHideOnlyInFullScreenAndNotUnderThePointer) {
  ToolbarVisibility& toolbars = World::Get<ToolbarVisibility>();
  // Lets one full rest pass and then reads the state, so each call below tells what the toolbars
  // do when left alone after the step before it.
  const auto is_hidden_after_rest = [&] {
    clock_.Advance(ToolbarVisibility::kRestMs);
    return *toolbars.hidden;
  };
  meeting_.Join({.code = MeetingDirectory::kOrdinaryCode});
  toolbars.ShowForAWhile();
  EXPECT_FALSE(is_hidden_after_rest());
  meeting_.window.Set(&WindowState::full_screen, true);
  EXPECT_TRUE(is_hidden_after_rest());
  // The toolbars are hidden at this point, so Hold has to bring them back as well as keep them
  // through the rest. After Release they hide again within one rest.
  toolbars.Hold();
  EXPECT_FALSE(is_hidden_after_rest());
  toolbars.Release();
  EXPECT_TRUE(is_hidden_after_rest());
  // Leaving happens while they are hidden, and must show them again at once, without the clock
  // moving.
  meeting_.Leave();
  EXPECT_FALSE(*toolbars.hidden);
}

}  // namespace
}  // namespace demo
