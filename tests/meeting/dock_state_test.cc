/*
 * Drives the demo's DockState through a joined meeting and checks where the member and chat panels
 * stand after each call. The fixture signs in and joins in its constructor, so a test starts
 * inside a meeting with its change counter at zero. Tests then call dock_ or meeting_ and read the
 * result back through where(), window() and the counter.
 */
#include "demo/meeting/dock_state.h"

#include <gmock/gmock.h>

#include <vector>

#include "basalt/timer.h"
#include "demo/account/account.h"
#include "support/demo/demo_world.h"

namespace demo {
namespace {

using Panel = DockState::Panel;
using Where = DockState::Where;

class DockStateTest : public testing::Test {
 protected:
  DockStateTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    EXPECT_EQ(meeting_.Join({.code = "100200300"}), JoinResult::kJoined);
    // Connected after the sign-in and the join, so whatever those two signal stays out of
    // changes_.
    connection_ = dock_.changed.Connect([this] { ++changes_; });
  }

  Where where(Panel panel) const { return dock_.window(panel).where; }

  // The order matters: the clock and the world must exist before the references below are taken
  // from World. connection_ comes last, so it is destroyed first, while changes_ and the dock
  // still exist.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  DockState& dock_ = World::Get<DockState>();
  int changes_ = 0;
  Connection connection_;
};

TEST_F(DockStateTest, TheMembersButtonDocksThePanelAndClosesItAgain) {
  dock_.Toggle(Panel::kMembers);
  EXPECT_EQ(where(Panel::kMembers), Where::kDocked);
  EXPECT_EQ(where(Panel::kChat), Where::kClosed);

  dock_.Toggle(Panel::kMembers);
  EXPECT_EQ(where(Panel::kMembers), Where::kClosed);
  EXPECT_EQ(changes_, 2);
}

TEST_F(DockStateTest, APoppedOutPanelComesBackWhereItStood) {
  dock_.Open(Panel::kMembers);
  dock_.PopOut(Panel::kMembers);
  const DockState::Place place{.center_x = 0.25, .center_y = 0.75, .width = 420, .height = 600};
  dock_.SavePlace(Panel::kMembers, place);
  dock_.Close(Panel::kMembers);

  // Closing forgets that the panel floated but not its place: Open docks it, and PopOut then
  // restores the place without another SavePlace.
  dock_.Open(Panel::kMembers);
  EXPECT_EQ(where(Panel::kMembers), Where::kDocked) << "the Members button opens it in the dock";
  dock_.PopOut(Panel::kMembers);
  EXPECT_EQ(where(Panel::kMembers), Where::kFloating);
  EXPECT_TRUE(dock_.window(Panel::kMembers).place == place);
}

TEST_F(DockStateTest, OpeningAnOpenPanelBringsItForwardWithoutMovingIt) {
  dock_.Open(Panel::kMembers);
  dock_.PopOut(Panel::kMembers);
  dock_.Open(Panel::kChat);
  // Drops what the three calls above counted, so that the 1 below belongs to the second Open
  // alone.
  changes_ = 0;

  dock_.Open(Panel::kMembers);
  EXPECT_EQ(where(Panel::kMembers), Where::kFloating);
  EXPECT_EQ(dock_.last_acted_on(), Panel::kMembers);
  EXPECT_EQ(changes_, 1);
}

TEST_F(DockStateTest, TheWaitingRoomNoticeAsksForItsTabOnceThePanelIsOpen) {
  std::vector<Where> seen_when_asked;
  const Connection tab = dock_.members_tab_requested.Connect([&](DockState::MembersTab asked) {
    EXPECT_EQ(asked, DockState::MembersTab::kWaitingRoom);
    // Read inside the handler, because a check after OpenMembers could not tell whether the panel
    // was open before the request went out.
    seen_when_asked.push_back(where(Panel::kMembers));
  });

  dock_.OpenMembers(DockState::MembersTab::kWaitingRoom);
  EXPECT_THAT(seen_when_asked, testing::ElementsAre(Where::kDocked));
}

TEST_F(DockStateTest, KeepsOnlyReportsThatMakeSense) {
  dock_.SaveSplitterPos(0.3);
  dock_.SaveDockWidth(360);
  // The position must lie strictly between 0 and 1: both ends are refused like -1.0 and 7.5, and
  // 0.3 stays.
  for (const double nonsense : {0.0, -1.0, 1.0, 7.5}) dock_.SaveSplitterPos(nonsense);
  dock_.SaveDockWidth(0);
  // One zero side refuses the whole report, so the valid height of 300 is not kept either.
  dock_.SavePlace(Panel::kChat, {.width = 0, .height = 300});

  EXPECT_EQ(dock_.splitter_pos(), 0.3);
  EXPECT_EQ(dock_.dock_width(), 360);
  EXPECT_TRUE(dock_.window(Panel::kChat).place == DockState::Place{});
  EXPECT_EQ(changes_, 0) << "a report moves no window";
}

TEST_F(DockStateTest, LeavingTheMeetingClosesThePanelsAndKeepsTheirPlaces) {
  dock_.Open(Panel::kMembers);
  dock_.PopOut(Panel::kMembers);
  dock_.SavePlace(Panel::kMembers, {.center_x = 0.1, .center_y = 0.2, .width = 300, .height = 500});
  dock_.Open(Panel::kChat);

  meeting_.Leave();
  EXPECT_EQ(where(Panel::kMembers), Where::kClosed);
  EXPECT_EQ(where(Panel::kChat), Where::kClosed);
  EXPECT_EQ(dock_.window(Panel::kMembers).place.width, 300);
}

}  // namespace
}  // namespace demo
