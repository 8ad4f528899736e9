/*
 * Runs the demo's member-removal models against a joined demo meeting, with a probe standing where
 * a window would be. The probe sends actions and answers alerts, while the tests change or inspect
 * the meeting's roster directly and read back the published properties, toasts and routes. Each
 * test joins the meeting before it attaches a probe.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/kick_out.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::kick_out;
namespace row = contract::kick_out_row;
namespace alert = contract::alert;
using framework::Variant;
using testing::ElementsAre;
using testing::IsEmpty;

class KickOutModelTest : public testing::Test {
 protected:
  KickOutModelTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  // A failed ASSERT_EQ returns from this helper only, and the calling test goes on. The macro also
  // requires the helper to return void.
  void Join(const char* code) { ASSERT_EQ(meeting_.Join({.code = code}), JoinResult::kJoined); }
  // Reads the last published list rather than the roster, so it reflects what a window would be
  // given.
  static std::vector<std::string> Ids(const test::ModelProbe& window) {
    std::vector<std::string> ids;
    const Variant list = window.properties.Last(Property::kUserList);
    for (const Variant& user : list[kUserList].AsArray()) ids.push_back(user.GetStr(kUserId));
    return ids;
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
};

TEST_F(KickOutModelTest, SearchesTheMembersAndRemovesTheConfirmedOne) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto window = test::ModelProbe::Attach(kModelId, {Property::kUserList});
  EXPECT_EQ(Ids(*window).size(), 5u) << "Everybody but the user";

  const std::string name = meeting_.roster.Find("member-1")->name;
  // Only the first four characters are sent, with a space on each side, so the search has to
  // accept part of a name and ignore the padding.
  window->SendAction(Action::kSearch,
                     Variant::Object({{kSearchText, " " + name.substr(0, 4) + " "}}));
  EXPECT_THAT(Ids(*window), testing::Contains("member-1"));
  window->SendAction(Action::kSearch, Variant::Object({{kSearchText, "nobody at all"}}));
  EXPECT_THAT(Ids(*window), IsEmpty());
  EXPECT_TRUE(window->properties.Last(Property::kUserList).GetBool(kInSearching));
  // Clears the filter, so that the count of 4 below is the whole list of 5 less the removed
  // member.
  window->SendAction(Action::kSearch, Variant::Object({{kSearchText, ""}}));

  window->SendAction(Action::kPointAt, Variant::Object({{kUserId, "member-1"}}));
  window->SendAction(Action::kRemove);
  window->AnswerAlert(alert::Result::kNegative);
  EXPECT_TRUE(meeting_.roster.Find("member-1"));
  // No new kPointAt is sent: the member pointed at earlier stays the target after the refusal.
  window->SendAction(Action::kRemove);
  window->AnswerAlert(alert::Result::kPositive);
  EXPECT_FALSE(meeting_.roster.Find("member-1"));
  EXPECT_EQ(Ids(*window).size(), 4u);
  // One toast over both attempts, the refused and the confirmed.
  EXPECT_EQ(window->toasts.size(), 1u);
}

TEST_F(KickOutModelTest, RowFollowsTheMemberItShows) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto row_probe = test::ModelProbe::Attach(row::kModelId, {row::Property::kUserInfo});
  row_probe->SendAction(row::Action::kSetMember, Variant::Object({{row::kUserId, "member-2"}}));
  // Renamed after the row was given its member, so "Zed" can only arrive through a later publish
  // by the row's model.
  meeting_.roster.SetName("member-2", "Zed");
  const Variant info = row_probe->properties.Last(row::Property::kUserInfo);
  EXPECT_EQ(info.GetStr(row::kNickname), "Zed");
  EXPECT_FALSE(info.GetStr(row::kRemoveText).empty());
}

TEST_F(KickOutModelTest, ClosesForWhoNoLongerRunsTheMeeting) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto window = test::ModelProbe::Attach(kModelId, {Property::kUserList});
  // Nothing may be routed before the role changes, so the event below results from that change.
  EXPECT_THAT(window->routes.Take(), IsEmpty());
  // Making another member host is the only trigger; the test sends the window no action.
  meeting_.roster.SetRole("member-1", Role::kHost);
  const Variant event = window->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(event[contract::router::kScheme], contract::page::kKickOut);
}

}  // namespace
}  // namespace demo
