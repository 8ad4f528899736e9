/*
 * Gives Moderation commands in demo meetings and checks their results against the roster, the
 * waiting room, the toolbar and the video grid. A command names the acting member first, so a test
 * can act as the host, a co-host or a plain member. The fixture signs in but leaves joining to the
 * test, because the meeting code decides the user's role: host of the ordinary meeting, plain
 * member of the member meeting. Newcomers come through Arrive, or from MeetingLife as the manual
 * clock advances.
 */
#include "demo/meeting/moderation.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "basalt/timer.h"
#include "contract/toolbar.h"
#include "contract/video_grid.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/meeting/meeting_life.h"
#include "demo/toolbar/toolbar_state.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace grid = contract::video_grid;
using contract::toolbar::Property;
using testing::Contains;
using testing::Each;
using testing::Field;

// Everything that a command may change, to see that a refusal changes none of it.
struct MeetingSnapshot {
  // The defaulted comparison covers each field, so a field added below joins the refusal check by
  // itself, provided that its type can be compared and Snap fills it.
  bool operator==(const MeetingSnapshot&) const = default;

  Meeting::Phase phase;
  std::vector<Member> members;
  std::vector<Member> waiting;
  Security security;
};

// Copies the lists and the settings, so the snapshot keeps the old state while a command works on
// the meeting.
MeetingSnapshot Snap(const Meeting& meeting) {
  return {meeting.phase(), meeting.roster.members(), *meeting.waiting_members, *meeting.security};
}

// Keeps the order of the seats as published, and gives an empty list for no seats.
std::vector<std::string> SeatedIds(const framework::Variant& seats) {
  std::vector<std::string> ids;
  for (const framework::Variant& seat : seats.AsArray()) {
    ids.push_back(seat.GetStr(grid::SeatKey::kUserId));
  }
  return ids;
}

class ModerationTest : public testing::Test {
 protected:
  ModerationTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  // ASSERT_EQ needs a function that returns void. On failure it marks the test as failed but
  // leaves only this helper.
  void Join(const char* code) { ASSERT_EQ(meeting_.Join({.code = code}), JoinResult::kJoined); }
  const std::string& me() const { return roster_.me().id; }
  // The id must be in the roster, since the pointer from Find is dereferenced unchecked. To test
  // for absence, call roster_.Find directly.
  const Member& member(const std::string& id) const { return *roster_.Find(id); }
  // Described afresh from the meeting on each call, so two calls around a command can be compared.
  std::string MembersText() const {
    return DescribeToolbar(meeting_).at(Property::kMembersText).AsStr();
  }

  struct Refusal {
    const char* what;
    // A callable and not a result, because ExpectRefused has to take its snapshot before the
    // command runs.
    std::function<CommandResult()> command;
    CommandResult expected;
  };
  void ExpectRefused(const std::vector<Refusal>& cases) {
    for (const auto& [what, command, expected] : cases) {
      // Taken anew for each case, so a change is blamed on the command that made it and not on
      // those after it.
      const MeetingSnapshot before = Snap(meeting_);
      EXPECT_EQ(command(), expected) << what;
      EXPECT_TRUE(Snap(meeting_) == before) << what << " changed the meeting";
    }
  }

  // The clock and the world are built first, because the references below are taken from World as
  // the fixture is constructed.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
  Moderation& moderation_ = World::Get<Moderation>();
};

TEST_F(ModerationTest, TheOrdinaryMeetingHasSixPeopleWithOrganisationsAndRemarks) {
  Join(MeetingDirectory::kOrdinaryCode);
  ASSERT_EQ(roster_.members().size(), 6u);
  EXPECT_EQ(roster_.me().shown_role(), ShownRole::kHost);
  EXPECT_TRUE(meeting_.security->waiting_room) << "Visitors wait while the user hosts";

  std::map<ShownRole, int> roles;
  int remarks = 0;
  for (const Member& colleague : roster_.members()) {
    // The user is the host and would add a role of their own to the map compared below.
    if (colleague.id == me()) continue;
    ++roles[colleague.shown_role()];
    remarks += !colleague.remark.empty();
    // Works both ways: guests have no organisation, and everybody else has one.
    EXPECT_EQ(colleague.organization.empty(), colleague.guest) << colleague.name;
  }
  // Four members and one guest make up the five others. Comparing whole maps also rules out a
  // second host or a co-host.
  EXPECT_EQ(roles, (std::map<ShownRole, int>{{ShownRole::kMember, 4}, {ShownRole::kGuest, 1}}));
  EXPECT_GE(remarks, 2);
}

TEST_F(ModerationTest, AGuestWaitsNowhereInTheOrdinaryMeeting) {
  // Undoes the fixture's sign-in, and must come before Join for the user to enter as a guest.
  World::Get<Account>().SignOut();
  Join(MeetingDirectory::kOrdinaryCode);
  EXPECT_TRUE(meeting_.in_meeting());
  EXPECT_FALSE(meeting_.security->waiting_room);
  EXPECT_EQ(roster_.me().shown_role(), ShownRole::kGuest);
  // Without a signed-in user to host it, the same meeting is led by member-0.
  EXPECT_EQ(roster_.host()->id, "member-0");
}

TEST_F(ModerationTest, TheLargeMeetingHasHandsSpeakersAndMostlyMutedMembers) {
  Join(MeetingDirectory::kLargeCode);
  ASSERT_EQ(roster_.members().size(), 300u);
  int muted = 0;
  for (const Member& member : roster_.members()) muted += !member.mic_on;
  EXPECT_GT(muted, 200);
  EXPECT_GE(roster_.raised_hands().size(), 5u);
  // This check also gives the next one its force, since Each accepts an empty list.
  EXPECT_GE(roster_.speakers().size(), 5u);
  EXPECT_THAT(roster_.speakers(), Each(Field(&Member::mic_on, true)));
}

TEST_F(ModerationTest, InTheMemberMeetingTheUserHasNoRole) {
  Join(MeetingDirectory::kMemberCode);
  EXPECT_EQ(roster_.me().shown_role(), ShownRole::kMember);
  EXPECT_EQ(member("member-0").shown_role(), ShownRole::kHost);
  EXPECT_EQ(member("member-1").shown_role(), ShownRole::kCoHost);
  EXPECT_FALSE(member("member-0").remark.empty());
}

TEST_F(ModerationTest, APlainMemberCannotActAsHost) {
  Join(MeetingDirectory::kMemberCode);
  meeting_.Arrive(MakeColleague(40));  // The waiting room is off: straight in.
  // Set directly on the meeting, because the user is a plain member here and the command would be
  // refused.
  meeting_.security.Set(&Security::waiting_room, true);
  // Now member-40 is in the meeting and member-41 waits. The cases below need one of each, so that
  // a refusal is about the role and not about an unknown id.
  meeting_.Arrive(MakeColleague(41));
  ASSERT_EQ(meeting_.waiting_members->size(), 1u);

  const std::string& m = me();
  const auto kNo = CommandResult::kNotAllowed;
  // The role is checked before the target: a plain member who picks themselves as host gets
  // kNotAllowed, where the host doing the same gets kNotOnThemselves.
  ExpectRefused({
      {"mute another", [&] { return moderation_.Mute(m, "member-3"); }, kNo},
      {"unmute another", [&] { return moderation_.Unmute(m, "member-3"); }, kNo},
      {"mute all", [&] { return moderation_.MuteAll(m, true); }, kNo},
      {"unmute all", [&] { return moderation_.UnmuteAll(m); }, kNo},
      {"rename another", [&] { return moderation_.Rename(m, "member-3", "Bo"); }, kNo},
      {"take the meeting", [&] { return moderation_.MakeHost(m, m); }, kNo},
      {"make a co-host", [&] { return moderation_.MakeCoHost(m, "member-3"); }, kNo},
      {"unmake the co-host", [&] { return moderation_.WithdrawCoHost(m, "member-1"); }, kNo},
      {"remove", [&] { return moderation_.Remove(m, "member-40"); }, kNo},
      {"lock", [&] { return moderation_.Lock(m, true); }, kNo},
      {"limit who joins", [&] { return moderation_.LimitJoining(m, true); }, kNo},
      {"open the waiting room", [&] { return moderation_.SetWaitingRoom(m, false); }, kNo},
      {"allow", [&] { return moderation_.Admit(m, "member-41"); }, kNo},
      {"allow all", [&] { return moderation_.AdmitAll(m); }, kNo},
      {"remove from waiting", [&] { return moderation_.Dismiss(m, "member-41"); }, kNo},
      {"remove all waiting", [&] { return moderation_.DismissAll(m); }, kNo},
  });
  // What concerns the user alone needs no role.
  EXPECT_EQ(moderation_.Rename(m, m, "Ada"), CommandResult::kDone);
  EXPECT_EQ(roster_.me().name, "Ada");
}

TEST_F(ModerationTest, TheHostIsRefusedWhatAServerWouldRefuse) {
  Join(MeetingDirectory::kOrdinaryCode);
  const std::string& m = me();
  // The limit is 20 characters, so 21 is the shortest name that is too long. The place of an id
  // matters: member-99 is an unknown member as a target but not in the meeting as the one who
  // acts. Admit looks only among those waiting, so member-1, who is already inside, is unknown to
  // it.
  ExpectRefused({
      {"remove oneself", [&] { return moderation_.Remove(m, m); }, CommandResult::kNotOnThemselves},
      {"hand the meeting to oneself", [&] { return moderation_.MakeHost(m, m); },
       CommandResult::kNotOnThemselves},
      {"make oneself co-host", [&] { return moderation_.MakeCoHost(m, m); },
       CommandResult::kNotOnThemselves},
      {"empty name", [&] { return moderation_.Rename(m, "member-1", ""); },
       CommandResult::kEmptyName},
      {"blank name", [&] { return moderation_.Rename(m, "member-1", "  \t "); },
       CommandResult::kEmptyName},
      {"long name", [&] { return moderation_.Rename(m, "member-1", std::string(21, 'a')); },
       CommandResult::kNameTooLong},
      {"long own name", [&] { return moderation_.Rename(m, m, std::string(21, 'a')); },
       CommandResult::kNameTooLong},
      {"unknown member", [&] { return moderation_.Mute(m, "member-99"); },
       CommandResult::kUnknownMember},
      {"remove who left", [&] { return moderation_.Remove(m, "member-99"); },
       CommandResult::kUnknownMember},
      {"allow who is not waiting", [&] { return moderation_.Admit(m, "member-1"); },
       CommandResult::kUnknownMember},
      {"remove who is not waiting", [&] { return moderation_.Dismiss(m, "member-99"); },
       CommandResult::kUnknownMember},
      {"somebody from outside", [&] { return moderation_.Lock("member-99", true); },
       CommandResult::kNotInMeeting},
  });
  // The host may unmute member-3, so the missing audio connection is the only reason left for a
  // refusal.
  roster_.SetAudioConnected("member-3", false);
  ExpectRefused({{"unmute without audio", [&] { return moderation_.Unmute(m, "member-3"); },
                  CommandResult::kNoAudio}});

  // Comes last, because the cases above need a running meeting. Once it is over, even a command
  // the host was entitled to gives kNotInMeeting.
  meeting_.Leave();
  ExpectRefused({{"after the meeting", [&] { return moderation_.MuteAll(m, true); },
                  CommandResult::kNotInMeeting}});
}

TEST_F(ModerationTest, ACoHostLeavesTheHostAlone) {
  Join(MeetingDirectory::kOrdinaryCode);
  // The roles are set on the roster itself, which turns the user's own meeting into one hosted by
  // member-0 with the user as co-host.
  roster_.SetRole("member-0", Role::kHost);
  roster_.SetRole(me(), Role::kCoHost);
  const std::string& m = me();
  const auto kNo = CommandResult::kNotAllowed;
  ExpectRefused({
      {"mute the host", [&] { return moderation_.Mute(m, "member-0"); }, kNo},
      {"rename the host", [&] { return moderation_.Rename(m, "member-0", "Bo"); }, kNo},
      {"remove the host", [&] { return moderation_.Remove(m, "member-0"); }, kNo},
      {"hand the meeting over", [&] { return moderation_.MakeHost(m, "member-1"); }, kNo},
      {"make a co-host", [&] { return moderation_.MakeCoHost(m, "member-1"); }, kNo},
  });

  // Muting all is open to a co-host but passes over the host, whose microphone stays on.
  EXPECT_EQ(moderation_.MuteAll(m, true), CommandResult::kDone);
  EXPECT_TRUE(member("member-0").mic_on);
  EXPECT_FALSE(member("member-1").mic_on);
  // The same command was refused for member-0, so the refusal came from the target's role and not
  // from the command.
  EXPECT_EQ(moderation_.Remove(m, "member-1"), CommandResult::kDone);
  EXPECT_FALSE(roster_.Find("member-1"));
}

TEST_F(ModerationTest, MutesAndUnmutesOneOrAll) {
  Join(MeetingDirectory::kOrdinaryCode);
  const std::string& m = me();
  // The user's microphone is turned on so that a later check can show that muting all spares the
  // one who asks.
  roster_.SetMic(m, true);
  // Without this, the check after Mute could pass although the command did nothing.
  ASSERT_TRUE(member("member-0").mic_on);

  EXPECT_EQ(moderation_.Mute(m, "member-0"), CommandResult::kDone);
  EXPECT_FALSE(member("member-0").mic_on);
  EXPECT_EQ(moderation_.Unmute(m, "member-3"), CommandResult::kDone);
  EXPECT_TRUE(member("member-3").mic_on);

  // UnmuteAll skips a member without audio and still reports kDone, where Unmute on that member
  // alone would give kNoAudio.
  roster_.SetAudioConnected("member-4", false);
  EXPECT_EQ(moderation_.UnmuteAll(m), CommandResult::kDone);
  for (const Member& member : roster_.members()) {
    // One comparison checks both sides: member-4 must be off and everybody else on.
    EXPECT_EQ(member.mic_on, member.id != "member-4") << member.name;
  }

  EXPECT_EQ(moderation_.MuteAll(m, /*members_may_unmute=*/false), CommandResult::kDone);
  EXPECT_TRUE(roster_.me().mic_on) << "The one who mutes all keeps talking";
  for (const Member& member : roster_.members()) {
    if (member.id != m) EXPECT_FALSE(member.mic_on) << member.name;
  }
  EXPECT_FALSE(meeting_.security->attendees_may_unmute);
}

// The choice that comes with "mute all" decides whether the members may speak up again.
TEST_F(ModerationTest, MuteAllSaysWhetherMembersMayUnmuteThemselves) {
  Join(MeetingDirectory::kMemberCode);
  const std::string& m = me();
  // Turned on first, so that the muting below has something to switch off.
  ASSERT_EQ(moderation_.Unmute(m, m), CommandResult::kDone);

  // Given in the host's name, since the user has no role in this meeting.
  ASSERT_EQ(moderation_.MuteAll("member-0", /*members_may_unmute=*/false), CommandResult::kDone);
  EXPECT_FALSE(roster_.me().mic_on);
  EXPECT_EQ(moderation_.Unmute(m, m), CommandResult::kNotAllowed);
  // The ban on unmuting binds plain members only. A co-host may still speak up, and that leaves
  // the user muted.
  EXPECT_EQ(moderation_.Unmute("member-1", "member-1"), CommandResult::kDone) << "A co-host";
  EXPECT_FALSE(roster_.me().mic_on);

  // Muting all again with the other choice replaces the ban, after which the user may unmute
  // themselves.
  ASSERT_EQ(moderation_.MuteAll("member-0", /*members_may_unmute=*/true), CommandResult::kDone);
  EXPECT_EQ(moderation_.Unmute(m, m), CommandResult::kDone);
  EXPECT_TRUE(roster_.me().mic_on);
}

TEST_F(ModerationTest, RenamesWithinTheLimitWhateverTheScript) {
  Join(MeetingDirectory::kOrdinaryCode);
  // Each ideograph takes three bytes in UTF-8, so this name has 60 bytes but 20 characters. It
  // passes only if the limit counts characters.
  const std::string twenty_ideographs = [] {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "\u738B";
    return text;
  }();
  // Pairs of the name asked for and the name shown. Blanks around a name are cut off and the one
  // inside stays.
  const std::pair<std::string, std::string> kCases[] = {
      {"  Bo Chen  ", "Bo Chen"},
      {twenty_ideographs, twenty_ideographs},
      {std::string(20, 'x'), std::string(20, 'x')},
  };
  for (const auto& [asked, shown] : kCases) {
    EXPECT_EQ(moderation_.Rename(me(), "member-1", asked), CommandResult::kDone) << asked;
    EXPECT_EQ(member("member-1").name, shown);
  }
  // One plain letter more makes 21 characters, so the limit holds for mixed scripts too.
  EXPECT_EQ(moderation_.Rename(me(), "member-1", twenty_ideographs + "a"),
            CommandResult::kNameTooLong);
}

TEST_F(ModerationTest, HandsTheMeetingOverAndNamesCoHosts) {
  Join(MeetingDirectory::kOrdinaryCode);
  const std::string& m = me();
  meeting_.Arrive(MakeColleague(40));
  // The waiting room is on, so member-40 waits, and the host's badge counts one.
  ASSERT_EQ(DescribeToolbar(meeting_).at(Property::kMemberBadge).AsInt32(), 1);
  EXPECT_EQ(moderation_.MakeCoHost(m, "member-4"), CommandResult::kDone);
  EXPECT_EQ(member("member-4").shown_role(), ShownRole::kCoHost);
  EXPECT_EQ(moderation_.WithdrawCoHost(m, "member-4"), CommandResult::kDone);
  EXPECT_EQ(member("member-4").shown_role(), ShownRole::kGuest) << "A guest stays one";
  // Withdrawing from somebody who is no co-host is not an error: it reports kDone and changes no
  // role.
  EXPECT_EQ(moderation_.WithdrawCoHost(m, "member-4"), CommandResult::kDone);
  EXPECT_EQ(member("member-4").shown_role(), ShownRole::kGuest);

  // Named before the handover, to show below that a co-host keeps the role under a new host.
  EXPECT_EQ(moderation_.MakeCoHost(m, "member-1"), CommandResult::kDone);
  EXPECT_EQ(moderation_.MakeHost(m, "member-2"), CommandResult::kDone);
  EXPECT_EQ(roster_.host()->id, "member-2");
  // The former host becomes a plain member, not a co-host.
  EXPECT_EQ(roster_.me().shown_role(), ShownRole::kMember);
  EXPECT_EQ(member("member-1").shown_role(), ShownRole::kCoHost);
  // Nobody admitted or dismissed member-40. The badge falls to zero because the user no longer
  // hosts.
  EXPECT_EQ(DescribeToolbar(meeting_).at(Property::kMemberBadge).AsInt32(), 0);
  EXPECT_EQ(moderation_.MuteAll(m, true), CommandResult::kNotAllowed) << "No longer the host";
  // Only the present host can hand the meeting on, so member-2 has to be the one who acts.
  EXPECT_EQ(moderation_.MakeHost("member-2", m), CommandResult::kDone) << "And back";
  EXPECT_TRUE(roster_.me().is_host());
}

TEST_F(ModerationTest, RemovesOthersAndIsRemovedInTurn) {
  Join(MeetingDirectory::kMemberCode);
  // Kept as a string from before the removal, because the text is built from the current roster.
  const std::string before = MembersText();
  EXPECT_EQ(moderation_.Remove("member-0", "member-3"), CommandResult::kDone);
  EXPECT_FALSE(roster_.Find("member-3"));
  EXPECT_NE(MembersText(), before);
  // A co-host cannot remove the host, but can remove the user, a plain member, in the next step.
  EXPECT_EQ(moderation_.Remove("member-1", "member-0"), CommandResult::kNotAllowed);

  EXPECT_EQ(moderation_.Remove("member-1", me()), CommandResult::kDone);
  // Removing the user ends the meeting on this side. The ending tells it apart from a meeting the
  // user left.
  EXPECT_EQ(meeting_.phase(), Meeting::Phase::kIdle);
  EXPECT_EQ(meeting_.ending(), Meeting::Ending::kRemoved);
}

TEST_F(ModerationTest, ALockedMeetingLetsNobodyIn) {
  Join(MeetingDirectory::kOrdinaryCode);
  EXPECT_EQ(moderation_.Lock(me(), true), CommandResult::kDone);
  EXPECT_TRUE(DescribeToolbar(meeting_).at(Property::kLocked).AsBool());
  meeting_.Arrive(MakeColleague(40));
  // A locked meeting turns the newcomer away altogether and does not put them in the waiting room.
  EXPECT_TRUE(meeting_.waiting_members->empty());
  EXPECT_EQ(moderation_.Lock(me(), false), CommandResult::kDone);
  meeting_.Arrive(MakeColleague(40));
  // The same colleague may come again once the lock is off. One entry and not two shows that the
  // first attempt was not kept.
  EXPECT_EQ(meeting_.waiting_members->size(), 1u);
}

TEST_F(ModerationTest, ALimitedMeetingLetsOnlyTheCompanysPeopleIn) {
  Join(MeetingDirectory::kOrdinaryCode);
  const Member guest = MakeColleague(12);
  const Member partner = MakeColleague(9);
  const Member colleague = MakeColleague(40);
  // The indexes stand for three kinds: a guest, a partner who is neither guest nor internal, and
  // an internal colleague. This stops the test if the made-up colleagues ever change kind.
  ASSERT_TRUE(guest.guest && !partner.guest && !partner.internal && colleague.internal);

  EXPECT_EQ(moderation_.LimitJoining(me(), true), CommandResult::kDone);
  // The two who must be turned away arrive first, so the single entry cannot be just whoever came
  // first.
  for (const Member& member : {guest, partner, colleague}) meeting_.Arrive(member);
  ASSERT_EQ(meeting_.waiting_members->size(), 1u);
  EXPECT_EQ(meeting_.waiting_members->front().id, colleague.id);

  EXPECT_EQ(moderation_.LimitJoining(me(), false), CommandResult::kDone);
  meeting_.Arrive(partner);
  // The partner now waits behind the colleague. The guest is not there, since an arrival refused
  // earlier is not made up for.
  EXPECT_EQ(meeting_.waiting_members->size(), 2u);
}

TEST_F(ModerationTest, WithoutTheWaitingRoomNewcomersComeStraightIn) {
  Join(MeetingDirectory::kOrdinaryCode);
  // The waiting room is already on while the user hosts, and asking for the present setting still
  // gives kDone.
  EXPECT_EQ(moderation_.SetWaitingRoom(me(), true), CommandResult::kDone);
  meeting_.Arrive(MakeColleague(40));
  EXPECT_EQ(meeting_.waiting_members->size(), 1u);

  EXPECT_EQ(moderation_.SetWaitingRoom(me(), false), CommandResult::kDone);
  meeting_.Arrive(MakeColleague(41));
  // Switching the waiting room off admits nobody by itself: member-40 goes on waiting while
  // member-41 walks straight in.
  EXPECT_EQ(meeting_.waiting_members->size(), 1u);
  EXPECT_TRUE(roster_.Find("member-41"));
}

TEST_F(ModerationTest, WhomTheHostAllowsInGetsATile) {
  Join(MeetingDirectory::kOrdinaryCode);
  // Records the seats that the grid model publishes, so the test sees the tiles as the window
  // would.
  const auto tiles = test::ModelProbe::Attach(grid::kModelId, {grid::Property::kSeats});
  tiles->SendAction(
      grid::Action::kPanelResized,
      framework::Variant::Object({{grid::PanelKey::kWidth, 1280}, {grid::PanelKey::kHeight, 720}}));
  // Time moves only by hand here, so anything the resize left to a timer can run only in a step
  // like this.
  clock_.Advance(1);
  for (int index : {40, 41, 42, 43}) meeting_.Arrive(MakeColleague(index));
  EXPECT_EQ(DescribeToolbar(meeting_).at(Property::kMemberBadge).AsInt32(), 4);

  EXPECT_EQ(moderation_.Admit(me(), "member-41"), CommandResult::kDone);
  // The clock is not advanced after Admit, so the new seat must be published by the time the
  // command returns.
  EXPECT_THAT(SeatedIds(tiles->properties.Last(grid::Property::kSeats)), Contains("member-41"));
  EXPECT_EQ(roster_.members().back().id, "member-41");
  EXPECT_EQ(DescribeToolbar(meeting_).at(Property::kMemberBadge).AsInt32(), 3);

  EXPECT_EQ(moderation_.Dismiss(me(), "member-40"), CommandResult::kDone);
  EXPECT_FALSE(roster_.Find("member-40"));
  // Of the four who arrived, one was admitted and one dismissed, which leaves member-42 and
  // member-43.
  EXPECT_EQ(meeting_.waiting_members->size(), 2u);

  EXPECT_EQ(moderation_.AdmitAll(me()), CommandResult::kDone);
  EXPECT_TRUE(meeting_.waiting_members->empty());
  // Six at the start, one admitted alone and two together make nine.
  EXPECT_EQ(roster_.members().size(), 9u);
  EXPECT_THAT(SeatedIds(tiles->properties.Last(grid::Property::kSeats)), Contains("member-43"));

  meeting_.Arrive(MakeColleague(44));
  meeting_.Arrive(MakeColleague(45));
  EXPECT_EQ(moderation_.DismissAll(me()), CommandResult::kDone);
  EXPECT_TRUE(meeting_.waiting_members->empty());
  // Still nine: those dismissed leave the waiting room without passing through the roster.
  EXPECT_EQ(roster_.members().size(), 9u);
  EXPECT_EQ(DescribeToolbar(meeting_).at(Property::kMemberBadge).AsInt32(), 0);
}

TEST_F(ModerationTest, VisitorsKnockWhileTheUserHosts) {
  Join(MeetingDirectory::kOrdinaryCode);
  World::Get<MeetingLife>().SetEnabled(true);
  std::set<std::string> knocked;
  // Collects the ids at each change, because the list at the end need not hold everybody who
  // knocked in between. The set counts a visitor once, however often the list changes.
  const Connection connection = meeting_.waiting_members.changed.Connect([&] {
    for (const Member& member : *meeting_.waiting_members) knocked.insert(member.id);
  });
  // Three minutes in milliseconds.
  clock_.Advance(3 * 60'000);
  EXPECT_GE(knocked.size(), 2u);
  EXPECT_LE(meeting_.waiting_members->size(), size_t{MeetingLife::kMostWaiting});
  // Nobody gives an Admit command, so the roster must stay at its first six.
  EXPECT_EQ(roster_.members().size(), 6u) << "Only the host lets them in";
}

// Checks after every change that the roster stays whole while people come and go.
TEST_F(ModerationTest, ALargeMeetingStaysWholeWhileMembersComeAndGo) {
  Join(MeetingDirectory::kLargeCode);
  int comings_and_goings = 0;
  const Connection membership = roster_.membership_changed.Connect([&] { ++comings_and_goings; });
  // Connected before MeetingLife is enabled, so that the first change it makes is checked as well.
  const Connection changes = roster_.changed.Connect([&] {
    std::set<std::string> ids;
    int hosts = 0;
    for (const Member& member : roster_.members()) {
      ids.insert(member.id);
      hosts += member.is_host();
      // Whoever speaks must have the microphone on. A member with it on may well be silent.
      ASSERT_TRUE(member.mic_on || !member.speaking()) << member.name;
    }
    // The set drops repeated ids, so equal sizes mean that no member is listed twice.
    ASSERT_EQ(ids.size(), roster_.members().size());
    ASSERT_EQ(hosts, 1);
  });
  World::Get<MeetingLife>().SetEnabled(true);
  for (int minute = 0; minute < 3; ++minute) {
    clock_.Advance(60'000);
    // The count may stand one above the starting 300 at the end of a minute, but never below it.
    EXPECT_THAT(roster_.members().size(), testing::AnyOf(300u, 301u));
    EXPECT_EQ(MembersText(),
              Text("IDS_DEMO_TOOLBAR_MEMBERS", {std::to_string(roster_.members().size())}));
  }
  EXPECT_GE(comings_and_goings, 4);
  // Newcomers enter this meeting directly, so none may be left waiting.
  EXPECT_TRUE(meeting_.waiting_members->empty());

  EXPECT_EQ(moderation_.MuteAll("member-0", true), CommandResult::kDone);
  // Muting all spares member-0, who asked for it, so nobody else may remain a speaker. An empty
  // list would pass too.
  EXPECT_THAT(roster_.speakers(), Each(Field(&Member::id, "member-0")));
}

}  // namespace
}  // namespace demo
