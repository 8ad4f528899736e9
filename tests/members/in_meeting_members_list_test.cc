#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "basalt/i18n.h"
#include "basalt/timer.h"
#include "contract/member_actions.h"
#include "contract/member_row.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "ui/inmeeting/view/members/member_list_order.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using framework::Variant;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace row = contract::member_row;
namespace actions = contract::member_actions;
namespace invitee = contract::invitee;

Variant Invitee(const std::string& id, const std::string& name) {
  return Variant::Object({{invitee::kUserId, id},
                          {invitee::kNickname, name},
                          {invitee::kStatusText, "Calling"},
                          {invitee::kStatusTextColor, "#FF8800"}});
}

// The list in a panel's frame, with row models that answer from `records_`.
class MembersList : public testing::Test {
 protected:
  MembersList() {
    runtime_.WhenCreated(row::kModelId, [this](test::RecordingViewModel& model) {
      model.WhenAction(row::Action::kShowMember, [this, &model](const Variant& key) {
        if (const auto found = records_.find(key.AsStr()); found != records_.end()) {
          model.Publish(row::Property::kUserInfo, found->second);
        }
      });
    });
    list_ = MakeView<InMeetingMembersListView>(nullptr);
    list_->Init({}, window_.Find<IHVFrame>(L"contentPanel"));
  }
  ~MembersList() override { list_->Dispose(); }

  static Variant Record(const std::string& id, const std::string& name) {
    return Variant::Object({{row::kUserId, id},
                            {row::kNickname, name},
                            {row::kHasAudioDevice, true},
                            {row::kHasVideoDevice, true}});
  }

  void Show(Variant members) {
    list_->UpdateMemberList(members);
    user_.RunUntilIdle();
  }
  hv::Ref<IOVListView> list() { return user_.Find<IOVListView>("memberListView"); }
  IHVFrame* Row(int index) { return list()->GetVisibleItem(index); }
  // The model of the row that shows `index` now.
  test::RecordingRuntime::ModelPtr RowModel(const std::string& id) {
    for (const auto& model : runtime_.Models(row::kModelId)) {
      if (model->actions.Last(row::Action::kShowMember) == id) return model;
    }
    return nullptr;
  }
  void ShowButtons(std::string first, std::initializer_list<Variant> menu) {
    actions_->Publish(actions::Property::kButtons,
                      Variant::Object({{actions::kFirstButtonText, first},
                                       {actions::kSecondButtonHidden, true},
                                       {actions::kMoreButtonText, "More"}}));
    actions_->Publish(actions::Property::kMenuEntries, Variant::Array(menu));
    actions_->Publish(actions::Property::kRightClickEntries, Variant::Array(menu));
  }

  test::RecordingAppRuntime runtime_;
  std::map<std::string, Variant> records_ = {
      {"ada", Record("ada", "Ada Lovelace")},
      {"bob", Record("bob", "Bob Kahn")},
  };
  test::TestWindow window_{R"(
      <window size="360 420" layout="row">
        <frame name="contentPanel" size="fill"/>
      </window>)"};
  std::shared_ptr<InMeetingMembersListView> list_;
  const test::RecordingRuntime::ModelPtr actions_ = runtime_.Model(actions::kModelId);
  test::Driver user_;
};

TEST_F(MembersList, MembersAndInviteesGetTheirOwnRows) {
  records_["ada"]
      .Set(row::kRemark, "(Host)")
      .Set(row::kShowOrgInfo, true)
      .Set(row::kOrgInfoText, "Design");
  Show(Variant::Array({"ada", Invitee("kim", "Kim Lee"), "bob"}));
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(Row(0)->FindChild(L"infoStatic"))->GetText(), L"Ada Lovelace");
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(Row(0)->FindChild(L"remarkStatic"))->GetText(), L"(Host)");
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(Row(0)->FindChild(L"rankInformation"))->GetText(), L"Design");
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(Row(1)->FindChild(L"nickName"))->GetText(), L"Kim Lee");
  const auto status = ATL::QueryAs<IHVStatic>(Row(1)->FindChild(L"statusStatic"));
  EXPECT_EQ(status->GetText(), L"Calling");
  EXPECT_EQ(status->GetTextColor(), 0xFFFF8800u);
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(Row(2)->FindChild(L"infoStatic"))->GetText(), L"Bob Kahn");
  EXPECT_TRUE(Row(2)->FindChild(L"remarkStatic")->IsHidden());
  EXPECT_TRUE(Row(2)->FindChild(L"rankInformation")->IsHidden());
}

// Where a row is short of room, the name keeps it: the remark gives way first, then the roles.
TEST_F(MembersList, TheRemarkAndThenTheRolesGiveWayToTheName) {
  records_["ada"].Set(row::kRoles, "(Host, me)");
  records_["bob"]
      .Set(row::kNickname, "Sofia Marino")
      .Set(row::kRoles, "(Co-host, Guest)")
      .Set(row::kRemark, "Presents the roadmap for the next three quarters");
  records_["cy"] = Record("cy", "Cyrus Ambrose Whitfield-Barrington of the Internetworking Group")
                       .Set(row::kRoles, "(Guest)")
                       .Set(row::kRemark, "Presents the roadmap");
  // With a second line too.
  records_["dee"] = Variant(records_["bob"])
                        .Set(row::kUserId, "dee")
                        .Set(row::kShowOrgInfo, true)
                        .Set(row::kOrgInfoText, "Design");
  Show(Variant::Array({"ada", "bob", "cy", "dee"}));
  const auto text = [this](int index, const wchar_t* name) {
    return ATL::QueryAs<IHVStatic>(Row(index)->FindChild(name));
  };
  const auto whole = [&](int index, const wchar_t* name) {
    const auto shown = text(index, name);
    return !shown->IsHidden() && shown->GetWidth() >= shown->GetTextSize().cx;
  };
  EXPECT_TRUE(whole(0, L"infoStatic"));
  EXPECT_TRUE(whole(0, L"roleStatic"));

  for (const int index : {1, 3}) {
    EXPECT_TRUE(whole(index, L"infoStatic")) << index;
    EXPECT_TRUE(whole(index, L"roleStatic")) << index;
    EXPECT_FALSE(whole(index, L"remarkStatic")) << index;
  }
  const RECT name = Row(1)->FindChild(L"infoStatic")->GetRectInWindow();
  const RECT roles = Row(1)->FindChild(L"roleStatic")->GetRectInWindow();
  EXPECT_LT(name.right, roles.left) << "The roles come right after the name.";
  if (!text(1, L"remarkStatic")->IsHidden()) {
    const RECT remark = Row(1)->FindChild(L"remarkStatic")->GetRectInWindow();
    EXPECT_LT(roles.right, remark.left);
    EXPECT_LE(remark.right, Row(1)->FindChild(L"iconPanel")->GetRectInWindow().left + 1);
  }

  // A name longer than the row takes it all.
  EXPECT_FALSE(text(2, L"infoStatic")->IsHidden());
  EXPECT_TRUE(text(2, L"roleStatic")->IsHidden());
  EXPECT_TRUE(text(2, L"remarkStatic")->IsHidden());
  EXPECT_LE(Row(2)->FindChild(L"infoStatic")->GetRectInWindow().right,
            Row(2)->FindChild(L"iconPanel")->GetRectInWindow().left + 1);

  // The row shows a short name again: the roles and the remark come back.
  records_["cy"].Set(row::kNickname, "Cy");
  Show(Variant::Array({"ada", "bob", "dee", "cy"}));
  EXPECT_TRUE(whole(3, L"roleStatic"));
  EXPECT_TRUE(whole(3, L"remarkStatic"));
}

// A name or remark that is cut shows whole in its tip (HV shows a static's tip only when it is
// cut), and a row that shows another member changes its tips with its texts.
TEST_F(MembersList, TheTipsOfTheNameAndRemarkAreWhole) {
  records_["cy"] = Record("cy", "Cyrus Ambrose Whitfield-Barrington of the Internetworking Group")
                       .Set(row::kRemark, "Presents the roadmap");
  Show(Variant::Array({"cy"}));
  const auto tip = [this](const wchar_t* text) { return Row(0)->FindChild(text)->GetToolTip(); };
  EXPECT_EQ(tip(L"infoStatic"), L"Cyrus Ambrose Whitfield-Barrington of the Internetworking Group");
  EXPECT_EQ(tip(L"remarkStatic"), L"Presents the roadmap");

  records_["cy"]
      .Set(row::kNickname, "Bartholomew Ignatius Featherstonehaugh of the Research Division")
      .Set(row::kRemark, "Takes the minutes");
  Show(Variant::Array({"cy"}));
  EXPECT_EQ(tip(L"infoStatic"), L"Bartholomew Ignatius Featherstonehaugh of the Research Division");
  EXPECT_EQ(tip(L"remarkStatic"), L"Takes the minutes");
}

// A row without the buttons gives their room back: its icons stand at its right end and its name
// is whole, whichever rows had the buttons before and however the rows moved since. Rows are
// reused for other members, and a second line must not leave its limits behind either.
TEST_F(MembersList, ARowWithoutButtonsKeepsNoRoomForThem) {
  ShowButtons("Mute", {"Rename"});
  records_["ada"].Set(row::kRoles, "(Host, me)");
  auto members = Variant::Array({"ada"});
  for (const char* id : {"bob", "cy", "dee", "eve", "fay"}) {
    records_[id] = Record(id, id).Set(row::kShowOrgInfo, true).Set(row::kOrgInfoText, "Design");
    members.Append(id);
  }
  const int count = static_cast<int>(members.AsArray().size());
  const auto icons_right = [this](int index) {
    return Row(index)->FindChild(L"iconPanel")->GetRectInWindow().right;
  };
  Show(members);
  const int right = icons_right(0);
  // The others take turns below the host, as they speak, while the pointer goes down the rows.
  for (int turn = 0; turn < count; ++turn) {
    user_.Hover(Row(turn));
    auto moved = Variant::Array({"ada"});
    for (int i = 1; i < count; ++i) moved.Append(members[1 + (i - 1 + turn) % (count - 1)]);
    Show(moved);
  }
  user_.MoveAway();
  user_.WaitUntilGone("firstActionBtn");
  user_.RunUntilIdle();
  for (int index = 0; index < count; ++index) {
    EXPECT_EQ(icons_right(index), right) << index;
    const auto name = ATL::QueryAs<IHVStatic>(Row(index)->FindChild(L"infoStatic"));
    EXPECT_GE(name->GetWidth(), name->GetTextSize().cx) << index;
  }
}

TEST_F(MembersList, RowFollowsItsMemberAtOnce) {
  Show(Variant::Array({"ada"}));
  const auto model = RowModel("ada");
  ASSERT_TRUE(model);
  IHVFrame* const ada = Row(0);
  EXPECT_TRUE(ada->FindChild(L"handsup")->IsHidden());
  EXPECT_FALSE(ada->FindChild(L"micFrame")->IsHidden());

  model->Publish(row::Property::kUserInfo, Record("ada", "Ada L.")
                                               .Set(row::kHandsUp, true)
                                               .Set(row::kHasAudioDevice, false)
                                               .Set(row::kVideo, true)
                                               .Set(row::kNetwork, 3));
  user_.RunUntilIdle();
  EXPECT_EQ(ATL::QueryAs<IHVStatic>(ada->FindChild(L"infoStatic"))->GetText(), L"Ada L.");
  EXPECT_FALSE(ada->FindChild(L"handsup")->IsHidden());
  EXPECT_TRUE(ada->FindChild(L"micFrame")->IsHidden());
  EXPECT_THAT(ATL::QueryAs<IHVImage>(ada->FindChild(L"muteVideo"))->GetImagePath(),
              testing::EndsWith(L"control_video_on_normal.png"));
  EXPECT_THAT(ATL::QueryAs<IHVImage>(ada->FindChild(L"networkQualityIcon"))->GetImagePath(),
              testing::EndsWith(L"memberlist_network_quality_bad.png"));
}

TEST_F(MembersList, ReusedRowsAskForTheirNewMember) {
  auto members = Variant::Array();
  for (int i = 0; i < 300; ++i) {
    const std::string id = "m" + std::to_string(i);
    records_[id] = Record(id, "Member " + std::to_string(i));
    members.Append(id);
  }
  Show(members);
  list()->ScrollToItem(299);
  user_.RunUntilIdle();
  EXPECT_LE(runtime_.Models(row::kModelId).size(), 30u);
  ASSERT_TRUE(RowModel("m299"));
  EXPECT_EQ(user_.TextOf(test::Text(L"Member 299")), L"Member 299");
}

TEST_F(MembersList, SearchResultsAreCutAndStartAtTheTop) {
  auto members = Variant::Array();
  for (int i = 0; i < 10; ++i) members.Append(Invitee("i" + std::to_string(i), "Invitee"));
  list_->UpdateMemberList(members, 3);
  user_.RunUntilIdle();
  EXPECT_EQ(list()->GetVisibleItem(2) != nullptr, true);
  EXPECT_EQ(list()->GetVisibleItem(3), nullptr);
  list_->UpdateMemberList(members, 10);
  user_.RunUntilIdle();
  EXPECT_NE(list()->GetVisibleItem(9), nullptr);
}

TEST_F(MembersList, HoveringARowSelectsItsPersonAndShowsTheButtons) {
  Show(Variant::Array({"ada", Invitee("kim", "Kim Lee")}));
  ShowButtons("Mute", {"Rename"});
  user_.Hover(Row(0));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember), records_["ada"]);
  ASSERT_TRUE(user_.IsShown("firstActionBtn"));
  EXPECT_TRUE(hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(0)));
  user_.Click("firstActionBtn");
  EXPECT_EQ(actions_->actions.Count(actions::Action::kFirstButton), 1);

  user_.Hover(Row(1));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember)[invitee::kUserId], "kim");
  EXPECT_TRUE(hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(1)));
  user_.MoveAway();
  user_.WaitUntilGone("firstActionBtn");
}

// The menu's entry must act on the person whose menu it is.
TEST_F(MembersList, AnOpenMenuKeepsItsPerson) {
  Show(Variant::Array({"ada", Invitee("kim", "Kim Lee"), "bob"}));
  ShowButtons("Mute", {"Rename", "Remove", "Report"});
  user_.Hover(Row(0));
  user_.Click("moreActionBtn");
  ASSERT_TRUE(user_.IsShown("2"));
  actions_->actions.Take();

  for (int index : {1, 2}) {
    user_.Hover(Row(index));
    EXPECT_THAT(actions_->actions.Take(), IsEmpty()) << index;
  }
  actions_->Publish(actions::Property::kMenuEntries, Variant::Array({"Rename", "Make host"}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("2")) << "The open menu takes the new entries.";
  user_.Click("1");
  const auto sent = actions_->actions.Take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), Sent(actions::Action::kChooseMenuEntry, 1));
}

// People who start to speak move up the list while the pointer is on a row's open menu, away from
// the list, and another member comes to lie where the menu was opened. The menu still concerns the
// member whose row it was, and the buttons go along with that member's row; once the menu is done,
// by a choice or without one, they serve the row under the pointer again.
TEST_F(MembersList, RowsThatMoveUnderAnOpenMenuLeaveItWithItsMember) {
  const auto served = [this] { return actions_->actions.Last(actions::Action::kSelectMember); };
  const auto strip_on = [this](int index) {
    return hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(index));
  };
  Show(Variant::Array({"ada", "bob"}));
  ShowButtons("Mute", {"Rename", "Remove"});
  user_.Hover(Row(1));
  ASSERT_EQ(served(), records_["bob"]);
  user_.Click("moreActionBtn");
  ASSERT_TRUE(user_.IsShown("1"));
  user_.Hover("1");

  Show(Variant::Array({"bob", "ada"}));
  user_.Hover(Row(1));
  EXPECT_EQ(served(), records_["bob"]);
  EXPECT_TRUE(strip_on(0)) << "The buttons go with Bob.";
  actions_->actions.Take();
  user_.Click("1");
  const auto sent = actions_->actions.Take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), Sent(actions::Action::kChooseMenuEntry, 1));

  user_.Hover(Row(1));
  user_.RunUntilIdle();
  EXPECT_EQ(served(), records_["ada"]);
  EXPECT_TRUE(strip_on(1));

  user_.Click("moreActionBtn");
  ASSERT_TRUE(user_.IsShown("1"));
  user_.Hover("1");
  Show(Variant::Array({"ada", "bob"}));
  user_.Hover(Row(1));
  ASSERT_TRUE(strip_on(0)) << "The buttons go with Ada.";
  user_.Press(VK_ESCAPE);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("1"));
  EXPECT_EQ(served(), records_["bob"]) << "The pointer has not moved since: Bob lies under it.";
  EXPECT_TRUE(strip_on(1));
}

// The model re-sorts the members while the pointer stands still on a row: the rows keep their
// order, so the buttons and the card stay with the member under the pointer and a press acts on
// them. Once the pointer leaves the list, the new order shows, and the row that it comes back to
// serves whoever lies there now.
TEST_F(MembersList, UnderAStillPointerTheRowsHoldTheirOrderUntilItLeaves) {
  const basalt::ManualClock clock;
  const auto served = [this] { return actions_->actions.Last(actions::Action::kSelectMember); };
  const auto strip_on = [this](int index) {
    return hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(index));
  };
  const auto name_in = [this](int index) {
    return user_.TextOf(Row(index)->FindChild(L"infoStatic"));
  };
  records_["cy"] = Record("cy", "Cy Young");
  Show(Variant::Array({"ada", "bob", "cy"}));
  ShowButtons("Mute", {"Rename"});
  user_.Hover(Row(2));
  user_.Advance(MemberDetailTips::kShowDelayMs);
  ASSERT_EQ(served(), records_["cy"]);
  ASSERT_EQ(user_.TextOf("MemberDetailTips/infoStatic"), L"Cy Young");

  for (const Variant& order :
       {Variant::Array({"ada", "cy", "bob"}), Variant::Array({"cy", "bob", "ada"})}) {
    Show(order);
    EXPECT_EQ(name_in(2), L"Cy Young");
    EXPECT_EQ(served(), records_["cy"]);
    EXPECT_TRUE(strip_on(2)) << "The buttons stay under the pointer, for Cy.";
  }
  user_.Advance(MemberDetailTips::kShowDelayMs);
  EXPECT_EQ(user_.TextOf("MemberDetailTips/infoStatic"), L"Cy Young");
  actions_->actions.Take();
  user_.Click("firstActionBtn");
  EXPECT_THAT(actions_->actions.Take(), ElementsAre(Sent(actions::Action::kFirstButton)))
      << "Cy's button, with no other member chosen before it.";

  user_.MoveAway();
  user_.WaitUntil([&] { return name_in(0) == L"Cy Young"; });
  EXPECT_EQ(name_in(2), L"Ada Lovelace");
  user_.Hover(Row(2));
  EXPECT_EQ(served(), records_["ada"]);
  EXPECT_TRUE(strip_on(2));
}

// The system's pointer can lie on another row than the one where the window last saw it, as
// while it moves and the window has yet to hear of that. Entering and leaving then go by the
// window's point alike: asked apart, they would hand the buttons back and forth between the two
// rows for ever, and the window would never get to hear of the move.
TEST_F(MembersList, ButtonsStayWhereTheWindowLastSawThePointer) {
  const auto strip_on = [this](int index) {
    return hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(index));
  };
  Show(Variant::Array({"ada", "bob"}));
  ShowButtons("Mute", {"Rename"});
  user_.Hover(Row(0));
  ASSERT_TRUE(user_.IsShown("firstActionBtn"));
  const hv::Ref<IHVFrame> button = user_.Find("firstActionBtn");
  const RECT place = button->GetScreenRect();
  user_.MoveTo({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
  const RECT next_row = Row(1)->GetScreenRect();
  SetCursorPos((place.left + place.right) / 2, (next_row.top + next_row.bottom) / 2);
  // The pointer leaves the button, and comes back to it, before the window hears of the move.
  button->SetHidden(true);
  button->SetHidden(false);
  user_.RunUntilIdle();
  const bool on_first = strip_on(0);
  EXPECT_NE(on_first, strip_on(1));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember),
            records_[on_first ? "ada" : "bob"]);
}

// The buttons and the card belong to the row under the pointer: once it has left, they stay gone
// when the list changes after a click chose a row, and when a dialog opened from the row closes.
// The choice still goes with its member, for the keyboard's return.
TEST_F(MembersList, ButtonsAndCardStayGoneOnceThePointerHasLeftTheRow) {
  const basalt::ManualClock clock;
  const auto gone = [this] {
    user_.Advance(1000);
    EXPECT_FALSE(user_.IsShown("firstActionBtn"));
    EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
  };
  records_["cy"] = Record("cy", "Cy Young");
  Show(Variant::Array({"ada", "bob", "cy"}));
  ShowButtons("Mute", {"Rename"});
  user_.Click(Row(1)->FindChild(L"infoStatic"));
  user_.MoveAway();
  user_.WaitUntilGone("firstActionBtn");
  Show(Variant::Array({"ada", "cy", "bob"}));
  gone();
  EXPECT_EQ(list()->GetSelectedIndex(), 2) << "Bob is still the one chosen.";

  user_.Hover(Row(0));
  user_.Start([this] { actions_->SendCommand(actions::Property::kRenameDialog, "Ada Lovelace"); });
  user_.WaitUntilShown("NickNameEdit");
  user_.MoveAway();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("NickNameEdit");
  gone();
}

// A row chosen by the keyboard keeps its buttons while the keyboard is there. As rows move, the
// choice and its buttons go with the member chosen, not with the place.
TEST_F(MembersList, TheKeyboardsChoiceAndItsButtonsGoWithItsMember) {
  const auto served = [this] { return actions_->actions.Last(actions::Action::kSelectMember); };
  records_["cy"] = Record("cy", "Cy Young");
  Show(Variant::Array({"ada", "bob", "cy"}));
  ShowButtons("Mute", {"Rename"});
  user_.MoveAway();
  user_.Press(VK_TAB);
  user_.Press(VK_DOWN);
  ASSERT_EQ(served(), records_["bob"]);

  Show(Variant::Array({"ada", "cy", "bob"}));
  EXPECT_EQ(served(), records_["bob"]);
  EXPECT_EQ(list()->GetSelectedIndex(), 2);
  EXPECT_TRUE(hv::helper::IsDescendantFrame(user_.Find("firstActionBtn"), Row(2)));
}

// The right-click menu holds its member as the "more" menu does.
TEST_F(MembersList, ARightClickMenuKeepsItsMemberAsRowsMove) {
  records_["cy"] = Record("cy", "Cy Young");
  Show(Variant::Array({"ada", "bob", "cy"}));
  ShowButtons("Mute", {"Rename", "Remove"});
  user_.RightClick(Row(2));
  ASSERT_TRUE(user_.IsShown("rightClickMenu/1"));
  Show(Variant::Array({"cy", "ada", "bob"}));
  user_.Hover(Row(1));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember), records_["cy"]);
  actions_->actions.Take();
  user_.Click("rightClickMenu/1");
  const auto sent = actions_->actions.Take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), Sent(actions::Action::kChooseRightClickEntry, 1))
      << "Nobody else was chosen before the entry.";
}

TEST_F(MembersList, RightClickActsOnTheRowsPerson) {
  Show(Variant::Array({"ada", Invitee("kim", "Kim Lee")}));
  ShowButtons("Mute", {"Rename", "Remove"});
  user_.RightClick(Row(1));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember)[invitee::kUserId], "kim");
  user_.Click("rightClickMenu/1");
  EXPECT_EQ(actions_->actions.Last(actions::Action::kChooseRightClickEntry), 1);
}

// A right click on a row whose member has no record yet would act on whoever was chosen before.
TEST_F(MembersList, RightClickOnARowWithoutRecordShowsNoMenu) {
  Show(Variant::Array({"ada", "zed"}));
  ShowButtons("Mute", {"Rename"});
  user_.Hover(Row(0));
  user_.RightClick(Row(1));
  EXPECT_FALSE(user_.IsShown("rightClickMenu"));
  EXPECT_EQ(actions_->actions.Last(actions::Action::kSelectMember), records_["ada"]);
  EXPECT_THAT(runtime_.TakeLog(), Contains("an error occurred."));
}

TEST_F(MembersList, ARightClickWithoutEntriesShowsNothing) {
  Show(Variant::Array({"ada"}));
  actions_->Publish(actions::Property::kRightClickEntries, Variant::Array());
  user_.RightClick(Row(0));
  EXPECT_FALSE(user_.IsShown("rightClickMenu"));
}

TEST_F(MembersList, MenuOfAnInviteeWhoLeftTheListCloses) {
  const Variant kim = Invitee("kim", "Kim Lee");
  Show(Variant::Array({kim, "ada"}));
  ShowButtons("Call again", {"Cancel invitation"});
  user_.Hover(Row(0));
  user_.Click("moreActionBtn");
  ASSERT_TRUE(user_.IsShown("0"));
  user_.Hover("0");  // The pointer leaves the row for the menu.

  Show(Variant::Array({kim, "ada", "bob"}));
  EXPECT_TRUE(user_.IsShown("0")) << "Kim is still there.";
  Show(Variant::Array({"ada", "bob"}));
  EXPECT_FALSE(user_.IsShown("0"));
}

TEST_F(MembersList, CardFollowsThePointerAfterAPause) {
  const basalt::ManualClock clock;
  records_["bob"].Set(row::kRoles, "(Co-host)").Set(row::kRemark, "Takes the notes");
  Show(Variant::Array({"ada", "bob"}));
  user_.Hover(Row(0));
  user_.Advance(1);
  ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
  EXPECT_EQ(user_.TextOf("MemberDetailTips/infoStatic"), L"Ada Lovelace");

  user_.Hover(Row(1));
  EXPECT_FALSE(user_.IsShown("MemberDetailTips")) << "Another member's card waits.";
  user_.Advance(MemberDetailTips::kShowDelayMs - 1);
  EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
  user_.Advance(1);
  EXPECT_EQ(user_.TextOf("MemberDetailTips/roleStatic"), L"(Co-host)");
  EXPECT_EQ(user_.TextOf("MemberDetailTips/remarkStatic"), L"Takes the notes");

  // From the row onto the card, which stays.
  user_.Hover("MemberDetailTips/infoStatic");
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown("MemberDetailTips"));
  user_.MoveAway();
  user_.WaitUntil([this] {
    user_.Advance(100);
    return !user_.IsShown("MemberDetailTips");
  });
}

// A pointer that leaves the window from a row takes the row's buttons at once, and its card half
// a second later.
TEST_F(MembersList, TheButtonsAndTheCardGoWhenThePointerLeavesTheWindow) {
  const basalt::ManualClock clock;
  ShowButtons("Mute", {"Rename"});
  Show(Variant::Array({"ada", "bob"}));
  user_.MoveAway();
  user_.Hover(Row(0));
  user_.Advance(MemberDetailTips::kShowDelayMs + 1);
  ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
  ASSERT_TRUE(user_.IsShown("firstActionBtn"));

  user_.MoveAway();
  user_.Advance(100);
  EXPECT_FALSE(user_.IsShown("firstActionBtn"));
  EXPECT_TRUE(user_.IsShown("MemberDetailTips"));
  user_.Advance(500);
  EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
}

// The card is as wide as its texts, so that the roles and the remark keep to a line each. A remark
// longer than the room beside the row wraps there: the card stays on the monitor and never covers
// the row.
TEST_F(MembersList, TheCardIsAsWideAsItsTextsUpToTheRoomBesideTheRow) {
  const basalt::ManualClock clock;
  records_["bob"].Set(row::kRoles, "(Guest)").Set(row::kRemark, "Presents the quarterly roadmap");
  std::string long_remark;
  for (int word = 0; word < 60; ++word) long_remark += "roadmap ";
  records_["ada"].Set(row::kRoles, "(Host)").Set(row::kRemark, long_remark);
  Show(Variant::Array({"ada", "bob"}));
  const auto place = [this](const char* name) { return user_.Find(name)->GetScreenRect(); };
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  for (const int index : {1, 0}) {
    SCOPED_TRACE(index);
    user_.MoveAway();
    user_.Advance(1000);
    user_.Hover(Row(index));
    user_.Advance(MemberDetailTips::kShowDelayMs + 1);
    ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
    const RECT card = place("MemberDetailTips/cardBody");
    const RECT row = Row(index)->GetScreenRect();
    EXPECT_TRUE(card.left >= row.right || card.right <= row.left);
    EXPECT_GE(card.left, 0);
    EXPECT_LE(card.right, screen);
    const int line = hv::Height(place("MemberDetailTips/roleStatic"));
    const int remark = hv::Height(place("MemberDetailTips/remarkStatic"));
    if (index == 1) {
      EXPECT_EQ(remark, line) << "The remark keeps to its line.";
    } else {
      EXPECT_GT(remark, line) << "The long remark wraps.";
    }
  }
}

// The card lies above every window. One that opens over the list and takes the activation from it
// takes the card away at once, whether the pointer rests on the row or has moved onto the card, and
// the card does not come back when the list's window is active again.
TEST_F(MembersList, TheCardGoesWhenAnotherWindowTakesTheActivation) {
  const basalt::ManualClock clock;
  Show(Variant::Array({"ada", "bob"}));
  for (const bool on_card : {false, true}) {
    SCOPED_TRACE(on_card ? "on the card" : "on the row");
    user_.MoveAway();
    user_.Advance(1000);
    ASSERT_TRUE(SetForegroundWindow(window_->GetHwnd()));
    user_.Hover(Row(on_card ? 1 : 0));
    user_.Advance(MemberDetailTips::kShowDelayMs + 1);
    ASSERT_TRUE(user_.IsShown("MemberDetailTips"));
    if (on_card) user_.Hover("MemberDetailTips/infoStatic");
    {
      const test::TestWindow other(R"(<window size="400 400"/>)");
      user_.RunUntilIdle();
      ASSERT_NE(GetActiveWindow(), window_->GetHwnd());
      EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
    }
    ASSERT_TRUE(SetForegroundWindow(window_->GetHwnd()));
    user_.Advance(1000);
    EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
  }
}

// A member leaves the meeting while the pointer is on their row, with their menu open or not: the
// list grows shorter, and their card, buttons and menu go with them.
TEST_F(MembersList, AMemberWhoLeavesTakesTheirCardAndMenuAlong) {
  const basalt::ManualClock clock;
  ShowButtons("Mute", {"Rename", "Remove"});
  for (const bool with_menu : {false, true}) {
    SCOPED_TRACE(with_menu ? "menu" : "card");
    Show(Variant::Array({"ada", "bob"}));
    user_.MoveAway();
    user_.Hover(Row(1));
    user_.Advance(MemberDetailTips::kShowDelayMs + 1);
    ASSERT_EQ(user_.TextOf("MemberDetailTips/infoStatic"), L"Bob Kahn");
    if (with_menu) {
      user_.Click("moreActionBtn");
      ASSERT_TRUE(user_.IsShown("1"));
    }
    Show(Variant::Array({"ada"}));
    user_.Advance(1000);
    EXPECT_FALSE(user_.IsShown("MemberDetailTips"));
    EXPECT_FALSE(user_.IsShown("firstActionBtn"));
    EXPECT_FALSE(user_.IsShown("1"));
  }
}

// The keyboard brings the card of the row that it chooses, and takes it along when it moves on.
TEST_F(MembersList, TheKeyboardsCardGoesWithTheKeyboard) {
  const basalt::ManualClock clock;
  ShowButtons("Mute", {});
  Show(Variant::Array({"ada", "bob"}));
  user_.MoveAway();
  struct Step {
    UINT key;
    const wchar_t* card;  // Null while no card shows.
  };
  const Step steps[] = {
      {VK_TAB, L"Ada Lovelace"}, {VK_DOWN, L"Bob Kahn"},
      {VK_UP, L"Ada Lovelace"},  {VK_TAB, nullptr},  // Onto the row's own button.
      {VK_TAB, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message()
                 << "key " << step.key << " then " << (step.card ? step.card : L"no card"));
    user_.Press(step.key);
    user_.Advance(MemberDetailTips::kShowDelayMs + 200);
    ASSERT_EQ(user_.IsShown("MemberDetailTips"), step.card != nullptr);
    if (step.card) EXPECT_EQ(user_.TextOf("MemberDetailTips/infoStatic"), step.card);
  }
}

TEST_F(MembersList, RenameDialogAnswersForItsMember) {
  Show(Variant::Array({"ada", "bob"}));
  user_.Hover(Row(0));
  user_.Start([this] { actions_->SendCommand(actions::Property::kRenameDialog, "Ada Lovelace"); });
  user_.WaitUntilShown("NickNameEdit");
  EXPECT_EQ(user_.TextOf("comfirmBtn"), ZRLoadString(L"COMFRIM_BUTTON_TEXT"));
  actions_->actions.Take();
  list_->HideDetailTips();
  user_.Fill("NickNameEdit", L"Ada King");
  user_.Click("comfirmBtn");
  user_.WaitUntilGone("NickNameEdit");
  EXPECT_THAT(actions_->actions.Take(), ElementsAre(Sent(actions::Action::kRename, "Ada King")));
}

// While the pointer rests on the list, those shown keep their places among themselves, with what
// their entries say now; those gone leave, and newcomers follow.
TEST(MemberListOrder, HoldsTheOrderShownAndAddsNewcomersAtTheEnd) {
  const Variant kim = Invitee("kim", "Kim Lee");
  const Variant kim_declined = Variant(kim).Set(invitee::kStatusText, "Declined");
  const Variant lee = Invitee("lee", "Lee Kim");
  struct Case {
    const char* what;
    Variant shown;
    Variant incoming;
    Variant held;
  };
  const Case kCases[] = {
      {"re-sorted", Variant::Array({"ada", "bob", "cy"}), Variant::Array({"cy", "ada", "bob"}),
       Variant::Array({"ada", "bob", "cy"})},
      {"one left", Variant::Array({"ada", "bob", "cy"}), Variant::Array({"cy", "ada"}),
       Variant::Array({"ada", "cy"})},
      {"newcomers", Variant::Array({"ada", "bob"}), Variant::Array({"dee", "bob", "eve", "ada"}),
       Variant::Array({"ada", "bob", "dee", "eve"})},
      {"an invitee's new status", Variant::Array({kim, "ada"}),
       Variant::Array({"ada", kim_declined}), Variant::Array({kim_declined, "ada"})},
      {"invitee and member of one id", Variant::Array({"kim", kim, lee}),
       Variant::Array({lee, kim, "kim"}), Variant::Array({"kim", kim, lee})},
      {"nothing shown", Variant::Array(), Variant::Array({"bob", "ada"}),
       Variant::Array({"bob", "ada"})},
      {"everyone gone", Variant::Array({"ada"}), Variant::Array(), Variant::Array()},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(member_list_order::HoldOrder(c.shown, c.incoming), c.held) << c.what;
  }
}

TEST(MemberRowTexts, OrganizationLineIsCutInItsMiddle) {
  const struct {
    bool shown;
    const char* line;
    const wchar_t* expected;
  } kCases[] = {
      {true, "Thirteen char", L"Thirteen char"},
      {true, "Fourteen chars", L"Fourte... chars"},
      {false, "Design", L""},
      {true, "", L""},
  };
  for (const auto& c : kCases) {
    const Variant record =
        Variant::Object({{row::kShowOrgInfo, c.shown}, {row::kOrgInfoText, c.line}});
    EXPECT_EQ(member_row::OrganizationLine(record), c.expected) << c.line;
  }
}

TEST(MemberRowTexts, NoiseColourNeedsItsHash) {
  const struct {
    Variant color;
    hv::Color expected;
  } kCases[] = {
      {"#00C853", 0xFF00C853},
      {"", 0xFFFF5353},
      {Variant(), 0xFFFF5353},
      {"00C853", 0xFFFFFFFF},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(member_row::NoiseColor(Variant::Object({{row::kNoisyTextColor, c.color}})),
              c.expected)
        << c.color;
  }
}

TEST(MemberActionButtons, AreAsWideAsTheirTexts) {
  EXPECT_EQ(ActionButtonWidth(0), 56);
  EXPECT_EQ(ActionButtonWidth(40), 56);
  EXPECT_EQ(ActionButtonWidth(41), 57);
  EXPECT_EQ(ActionButtonWidth(100), 116);
}

TEST(MemberCardPlacement, GoesWhereTheMonitorHasRoom) {
  const RECT monitor = {0, 0, 1000, 800};
  const RECT row = {0, 0, 300, 44};
  EXPECT_EQ(PlaceMemberCard(monitor, {100, 50}, row, 200).x, 400);
  EXPECT_EQ(PlaceMemberCard(monitor, {500, 50}, row, 200).x, 300);
  EXPECT_EQ(PlaceMemberCard({1000, 0, 2000, 800}, {1100, 50}, row, 200).x, 1400)
      << "On a second monitor it is that monitor's room that counts.";
  EXPECT_EQ(CenterCardOnRow({0, 100}, row, 76), 100 + 22 - 38);

  struct Case {
    POINT row_point;
    int wanted;
    int width;
  };
  const Case kCases[] = {
      {{100, 50}, 150, 200},  // Short texts keep the least width.
      {{100, 50}, 450, 450},  // As wide as the texts.
      {{100, 50}, 900, 599},  // Up to the room on the right, less the pixel that it keeps.
      {{600, 50}, 900, 600},  // The left has more room.
      {{350, 50}, 900, 350},  // Both sides alike.
  };
  for (const Case& c : kCases) {
    const int width = FitCardWidth(monitor, c.row_point, row, 200, c.wanted);
    EXPECT_EQ(width, c.width) << c.row_point.x << " " << c.wanted;
    const int x = PlaceMemberCard(monitor, c.row_point, row, width).x;
    EXPECT_TRUE(x >= c.row_point.x + 300 || x + width <= c.row_point.x) << "Beside the row.";
    EXPECT_TRUE(x >= monitor.left && x + width <= monitor.right) << "On the monitor.";
  }
  EXPECT_EQ(FitCardWidth({0, 0, 300, 800}, {0, 0}, row, 200, 400), 200)
      << "Without room on either side, the least width.";
}

}  // namespace
