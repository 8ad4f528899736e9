/*
 * Drives the demo's host and member bars from the view's side: probes attached to a bar send its
 * actions, answer its alerts and read the menus and flags that it last published. Most checks then
 * turn to the meeting behind the bars, whose roster, security settings and waiting members the
 * fixture reaches directly. The code given to Join decides whether the user runs the meeting or is
 * a plain member, so each test joins before it attaches a bar.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/host_control.h"
#include "contract/member_control.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace host = contract::host_control;
namespace member_bar = contract::member_control;
namespace alert = contract::alert;
using framework::Variant;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class HostControlModelTest : public testing::Test {
 protected:
  HostControlModelTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  // The assertion ends this helper and not the test that called it: a failed join is reported, but
  // the test goes on.
  void Join(const char* code) { ASSERT_EQ(meeting_.Join({.code = code}), JoinResult::kJoined); }
  // One model id serves both host bars, and the kBar argument tells the model which of them this
  // probe stands for.
  std::shared_ptr<test::ModelProbe> Bar(host::Bar bar) {
    return test::ModelProbe::Attach(
        host::kModelId,
        {host::Property::kHidden, host::Property::kMoreMenu, host::Property::kLimitChecks},
        Module::kApp, Variant::Object({{host::kBar, bar}}));
  }
  // The entry of the last menu that has that id.
  static Variant EntryOf(const test::ModelProbe& bar, int id) {
    const Variant menu = bar.properties.Last(host::Property::kMoreMenu);
    for (const Variant& entry : menu.AsArray()) {
      // An entry without an id reads as -1, so it cannot be mistaken for entry 1, 2 or 3.
      if (entry.GetInt32(host::kId, -1) == id) return entry;
    }
    return {};
  }
  // Sends the choice without looking whether the menu offers it, which lets a test try entries
  // that the user has no right to.
  static void Choose(test::ModelProbe& bar, int id) {
    bar.SendAction(host::Action::kChoose, Variant::Object({{host::kId, id}}));
  }
  std::vector<Member> Others() const {
    // A copy of the roster, so callers can mute or remove members while they loop over the result.
    std::vector<Member> others = roster_.members();
    std::erase_if(others, [this](const Member& member) { return member.id == roster_.me().id; });
    return others;
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
};

TEST_F(HostControlModelTest, MuteAllAsksWhetherMembersMayUnmuteThemselves) {
  Join(MeetingDirectory::kOrdinaryCode);
  // Turns the microphones on first, so that finding them off later shows the action's work.
  for (const Member& member : Others()) roster_.SetMic(member.id, true);
  const auto bar = Bar(host::Bar::kMeeting);
  EXPECT_FALSE(bar->properties.Last(host::Property::kHidden).AsBool());

  bar->SendAction(host::Action::kMuteAll);
  const Variant asked = bar->OpenAlert();
  EXPECT_TRUE(asked.GetBool(alert::kCheckBoxState)) << "As the meeting allows now";
  EXPECT_FALSE(asked.GetStr(alert::kCheckBox).empty());
  // This one answer does two things: it mutes the others and, as the box comes back unticked,
  // stops attendees from unmuting themselves.
  bar->AnswerAlert(alert::Result::kPositive, Variant::Object({{alert::kCheckBoxState, false}}));
  EXPECT_THAT(Others(), Each(Field(&Member::mic_on, false)));
  EXPECT_FALSE(meeting_.security->attendees_may_unmute);
  EXPECT_THAT(bar->toasts, SizeIs(1));

  // There is no alert to answer here, and the microphones come on even though attendees may not
  // unmute themselves now.
  bar->SendAction(host::Action::kUnmuteAll);
  EXPECT_THAT(Others(), Each(Field(&Member::mic_on, true)));
}

TEST_F(HostControlModelTest, MoreMenuLocksLimitsAndOpensTheRemoveWindow) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto bar = Bar(host::Bar::kMeeting);
  // Entry 1 locks the meeting, and the menu is then published again with the entry ticked.
  Choose(*bar, 1);
  EXPECT_TRUE(meeting_.security->locked);
  EXPECT_TRUE(EntryOf(*bar, 1).GetBool(host::kChecked));

  bar->SendAction(host::Action::kLimitJoining,
                  Variant::Object({{host::kType, host::Limit::kInternal}}));
  EXPECT_TRUE(meeting_.security->internal_only);
  EXPECT_EQ(EntryOf(*bar, 2).GetEnum<host::Limit>(host::kSelectId), host::Limit::kInternal);
  // The same limit shows in two places, as the selected id in entry 2 and as a tick in this list,
  // and the two have to agree.
  const Variant checks = bar->properties.Last(host::Property::kLimitChecks);
  EXPECT_TRUE(checks[1].GetBool(host::kChecked));
  EXPECT_FALSE(checks[0].GetBool(host::kChecked));

  EXPECT_TRUE(EntryOf(*bar, host::kEnableableEntry).GetBool(host::kIsEnable));
  Choose(*bar, host::kEnableableEntry);
  EXPECT_EQ(bar->routes.Last(contract::router::Event::kPage)[contract::router::kScheme],
            contract::page::kKickOut);

  for (const Member& member : Others()) roster_.Remove(member.id);
  const Variant alone = EntryOf(*bar, host::kEnableableEntry);
  // The fallback is true, so an entry that lacks the flag fails here instead of passing as
  // disabled.
  EXPECT_FALSE(alone.GetBool(host::kIsEnable, true));
  EXPECT_FALSE(alone.GetStr(host::kHoverTips).empty());
}

TEST_F(HostControlModelTest, WaitingRoomBarAdmitsAndRemovesEveryone) {
  Join(MeetingDirectory::kOrdinaryCode);
  // Needed for the next step: with the waiting room on, those who arrive wait there and do not
  // join the roster.
  ASSERT_TRUE(meeting_.security->waiting_room);
  for (const int colleague : {40, 41}) meeting_.Arrive(MakeColleague(colleague));
  const auto bar = Bar(host::Bar::kWaitingRoom);
  EXPECT_TRUE(EntryOf(*bar, 3).GetBool(host::kChecked));

  bar->SendAction(host::Action::kAdmitAll);
  EXPECT_THAT(*meeting_.waiting_members, IsEmpty());
  EXPECT_TRUE(roster_.Find("member-40") && roster_.Find("member-41"));

  meeting_.Arrive(MakeColleague(42));
  bar->SendAction(host::Action::kRemoveAllFromWaitingRoom);
  // Removing everyone takes a positive answer first, whereas admitting everyone above went through
  // without one.
  bar->AnswerAlert(alert::Result::kPositive);
  EXPECT_THAT(*meeting_.waiting_members, IsEmpty());
  // The waiting list would also be empty had the member been let in, so the roster is checked as
  // well.
  EXPECT_FALSE(roster_.Find("member-42"));

  // Entry 3 switches the waiting room. It was ticked, so choosing it turns the waiting room off.
  Choose(*bar, 3);
  EXPECT_FALSE(meeting_.security->waiting_room);
  EXPECT_FALSE(EntryOf(*bar, 3).GetBool(host::kChecked));
}

TEST_F(HostControlModelTest, APlainMemberSeesNoHostBarAndIsRefused) {
  Join(MeetingDirectory::kMemberCode);
  // Set in the meeting's own state, as the user has no right to do it through the bar. Without it
  // the colleague would not be left waiting for the refused actions to act on.
  meeting_.security.Set(&Security::waiting_room, true);
  meeting_.Arrive(MakeColleague(40));
  const auto bar = Bar(host::Bar::kMeeting);
  const auto waiting = Bar(host::Bar::kWaitingRoom);
  EXPECT_TRUE(bar->properties.Last(host::Property::kHidden).AsBool());
  EXPECT_TRUE(waiting->properties.Last(host::Property::kHidden).AsBool());

  // Both are copies, taken before the refused actions, so that the comparison at the end shows any
  // change to a member or a setting.
  const std::vector<Member> before = roster_.members();
  const Security security = *meeting_.security;
  bar->SendAction(host::Action::kMuteAll);
  bar->SendAction(host::Action::kUnmuteAll);
  Choose(*bar, 1);
  Choose(*bar, host::kEnableableEntry);
  bar->SendAction(host::Action::kLimitJoining,
                  Variant::Object({{host::kType, host::Limit::kInternal}}));
  waiting->SendAction(host::Action::kAdmitAll);
  waiting->SendAction(host::Action::kRemoveAllFromWaitingRoom);
  EXPECT_EQ(bar->OpenAlert(), Variant());
  EXPECT_EQ(waiting->OpenAlert(), Variant());
  EXPECT_TRUE(roster_.members() == before);
  EXPECT_TRUE(*meeting_.security == security);
  EXPECT_THAT(*meeting_.waiting_members, SizeIs(1));
  EXPECT_THAT(bar->routes.Take(), IsEmpty());
  // One toast for each refused action: five went through the meeting's bar and two through the
  // waiting room's.
  EXPECT_THAT(bar->toasts, SizeIs(5));
  EXPECT_THAT(waiting->toasts, SizeIs(2));
}

TEST_F(HostControlModelTest, HandingTheMeetingOverHidesTheHostBars) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto bar = Bar(host::Bar::kMeeting);
  const auto hands = test::ModelProbe::Attach(
      member_bar::kModelId, {member_bar::Property::kHidden, member_bar::Property::kHandsUp});
  EXPECT_FALSE(hands->properties.Last(member_bar::Property::kHidden).AsBool())
      << "The bar keeps its room while no hand is up";
  // This flag belongs to the button for raising a hand and is separate from the one that hides the
  // whole bar. The user is the host here, so the bar shows without the button.
  EXPECT_TRUE(hands->properties.Last(member_bar::Property::kHandsUp).GetBool(member_bar::kHidden));

  // Giving the role to another member makes the user a plain one. The host bar has to go and the
  // button for raising a hand has to appear without either probe being attached again.
  ASSERT_EQ(World::Get<Moderation>().MakeHost(roster_.me().id, "member-1"), CommandResult::kDone);
  EXPECT_TRUE(bar->properties.Last(host::Property::kHidden).AsBool());
  EXPECT_FALSE(hands->properties.Last(member_bar::Property::kHidden).AsBool());
  EXPECT_FALSE(hands->properties.Last(member_bar::Property::kHandsUp).GetBool(member_bar::kHidden));
}

TEST_F(HostControlModelTest, MemberBarRaisesTheUsersHandAndTheHostLowersAll) {
  Join(MeetingDirectory::kMemberCode);
  const auto hands = test::ModelProbe::Attach(
      member_bar::kModelId, {member_bar::Property::kHandsUp, member_bar::Property::kButtons});
  hands->SendAction(member_bar::Action::kHandsUp);
  EXPECT_TRUE(hands->properties.Last(member_bar::Property::kHandsUp).GetBool(member_bar::kLoading));
  // The hand goes up only once the server's delay has passed on the manual clock; until then the
  // button shows that it is loading.
  clock_.Advance(kServerDelayMs);
  EXPECT_TRUE(roster_.me().hand_raised);
  EXPECT_FALSE(
      hands->properties.Last(member_bar::Property::kHandsUp).GetBool(member_bar::kLoading));
  hands->SendAction(member_bar::Action::kLowerAllHands);
  EXPECT_TRUE(roster_.me().hand_raised) << "Only who runs the meeting lowers all hands";

  // A co-host has the right too, so the user need not become the host. The change of role alone
  // brings the button into the list.
  roster_.SetRole(roster_.me().id, Role::kCoHost);
  const Variant listed = hands->properties.Last(member_bar::Property::kButtons);
  ASSERT_EQ(listed[member_bar::kControlButtonList].size(), 1u);
  EXPECT_EQ(
      listed[member_bar::kControlButtonList][0].GetEnum<member_bar::Action>(member_bar::kAction),
      member_bar::Action::kLowerAllHands);
  // The action that was refused above now works, as nothing but the role has changed, and it takes
  // effect without moving the clock.
  hands->SendAction(member_bar::Action::kLowerAllHands);
  EXPECT_THAT(roster_.raised_hands(), IsEmpty());
}

}  // namespace
}  // namespace demo
