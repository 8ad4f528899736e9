/*
 * Drives the demo's dock through its contract: a probe takes the place of a dock view, sends the
 * actions a view would send and reads back the window list that the model last published. Tests
 * change the dock by a toolbar, notice or menu action, or by calling DockState directly, and then
 * look up one window's description by its type. Nothing waits in between, so the model has to
 * publish its new list before the action returns.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/dock.h"
#include "contract/no_video_members.h"
#include "contract/toolbar.h"
#include "contract/waiting_room_notice.h"
#include "demo/account/account.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace key = contract::dock;
using contract::dock::Action;
using contract::dock::Property;
using contract::dock::WndState;
using contract::dock::WndType;
using framework::Variant;

class DockModelTest : public testing::Test {
 protected:
  DockModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    EXPECT_EQ(World::Get<Meeting>().Join({.code = "100200300"}), JoinResult::kJoined);
  }

  // The description of the window type in the dock's last list.
  Variant Window(contract::dock::WndType type) const {
    // Last gives the newest list, so a Variant kept from an earlier call shows the dock as it was
    // before the action. That is why each expectation asks again.
    const Variant windows = dock_->properties.Last(Property::kWndInfo);
    for (const Variant& window : windows.AsArray()) {
      if (window.GetEnum<contract::dock::WndType>(key::kWndType) == type) return window;
    }
    return {};
  }
  Variant MemberList() const { return Window(contract::dock::WndType::kMemberList); }

  // Members are built in this order: the clock and the world come before the state and the probe
  // that depend on them. The probe is attached before the constructor's body signs in and joins,
  // so it is there for whatever the join publishes.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  DockState& state_ = World::Get<DockState>();
  std::shared_ptr<test::ModelProbe> dock_ = test::ModelProbe::Attach(
      contract::dock::kModelId, {Property::kWndInfo, Property::kMembersTab, Property::kCanDock});
};

TEST_F(DockModelTest, TheMembersButtonOpensThePanelInTheDockAndClosesIt) {
  EXPECT_FALSE(MemberList().GetBool(key::kShow));
  const auto toolbar = test::ModelProbe::Attach(contract::toolbar::kModelId);

  toolbar->SendAction(contract::toolbar::Action::kMembers);
  EXPECT_TRUE(MemberList().GetBool(key::kShow));
  EXPECT_EQ(MemberList()[key::kWndState], WndState::kDocked);
  EXPECT_TRUE(MemberList().GetBool(key::kForceActivate));
  // No width has been saved yet, so this is the width the dock starts with.
  EXPECT_EQ(MemberList()[key::kDockWidth], 340.0);
  EXPECT_FALSE(Window(contract::dock::WndType::kChat).GetBool(key::kShow));

  // The same action toggles: a second press closes what the first one opened.
  toolbar->SendAction(contract::toolbar::Action::kMembers);
  EXPECT_FALSE(MemberList().GetBool(key::kShow));
}

TEST_F(DockModelTest, APanelPopsOutWhereTheDockLastSawIt) {
  // Both saves go out while the panel is still closed, so the model has to keep them and put them
  // into the descriptions that it publishes later.
  dock_->SendAction(Action::kSaveDockWidth, 360.0);
  dock_->SendAction(Action::kSaveWndPos, Variant::Object({{key::kWndType, WndType::kMemberList},
                                                          {key::kCenterX, 0.25},
                                                          {key::kCenterY, 0.6},
                                                          {key::kWidth, 400.0},
                                                          {key::kHeight, 520.0}}));
  state_.Open(DockState::Panel::kMembers);
  EXPECT_EQ(MemberList()[key::kDockWidth], 360.0);
  // Not the saved width, which the user may narrow again.
  EXPECT_EQ(MemberList()[key::kInMeetingDockMinWidth], 960.0 + DockState::kDefaultDockWidth);

  state_.PopOut(DockState::Panel::kMembers);
  EXPECT_EQ(MemberList()[key::kWndState], WndState::kFloating);
  EXPECT_EQ(MemberList()[key::kCenterX], 0.25);
  EXPECT_EQ(MemberList()[key::kCenterY], 0.6);
  EXPECT_EQ(MemberList()[key::kWidth], 400.0);
  EXPECT_EQ(MemberList()[key::kHeight], 520.0);
}

TEST_F(DockModelTest, TheWaitingRoomNoticeOpensTheWaitingRoomTab) {
  const auto notice = test::ModelProbe::Attach(contract::waiting_room_notice::kModelId);
  notice->SendAction(contract::waiting_room_notice::Action::kOpenWaitingRoom);
  EXPECT_TRUE(MemberList().GetBool(key::kShow));
  EXPECT_EQ(dock_->properties.Last(Property::kMembersTab), 1);
}

TEST_F(DockModelTest, ManageMembersOfTheNoVideoMenuOpensThePanel) {
  const auto menu = test::ModelProbe::Attach(contract::no_video_members::kModelId);
  // Unlike the toolbar's button this action does not toggle, so sending it twice must leave the
  // panel open.
  menu->SendAction(contract::no_video_members::Action::kManageMembers);
  EXPECT_TRUE(MemberList().GetBool(key::kShow));
  menu->SendAction(contract::no_video_members::Action::kManageMembers);
  EXPECT_TRUE(MemberList().GetBool(key::kShow)) << "it stays open";
}

}  // namespace
}  // namespace demo
