// The waiting room's list on the demo's back end, as the host of the ordinary meeting sees it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/waiting_room_operations.h"
#include "demo/members/waiting_entries.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "ui/inmeeting/view/members/waiting_members_list_view.h"
#include "uikit/element/element_helpers.h"
#include "util/text.h"
#include "waiting_list_host.h"

namespace {

using framework::Variant;

class NoDelegate : public IWaitingMemberActionDelegate {
  void OnWaitingMemberAction(const Variant&) override {}
};

// The list in a window of the member panel's width, fed as the panel feeds it.
class WaitingRoomTest : public testing::Test {
 protected:
  WaitingRoomTest() {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    meeting_.Join({.code = demo::MeetingDirectory::kOrdinaryCode});
    list_->SetDocked(true);
    feed_ = meeting_.waiting_members.changed.Connect([this] { Feed(); });
    Feed();
  }
  void Feed() {
    auto entries = Variant::Array();
    for (const demo::Member& member : *meeting_.waiting_members) {
      entries.Append(demo::WaitingEntry(member));
    }
    list_->UpdateUserList(entries);
  }

  void Knock(int colleague) { meeting_.Arrive(demo::MakeColleague(colleague)); }

  hv::Ref<IHVFrame> InRow(int index, const wchar_t* name) { return list_.InRow(index, name); }

  bool InMeeting(const char* id) const { return meeting_.roster.Find(id) != nullptr; }
  bool Waiting(const char* id) const {
    return std::ranges::find(*meeting_.waiting_members, id, &demo::Member::id) !=
           meeting_.waiting_members->end();
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
  demo::Meeting& meeting_ = demo::World::Get<demo::Meeting>();
  NoDelegate no_delegate_;
  test::Driver user_;
  test::WaitingListHost list_{&no_delegate_, user_};
  demo::Connection feed_;
};

TEST_F(WaitingRoomTest, AnAllowedMemberIsBusyAMomentAndThenInTheMeeting) {
  Knock(20);
  Knock(21);
  const std::string name = demo::MakeColleague(21).name;
  EXPECT_EQ(user_.TextOf(InRow(1, L"nickName")), util::Utf8ToUtf16(name));

  user_.Hover(InRow(1, L"nickName"));
  user_.Click(InRow(1, L"allowActionBtn"));
  EXPECT_TRUE(InRow(1, L"JoinWording")->IsVisible());
  EXPECT_FALSE(InRow(1, L"allowActionBtn")->IsVisible());
  EXPECT_FALSE(InRow(0, L"JoinWording")->IsVisible());

  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  EXPECT_TRUE(InMeeting("member-21"));
  EXPECT_FALSE(Waiting("member-21"));
  EXPECT_EQ(InRow(1, L"nickName"), nullptr);
}

TEST_F(WaitingRoomTest, RemovedMembersAreGoneAndThoseKeptOutKnockInVain) {
  Knock(20);
  Knock(21);
  user_.Hover(InRow(0, L"nickName"));
  user_.Click(InRow(0, L"removeActionBtn"));
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  EXPECT_FALSE(Waiting("member-20"));
  EXPECT_FALSE(InMeeting("member-20"));

  user_.Hover(InRow(0, L"nickName"));
  user_.Click(InRow(0, L"moreItemBtn"));
  user_.Click(test::Text(L"Remove and ban"));
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  EXPECT_FALSE(Waiting("member-21"));

  Knock(20);
  Knock(21);
  EXPECT_TRUE(Waiting("member-20"));
  EXPECT_FALSE(Waiting("member-21"));
}

TEST_F(WaitingRoomTest, ARowThatComesBackIntoViewIsStillBusy) {
  for (int colleague = 20; colleague < 30; ++colleague) Knock(colleague);
  user_.Hover(InRow(0, L"nickName"));
  user_.Click(InRow(0, L"allowActionBtn"));
  // A new array refills every row from its entry, which shows the buttons; the model has the
  // last word.
  Feed();
  EXPECT_TRUE(InRow(0, L"JoinWording")->IsVisible());
  EXPECT_FALSE(InRow(0, L"allowActionBtn")->IsVisible());
}

TEST_F(WaitingRoomTest, AnOperationIsRefusedAsTheServerWouldOrEndsUnanswered) {
  Knock(20);
  Knock(21);
  demo::WaitingRoomOperations& operations = demo::World::Get<demo::WaitingRoomOperations>();
  const std::string me = meeting_.roster.me().id;
  std::vector<demo::CommandResult> results;
  const auto note = [&](demo::CommandResult result) { results.push_back(result); };
  EXPECT_TRUE(operations.Start("member-1", "member-20", demo::WaitingOperation::kAdmit, note));
  EXPECT_FALSE(operations.Start(me, "member-20", demo::WaitingOperation::kDismiss, note));
  EXPECT_FALSE(operations.Start(me, "member-99", demo::WaitingOperation::kDismiss, note));
  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  // A member without a role lets nobody in.
  EXPECT_THAT(results, testing::ElementsAre(demo::CommandResult::kNotAllowed));
  EXPECT_TRUE(Waiting("member-20"));

  // Somebody else has let them in meanwhile, which answers the operation.
  EXPECT_TRUE(operations.Start(me, "member-20", demo::WaitingOperation::kDismiss, note));
  meeting_.Admit("member-20");
  EXPECT_FALSE(operations.IsBusy("member-20"));
  // The meeting ends, and what was under way with it.
  EXPECT_TRUE(operations.Start(me, "member-21", demo::WaitingOperation::kAdmit, note));
  meeting_.Leave();
  EXPECT_FALSE(operations.IsBusy("member-21"));
  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(WaitingRoomTest, TheCardNamesTheMemberUnderThePointerUntilThePanelHidesIt) {
  Knock(21);
  user_.Hover(InRow(0, L"nickName"));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  EXPECT_EQ(user_.TextOf("MemberDetailTips/infoStatic"),
            util::Utf8ToUtf16(demo::MakeColleague(21).name));
  list_->HideDetailTips();
  user_.Advance(100);
  EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
}

// The card belongs to the row under the pointer: when that row shows another member, as when the
// one it named is let in by a co-host, the card names whom the row shows now.
TEST_F(WaitingRoomTest, TheCardNamesWhomItsRowShowsAfterTheListChanges) {
  for (const int row : {0, 1}) {
    SCOPED_TRACE(row);
    for (const int colleague : {20, 21, 22}) Knock(colleague);
    const std::string let_in = demo::MakeColleague(20 + row).id;
    user_.Hover(InRow(row, L"nickName"));
    user_.Advance(MemberDetailTips::kShowDelayMs);
    ASSERT_EQ(user_.TextOf("MemberDetailTips/infoStatic"),
              util::Utf8ToUtf16(demo::MakeColleague(20 + row).name));
    meeting_.Admit(let_in);
    ASSERT_FALSE(Waiting(let_in.c_str()));
    user_.Advance(MemberDetailTips::kShowDelayMs);
    ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
    EXPECT_EQ(user_.TextOf("MemberDetailTips/infoStatic"),
              util::Utf8ToUtf16(demo::MakeColleague(21 + row).name));
    user_.MoveAway();
    for (const demo::Member& member : std::vector(*meeting_.waiting_members)) {
      meeting_.Admit(member.id);
    }
  }
}

// The card goes with the pointer: a knock that changes the list after the pointer has left the
// rows does not bring it back.
TEST_F(WaitingRoomTest, TheCardStaysGoneWhenTheListChangesAfterThePointerLeft) {
  Knock(20);
  Knock(21);
  const hv::Ref<IHVFrame> row = list_.Row(0);
  user_.Hover(InRow(0, L"nickName"));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
  user_.MoveAway();
  user_.WaitUntil([&] { return !ATL::QueryAs<IHVControl>(row.Get())->IsHovered(); });
  Knock(22);
  user_.Advance(1000);
  EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
}

// Removing the member whose row the card was beside leaves no card of them behind.
TEST_F(WaitingRoomTest, NoCardNamesAMemberWhoWasRemoved) {
  Knock(20);
  Knock(21);
  user_.Hover(InRow(0, L"removeActionBtn"));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  ASSERT_EQ(user_.TextOf("MemberDetailTips/infoStatic"),
            util::Utf8ToUtf16(demo::MakeColleague(20).name));
  user_.Click(InRow(0, L"removeActionBtn"));
  user_.Click("TitleContentButtonsDialog/PositiveButton");
  user_.Advance(demo::WaitingRoomOperations::kDelayMs);
  ASSERT_FALSE(Waiting("member-20"));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  const std::wstring shown =
      user_.IsShown("MemberDetailTips") ? user_.TextOf("MemberDetailTips/infoStatic") : L"";
  EXPECT_NE(shown, util::Utf8ToUtf16(demo::MakeColleague(20).name));
}

class WaitingRoomGallery : public WaitingRoomTest {};

TEST_F(WaitingRoomGallery, TheWaitingRoomsRows) {
  Knock(20);
  Knock(21);
  Knock(22);
  user_.Hover(InRow(1, L"nickName"));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  user_.Shoot("waiting_room_rows");

  user_.Click(InRow(1, L"allowActionBtn"));
  user_.Hover(InRow(0, L"nickName"));
  user_.Shoot("waiting_room_busy_row");
  user_.Click(InRow(0, L"moreItemBtn"));
  user_.WaitUntilShown("actionMoreMenuItem");
  user_.Shoot("waiting_room_more_menu");
}

}  // namespace
