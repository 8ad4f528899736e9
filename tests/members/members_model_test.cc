/*
 * Checks how the demo's member panel model turns the meeting into lists, tab texts and search
 * results. The first tests call the ordering and matching functions directly; the fixture's tests
 * attach a probe to the model, change the roster, security or moderation, and read the last value
 * published. A running search changes where roster changes go: they update the search result, and
 * the member list is published again only when the search text is cleared. Member entries are
 * plain ids and invitees are records, and many of the checks rest on that difference.
 */
#include <gmock/gmock.h>

#include "contract/member_row.h"
#include "contract/members.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"
#include "demo/members/member_order.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::members;
using framework::Variant;
using testing::ElementsAre;

// Reduces either kind of entry to its id, so that one expectation can cover members and invitees
// together. The order is kept, since the tests compare it.
std::vector<std::string> IdsOf(const Variant& list) {
  std::vector<std::string> ids;
  for (const Variant& entry : list.AsArray()) {
    ids.push_back(entry.IsObject() ? entry.GetStr(kUserId) : entry.AsStr());
  }
  return ids;
}

TEST(MemberOrderTest, TheUserAndTheActiveComeFirstAndTheRestByName) {
  // Given in a mixed order, so that neither the input order nor the ids can produce the expected
  // result by chance.
  const std::vector<Member> members = {
      {.id = "zed", .name = "Zed"},
      {.id = "speaker", .name = "Bo", .mic_on = true, .speaking_level = 40},
      {.id = "me", .name = "Me"},
      {.id = "amy", .name = "amy"},
      {.id = "hand", .name = "Yan", .hand_raised = true},
      {.id = "co", .name = "Xu", .role = Role::kCoHost},
      {.id = "host", .name = "Wu", .role = Role::kHost},
      {.id = "ben", .name = "Ben"},
  };
  std::vector<std::string> ids;
  for (const Member* member : OrderForMemberList(members, "me")) ids.push_back(member->id);
  // The user leads, then the host, the co-host, the raised hand and the speaker. The rest go by
  // name without regard to case: a comparison of bytes would put "amy" after "Zed".
  EXPECT_THAT(ids, ElementsAre("me", "host", "co", "hand", "speaker", "amy", "ben", "zed"));

  ids.clear();
  // With activity ignored, only the user and the roles still come first. The speaker and the
  // raised hand fall back to their names, so Bo stands after Ben, and Yan before Zed.
  for (const Member* member : OrderForMemberList(members, "me", Activity::kIgnored)) {
    ids.push_back(member->id);
  }
  EXPECT_THAT(ids, ElementsAre("me", "host", "co", "amy", "ben", "speaker", "hand", "zed"));
}

TEST(MemberOrderTest, SearchMatchesNameRemarkAndOrganisationInAnyCase) {
  const Member member = {
      .name = "Priya Raman", .organization = "Engineering", .remark = "负责记录 the Notes"};
  struct Case {
    std::string_view text;
    bool matches;
  };
  // The text has to occur as one piece: "a r" matches across the space in the name, while "priya
  // x" fails although its first word is there, and "录音" fails although the remark has its first
  // character. An empty text matches nobody.
  for (const Case& c : {Case{"pri", true}, Case{"RAMAN", true}, Case{"a r", true},
                        Case{"engineer", true}, Case{"notes", true}, Case{"记录", true},
                        Case{"录音", false}, Case{"priya x", false}, Case{"", false}}) {
    // The caller folds the search text before matching; the member is passed as it is.
    EXPECT_EQ(MatchesSearch(member, FoldForSearch(c.text)), c.matches) << c.text;
  }
}

class MembersModelTest : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the probe is already attached when
  // the user joins and sees what the model publishes from then on.
  MembersModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    meeting_.Join({.code = MeetingDirectory::kOrdinaryCode});
  }

  Variant Last(Property property) const { return panel_->properties.Last(property); }
  // Sends the complete text, as the edit does on each change; an empty text ends the search.
  void Search(std::string_view text) {
    panel_->SendAction(framework::Id(Action::kSearch),
                       Variant::Object({{kSearchText, std::string(text)}}));
  }
  // The result holds one record for each section, and the rows lie inside that record.
  Variant SearchList(std::string_view section) const {
    return Last(Property::kSearchResult)[section][kSearchList];
  }

  test::DemoWorld world_;
  // The order of these matters: the meeting comes from the world, and the roster is a part of the
  // meeting.
  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
  std::shared_ptr<test::ModelProbe> panel_ = test::ModelProbe::Attach(
      kModelId, {Property::kMembers, Property::kInMeetingTabText, Property::kWaitingTabText,
                 Property::kWaitingMembers, Property::kWaitingRoomAvailable,
                 Property::kSearchResult, Property::kLock, Property::kSpeakers, Property::kTitle});
};

TEST_F(MembersModelTest, TheListFollowsTheRosterWithTheInviteesAfterIt) {
  std::vector<std::string> ids = IdsOf(Last(Property::kMembers));
  // The demo's four invitees follow the roster, so the first of them is found at the index equal
  // to the number of members.
  ASSERT_EQ(ids.size(), roster_.members().size() + 4);
  EXPECT_EQ(ids.front(), roster_.me().id);
  EXPECT_EQ(ids[roster_.members().size()], "member-5");
  EXPECT_EQ(Last(Property::kMembers)[ids.size() - 1].GetStr(kNickname), "王芳");
  EXPECT_THAT(Last(Property::kInMeetingTabText).AsStr(), testing::HasSubstr("(6)"));

  // The invitee who comes turns into a member row.
  roster_.Add(MakeColleague(5));
  ids = IdsOf(Last(Property::kMembers));
  EXPECT_EQ(std::ranges::count(ids, "member-5"), 1);
  // The last of the members' places now holds a plain id and no longer an invitee's record.
  EXPECT_FALSE(Last(Property::kMembers)[roster_.members().size() - 1].IsObject());
  // Someone moved from the invitees to the members, so the list is as long as before, yet the tab
  // goes from 6 to 7: it counts members alone.
  EXPECT_THAT(Last(Property::kInMeetingTabText).AsStr(), testing::HasSubstr("(7)"));

  roster_.SetHandRaised("member-3", true);
  // A raised hand brings the member to the place right after the user.
  EXPECT_EQ(IdsOf(Last(Property::kMembers))[1], "member-3");
}

TEST_F(MembersModelTest, ASearchFollowsComingAndGoingUntilItIsCleared) {
  // The number of member lists published so far is the baseline for the two counts below.
  const int lists = panel_->properties.Count(Property::kMembers);
  Search("OKAFOR");
  EXPECT_THAT(IdsOf(SearchList(kInMeetingSearch)), ElementsAre("member-1"));
  EXPECT_EQ(Last(Property::kSearchResult)[kInMeetingSearch].GetInt32(kMaxCount), 5);

  // The search text still stands, so leaving and renaming change the result without a new search.
  roster_.Remove("member-1");
  EXPECT_THAT(IdsOf(SearchList(kInMeetingSearch)), testing::IsEmpty());
  roster_.SetName("member-3", "Noa Okafor");
  EXPECT_THAT(IdsOf(SearchList(kInMeetingSearch)), ElementsAre("member-3"));
  Search("raman");
  // A change of the roster during a search must not publish the member list, because the view
  // takes a new list as the end of the search.
  roster_.SetSpeakingLevel(roster_.me().id, 0);
  EXPECT_EQ(panel_->properties.Count(Property::kMembers), lists);

  // Clearing the text publishes the list exactly once, and it already reflects who left while the
  // search was on.
  Search("");
  EXPECT_EQ(panel_->properties.Count(Property::kMembers), lists + 1);
  EXPECT_THAT(IdsOf(Last(Property::kMembers)), testing::Not(testing::Contains("member-1")));
}

TEST_F(MembersModelTest, TheHostSeesTheWaitingRoomAndSearchesIt) {
  // A precondition: the waiting room is offered to the host, and this meeting makes the user one.
  ASSERT_TRUE(roster_.me().is_host());
  meeting_.security.Set(&Security::waiting_room, true);
  EXPECT_EQ(Last(Property::kWaitingRoomAvailable), true);
  Member visitor = MakeColleague(40);
  // The name is chosen so that the search below finds a visitor in the waiting room and a member
  // in the meeting at once.
  visitor.name = "Mei Chen";
  // With the waiting room switched on, someone who arrives is placed there and not in the roster.
  meeting_.Arrive(visitor);
  EXPECT_THAT(IdsOf(Last(Property::kWaitingMembers)), ElementsAre("member-40"));
  EXPECT_THAT(Last(Property::kWaitingTabText).AsStr(), testing::HasSubstr("(1)"));

  Search("mei");
  EXPECT_THAT(IdsOf(SearchList(kWaitingSearch)), ElementsAre("member-40"));
  EXPECT_THAT(IdsOf(SearchList(kInMeetingSearch)), ElementsAre("member-2"));

  // Admitting moves the visitor from one section of the standing search to the other, with no new
  // search sent.
  World::Get<Moderation>().Admit(roster_.me().id, "member-40");
  EXPECT_THAT(IdsOf(SearchList(kWaitingSearch)), testing::IsEmpty());
  EXPECT_THAT(IdsOf(SearchList(kInMeetingSearch)), ElementsAre("member-40", "member-2"));
}

// Invitees who have not come are found too, and the section's title tells them from the members.
TEST_F(MembersModelTest, ASearchCountsTheInviteesApartFromTheMembers) {
  // Reads the title anew at each call, since every search below publishes another result.
  const auto title = [this] {
    return Last(Property::kSearchResult)[kInMeetingSearch].GetStr(kSectionDesc);
  };
  const std::string declined = MakeColleague(7).name;  // Declined the invitation.
  Search(declined);
  ASSERT_EQ(SearchList(kInMeetingSearch).AsArray().size(), 1u);
  // A record and not a plain id, so the hit is the invitee.
  EXPECT_TRUE(SearchList(kInMeetingSearch)[0].IsObject());
  EXPECT_EQ(title(), "Invited (1)");

  Search("okafor");
  // A kind with no hits is left out of the title, so there is no "Invited (0)".
  EXPECT_EQ(title(), "In the meeting (1)");
  // The member now shares the invitee's name, so one search finds both, and the title joins the
  // two counts.
  roster_.SetName("member-3", MakeColleague(7).name + " Okafor");
  Search(declined);
  EXPECT_EQ(title(), "In the meeting (1) \u00b7 Invited (1)");
}

// An invitee who knocks at the waiting room has answered: they wait, and are no longer listed as
// invited.
TEST_F(MembersModelTest, AnInviteeWhoKnocksIsListedOnlyAsWaiting) {
  meeting_.security.Set(&Security::waiting_room, true);
  // The invitee must be listed at first, or their absence at the end would prove nothing.
  ASSERT_THAT(IdsOf(Last(Property::kMembers)), testing::Contains("member-7"));
  meeting_.Arrive(MakeColleague(7));
  EXPECT_THAT(IdsOf(Last(Property::kWaitingMembers)), ElementsAre("member-7"));
  EXPECT_THAT(IdsOf(Last(Property::kMembers)), testing::Not(testing::Contains("member-7")));
}

// An invitee who came and is gone again is listed with what happened: sent away from the waiting
// room or the meeting, or left by themselves.
TEST_F(MembersModelTest, AnInviteeWhoCameAndWentIsListedWithWhatHappened) {
  // Looks at records only, so someone who is in the meeting, and therefore a plain id, reads as
  // "not listed" just like someone unknown.
  const auto status_of = [this](std::string_view id) -> std::string {
    const Variant list = Last(Property::kMembers);
    for (const Variant& entry : list.AsArray()) {
      if (entry.IsObject() && entry.GetStr(kUserId) == id) {
        return entry.GetStr(contract::invitee::kStatusText);
      }
    }
    return "not listed";
  };
  Moderation& moderation = World::Get<Moderation>();
  const std::string me = roster_.me().id;
  meeting_.security.Set(&Security::waiting_room, true);
  // Three invitees knock, one for each way of going.
  for (const int colleague : {5, 6, 7}) meeting_.Arrive(MakeColleague(colleague));
  ASSERT_EQ(moderation.Dismiss(me, "member-5"), CommandResult::kDone);
  EXPECT_EQ(status_of("member-5"), "Removed");

  ASSERT_EQ(moderation.Admit(me, "member-6"), CommandResult::kDone);
  EXPECT_EQ(status_of("member-6"), "not listed");
  // Taken from the roster directly, without the moderation, which counts as leaving by themselves.
  // The same departure through Moderation::Remove below reads "Removed".
  roster_.Remove("member-6");
  EXPECT_EQ(status_of("member-6"), "Left");

  ASSERT_EQ(moderation.Admit(me, "member-7"), CommandResult::kDone);
  ASSERT_EQ(moderation.Remove(me, "member-7"), CommandResult::kDone);
  EXPECT_EQ(status_of("member-7"), "Removed");
  // An invitee who never came keeps their status, whatever happened to the others.
  EXPECT_EQ(status_of("contact-wang-fang"), "No answer");
}

TEST_F(MembersModelTest, TheLockAndTheSpeakersFollowTheMeeting) {
  EXPECT_FALSE(Last(Property::kLock).GetBool(kFlag));
  World::Get<Moderation>().Lock(roster_.me().id, true);
  EXPECT_TRUE(Last(Property::kLock).GetBool(kFlag));

  roster_.SetMic("member-1", true);
  // The level is set after the microphone is switched on, and the two together make the member a
  // speaker.
  roster_.SetSpeakingLevel("member-1", 50);
  EXPECT_TRUE(Last(Property::kSpeakers).GetBool(kVisible));
  EXPECT_THAT(Last(Property::kSpeakers).GetStr(kText), testing::HasSubstr("Daniel Okafor"));
  // The strip hides once nobody speaks, so all current speakers are silenced and not just
  // member-1.
  for (const Member& member : roster_.speakers()) roster_.SetSpeakingLevel(member.id, 0);
  EXPECT_FALSE(Last(Property::kSpeakers).GetBool(kVisible));
}

TEST_F(MembersModelTest, CloseAndPopOutMoveThePanelOfTheDock) {
  DockState& dock = World::Get<DockState>();
  // The fixture's probe does not watch kDocked, so this test attaches one of its own.
  const auto docked = test::ModelProbe::Attach(kModelId, {Property::kDocked});
  dock.Open(DockState::Panel::kMembers);
  EXPECT_EQ(docked->properties.Last(Property::kDocked), true);
  docked->SendAction(framework::Id(Action::kPopOut));
  // Popping out moves the panel into a floating window but leaves it open; only kClose ends it,
  // and that works from the floating state too.
  EXPECT_EQ(dock.window(DockState::Panel::kMembers).where, DockState::Where::kFloating);
  EXPECT_EQ(docked->properties.Last(Property::kDocked), false);
  docked->SendAction(framework::Id(Action::kClose));
  EXPECT_FALSE(dock.is_open(DockState::Panel::kMembers));
}

TEST(MembersModelOtherMeetingsTest, APlainMemberHasNoWaitingRoom) {
  // The fixture would join the meeting in which the user is host, so this test builds its own
  // world and joins another.
  test::DemoWorld world;
  World::Get<Meeting>().Join({.code = MeetingDirectory::kMemberCode});
  // The waiting room is on, so its absence from the panel can only come from the user's role.
  World::Get<Meeting>().security.Set(&Security::waiting_room, true);
  const auto panel =
      test::ModelProbe::Attach(kModelId, {Property::kWaitingRoomAvailable, Property::kMembers});
  EXPECT_EQ(panel->properties.Last(Property::kWaitingRoomAvailable), false);
  // The user comes first here as well, and the host second.
  EXPECT_EQ(IdsOf(panel->properties.Last(Property::kMembers))[1],
            World::Get<Meeting>().roster.host()->id);
}

}  // namespace
}  // namespace demo
