/*
 * Takes pictures of the member panel's bars and of the kick-out window as the demo world fills
 * them. The bar tests sign in and then call Join, which enters a meeting and puts three views into
 * one window; the kick-out test opens its page by command through the registered routes. A manual
 * clock drives the time, so a delayed answer arrives only once a test advances it.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/host_control.h"
#include "contract/member_control.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/view/members/host_control_view.h"
#include "ui/inmeeting/view/members/member_control_view.h"
#include "ui/inmeeting/view/members/waiting_host_control_view.h"
#include "uikit/view/view_holder.h"

namespace {

using demo::World;

// The three bars of the member panel as the demo fills them, each at the foot of a panel as wide
// as a docked one.
class HostControlsGallery : public testing::Test {
 protected:
  // Returns void because ASSERT_EQ can be used only in such a function.
  void Join(const char* code, bool docked = true) {
    ASSERT_EQ(meeting_.Join({.code = code}), demo::JoinResult::kJoined);
    const auto members =
        MakeView<MemberControlView>(orvane::GetAppViewModel(contract::member_control::kModelId));
    const auto hosts =
        MakeView<HostControlView>(orvane::GetAppViewModel(contract::host_control::kModelId));
    const auto waiting =
        MakeView<WaitingHostControlView>(orvane::GetAppViewModel(contract::host_control::kModelId));
    // Each bar goes into the frame of its own name. Both host bars have a "moreCtrlButton", so the
    // tests tell them apart by paths such as "hosts/moreCtrlButton".
    members->Init({}, window_.Find(L"members"));
    hosts->Init({}, window_.Find(L"hosts"));
    waiting->Init({}, window_.Find(L"waiting"));
    members->SetStubHidden(docked);
    hosts->SetDocked(docked);
    waiting->SetDocked(docked);
    views_[0] = members;
    views_[1] = hosts;
    views_[2] = waiting;
    user_.RunUntilIdle();
  }

  // The order matters: meeting_ is looked up in the world and needs world_ first, and views_ is
  // destroyed before window_, whose frames the views sit in.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
  test::TestWindow window_{R"(
      <window size="320 300" layout="column" background="panel">
        <text text="Meeting" margin="16 12" style="heading"/>
        <frame name="members"/>
        <frame name="hosts"/>
        <frame style="hairline" margin="0 8"/>
        <text text="Waiting room" margin="16 12" style="heading"/>
        <frame name="waiting"/>
      </window>)"};
  ViewHolder<AppView> views_[3];
  test::Driver user_;
};

TEST_F(HostControlsGallery, HostWithTheLimitSubmenu) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  Join(demo::MeetingDirectory::kOrdinaryCode);
  meeting_.roster.SetHandRaised("member-2", true);
  meeting_.roster.SetMic("member-3", true);
  user_.Shoot("members_host_bars");

  user_.Click("hosts/moreCtrlButton");
  user_.Hover("hostMoreCtrlMenu/2");
  user_.Advance(500);
  user_.WaitUntilShown("InMeetingLimitMenu");
  user_.Shoot("members_host_more_menu");
  // One press closes the submenu and the next the menu, so that the other bar's menu can open.
  user_.Press(VK_ESCAPE);
  user_.Press(VK_ESCAPE);

  user_.Click("waiting/moreCtrlButton");
  user_.Shoot("members_waiting_settings_menu");
}

TEST_F(HostControlsGallery, PlainMemberInAWindowOfItsOwn) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  Join(demo::MeetingDirectory::kMemberCode, /*docked=*/false);
  // Join makes the host bars for everyone; for a plain member they exist but stay hidden.
  EXPECT_FALSE(user_.IsShown("hostCtrlFrame"));
  EXPECT_FALSE(user_.IsShown("waitingHostCtrlFrame"));
  user_.Click("handsUpButton");
  // The raised hand counts only after the demo server's delay; without this the picture would show
  // the bar before the answer.
  clock_.Advance(demo::kServerDelayMs);
  user_.RunUntilIdle();
  user_.Shoot("members_member_bar");
}

TEST(KickOutGallery, SearchAndConfirm) {
  basalt::ManualClock clock;
  test::DemoWorld world;
  test::RecordingPages meeting_window({contract::page::kInMeeting});
  RegisterMainRoutes();
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  ASSERT_EQ(World::Get<demo::Meeting>().Join({.code = demo::MeetingDirectory::kLargeCode}),
            demo::JoinResult::kJoined);
  demo::Roster& roster = World::Get<demo::Meeting>().roster;
  roster.SetRole(roster.me().id, demo::Role::kHost);
  test::Driver user;
  CallPage(contract::page::kKickOut, contract::command::kShow);
  user.WaitUntilShown("KickOutMembersWnd");
  user.Hover("memberlistview/kickout_btn");
  user.Shoot("members_kick_out");

  user.Click("SearchEdit");
  user.Type(L"an");
  user.Shoot("members_kick_out_search");
  user.Click("kickout_btn");
  user.Shoot("members_kick_out_confirm");
  // Leaves the confirmation without confirming, so the list is still whole for the next search.
  user.Press(VK_ESCAPE);
  user.Click("ClearBtn");
  // There is no new click on the edit, so this relies on the focus being there after the clearing.
  user.Type(L"zzz");
  user.Shoot("members_kick_out_not_found");
  // No local object owns the page, so it is closed by command before the world goes out of scope.
  CallPage(contract::page::kKickOut, contract::command::kClose);
}

}  // namespace
