/*
 * Checks how the form turns the model's invitee and host state into strips, counts and tips, which
 * lists go into the request, and which actions return to the model. Most tests feed a property in
 * through Publish, then read the controls or take the recorded actions; taking empties the record,
 * so a test drains it before the step it judges. People come from two sources, the member boxes
 * and Lattix, and two frame properties switch between them. The last test builds its own form,
 * because its error must arrive while the boxes are being built.
 */
#include <gmock/gmock.h>

#include <string>

#include "contract/schedule_search.h"
#include "schedule_form/form_driving.h"
#include "schedule_form/schedule_form_fixture.h"
#include "ui/schedule/form/invitees/schedule_invitee_section.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/control/ov_list_view.h"

namespace {

using namespace contract::schedule_form;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
using ToOwner = schedule_search_event::ToOwner;

// The kUserType values by which an action tells whose box or strip it concerns.
constexpr int kInvitees = 2;
constexpr int kHosts = 1;

// Numbers the names from 0: People(2) is "Person 0" and "Person 1". Another prefix marks another
// source, so a list taken from the wrong one compares unequal.
Variant People(int count, const char* prefix = "Person ") {
  auto people = Variant::Array();
  for (int index = 0; index < count; ++index) {
    people.Append(
        Variant::Object({{contract::schedule_search::kNickname, prefix + std::to_string(index)}}));
  }
  return people;
}

// Sets its four keys over extra, so extra can add keys, such as a limit error, but the count, the
// text and the list still agree.
Variant Strip(bool visible, int count, Variant extra = Variant::Object()) {
  return extra.Set(kInviteListVisibility, visible)
      .Set(kInviteCountText, std::to_string(count) + " invited")
      .Set(kInviteListCounts, count)
      .Set(kInviteListArray, People(count));
}

class ScheduleInviteeSectionTest : public test::ScheduleFormTest {
 protected:
  void Publish(Property property, const Variant& value) {
    model()->Publish(property, value);
    user_.RunUntilIdle();
  }

  // Switches both sides to Lattix and drops the actions recorded so far, so that a test compares
  // only what its own steps send.
  void UseLattix() {
    Publish(Property::kExternalInviteeFrame, true);
    Publish(Property::kExternalHostFrame, true);
    model()->actions.Take();
  }

  // Probes 16 indexes, more than the largest strip tested (12), so an avatar past the seventh
  // would be counted. A list that is not found gives 0.
  int ShownAvatars(std::wstring_view list_name) {
    const hv::Ref<IOVListView> list = FindChildListView(form_->form_frame(), list_name);
    int shown = 0;
    for (int index = 0; list && index < 16; ++index)
      shown += list->GetVisibleItem(index) != nullptr;
    return shown;
  }

  ScheduleInviteeSection& section() { return form_->invitees(); }
};

TEST_F(ScheduleInviteeSectionTest, AStripShowsSevenAvatarsAndTheMoreMarkFromTheEighth) {
  UseLattix();
  struct Case {
    int count;
    bool more_shown;
  };
  // The border lies between 7 and 8: at 7 all avatars fit and there is no mark; at 8 the mark
  // appears and the avatars stay at seven. The title gives the full count either way.
  for (const Case c : {Case{3, false}, Case{7, false}, Case{8, true}, Case{12, true}}) {
    Publish(Property::kInviteListState, Strip(true, c.count));
    EXPECT_EQ(user_.IsShown("HasMore"), c.more_shown) << c.count;
    EXPECT_EQ(ShownAvatars(L"ExternalUserListView"), std::min(c.count, 7)) << c.count;
    EXPECT_EQ(user_.TextOf("ExternalInviteMemberTitleStatic"),
              std::to_wstring(c.count) + L" invited");
  }
}

TEST_F(ScheduleInviteeSectionTest, OverTheLimitShowsTheModelsError) {
  UseLattix();
  Publish(Property::kHostListState,
          Strip(true, 11,
                Variant::Object({{kInviteCountsOverLimit, true},
                                 {kInviteLimitCountText, "At most 10 hosts"}})));
  EXPECT_EQ(user_.TextOf("ExternalHostMemberLimitErrorStatic"), L"At most 10 hosts");
  EXPECT_TRUE(user_.IsShown("HostHasMore"));
  // This state carries no over-limit key at all, and its absence must be enough to hide the error.
  Publish(Property::kHostListState, Strip(true, 10));
  EXPECT_FALSE(user_.IsShown("ExternalHostMemberLimitErrorStatic"));
}

TEST_F(ScheduleInviteeSectionTest, TheHostButtonTakesItsTextFromTheInviteesState) {
  UseLattix();
  Publish(Property::kHostListState,
          Strip(true, 1, Variant::Object({{kHostPickText, "from the hosts"}})));
  // The same key in the hosts' state must have no effect on the button.
  EXPECT_NE(user_.TextOf("HostExternalUserButton"), L"from the hosts");
  Publish(Property::kInviteListState,
          Strip(true, 1, Variant::Object({{kHostPickText, "Pick hosts"}})));
  EXPECT_EQ(user_.TextOf("HostExternalUserButton"), L"Pick hosts");
}

TEST_F(ScheduleInviteeSectionTest, AHiddenStripKeepsItsAvatarsButTheRequestSendsTheNewList) {
  UseLattix();
  Publish(Property::kInviteListState, Strip(true, 5));
  Publish(Property::kInviteListState, Strip(false, 2));
  EXPECT_FALSE(user_.IsShown("ExternalUserDetailFrame"));
  EXPECT_EQ(ShownAvatars(L"ExternalUserListView"), 5);
  // Three of five were removed while the strip was hidden: they are not sent.
  Variant request = Variant::Object({{kInviteList, People(4, "Box ")}});
  // The four "Box " names stand for what the boxes had put into the request; they are replaced by
  // the two people of the hidden state, not by the five avatars still in the strip.
  section().CompleteRequest(request);
  EXPECT_EQ(request[kInviteList], People(2));
  // Carries no list, so the two avatars must come from the one kept while the strip was hidden.
  Publish(Property::kInviteListState,
          Variant::Object({{kInviteListVisibility, true}, {kInviteListCounts, 2}}));
  EXPECT_EQ(ShownAvatars(L"ExternalUserListView"), 2);
}

TEST_F(ScheduleInviteeSectionTest, TheRequestTakesEachListFromItsSource) {
  form_->invite_search_view()->UpdateMemberList(
      Variant::Object({{contract::schedule_search::kMemberList, People(2, "Box ")}}));
  EXPECT_EQ(section().GetInviteList(), People(2, "Box "));

  // A string is not converted to true: the source stays the box and the Lattix frame stays hidden.
  Publish(Property::kExternalInviteeFrame, "yes");
  EXPECT_EQ(section().GetInviteList(), People(2, "Box ")) << "Not a bool: ignored";
  EXPECT_FALSE(user_.IsShown("ExternalInviteMemberFrame"));

  Publish(Property::kExternalInviteeFrame, true);
  EXPECT_TRUE(user_.IsShown("ExternalInviteMemberFrame"));
  // With Lattix switched on, the box's names are not used as a fallback; the list is null until a
  // state brings one.
  EXPECT_TRUE(section().GetInviteList().IsNull()) << "No list from Lattix yet";
  Publish(Property::kInviteListState, Strip(true, 3));
  EXPECT_EQ(section().GetInviteList(), People(3));
  EXPECT_TRUE(section().GetAppointedHostList().IsNull() ||
              section().GetAppointedHostList() == form_->host_search_view()->GetMemberList());

  // Switching back finds the box's own list untouched by what Lattix sent meanwhile.
  Publish(Property::kExternalInviteeFrame, false);
  EXPECT_EQ(section().GetInviteList(), People(2, "Box "));
}

TEST_F(ScheduleInviteeSectionTest, WithoutALattixSessionThePickerFails) {
  UseLattix();
  struct Case {
    const char* button;
    std::vector<Sent> sent;
  };
  // Whole lists are compared, so the order counts too: the pick is sent first and its failure
  // follows. The hosts' button also reports focus before the pick; the invitees' button does not.
  const Case kCases[] = {
      {"inviteExternalUserButton",
       {Sent(Action::kLattixPick), Sent(Action::kLattixSessionFailed, 630004)}},
      {"HostExternalUserButton",
       {Sent(Action::kMemberBoxFocused, Variant::Object({{kUserType, kHosts}})),
        Sent(Action::kLattixPick), Sent(Action::kLattixSessionFailed, 630004)}},
  };
  for (const Case& c : kCases) {
    user_.Click(c.button);
    EXPECT_EQ(model()->actions.Take(), c.sent) << c.button;
  }
}

TEST_F(ScheduleInviteeSectionTest, TheEditButtonsAskForTheEditor) {
  UseLattix();
  // Both strips are made visible first, as the edit buttons belong to them.
  Publish(Property::kInviteListState, Strip(true, 2));
  Publish(Property::kHostListState, Strip(true, 1));
  test::ScrollFormTo(user_, user_.Find("editInviteExternalUserButton"));
  user_.Click("editInviteExternalUserButton");
  test::ScrollFormTo(user_, user_.Find("editHostExternalUserButton"));
  user_.Click("editHostExternalUserButton");
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kEditLattixList, Variant::Object({{kUserType, kInvitees}})),
                          Sent(Action::kEditLattixList, Variant::Object({{kUserType, kHosts}}))));
}

// The count of invitees lies under the invitees, above the hosts, whichever boxes show.
TEST_F(ScheduleInviteeSectionTest, TheMemberCountAndItsTips) {
  Publish(Property::kMemberCount, Variant::Object({{kVisibility, true}, {kTextDesc, "12 of 300"}}));
  EXPECT_EQ(user_.TextOf("MemberCount"), L"12 of 300");
  // The boxes are measured first, because UseLattix is not undone within the test. The rectangles
  // are read anew in each round, since the switch changes the layout.
  for (const bool lattix : {false, true}) {
    if (lattix) UseLattix();
    const RECT invitees =
        user_.Find(lattix ? "ExternalInviteMemberFrame" : "InviteMemberFrame")->GetScreenRect();
    const RECT hosts =
        user_.Find(lattix ? "ExternalHostMemberFrame" : "HostMemberFrame")->GetScreenRect();
    const RECT count = user_.Find("MemberCount")->GetScreenRect();
    EXPECT_GE(count.top, invitees.bottom) << lattix;
    EXPECT_LE(count.bottom, hosts.top) << lattix;
  }
  Publish(Property::kMemberCountTips, true);
  Publish(
      Property::kMemberCountLearnMore,
      Variant::Object({{kTipsText, "Upgrade for more"},
                       {kClickSpan, Variant::Object({{kSpan, "Learn more"}, {kUrl, "plans"}})}}));
  EXPECT_EQ(user_.TextOf("MemberCountTipsContent"), L"Upgrade for more");
  // Drops what the steps above recorded, so that only the two clicks on the link are compared.
  model()->actions.Take();
  user_.Click("MemberCountLearnMore");
  // Without a link the last value stays.
  Publish(Property::kMemberCountLearnMore, Variant::Object({{kTipsText, "Other"}}));
  user_.Click("MemberCountLearnMore");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kMemberCountLearnMore, "plans"),
                                                   Sent(Action::kMemberCountLearnMore, "plans")));
  user_.Click("MemberCountTipsButton");
  EXPECT_FALSE(user_.IsShown("MemberCountTipsPanel"));
  // Visibility alone hides the count; no text is needed.
  Publish(Property::kMemberCount, Variant::Object({{kVisibility, false}}));
  EXPECT_FALSE(user_.IsShown("MemberCount"));
}

TEST_F(ScheduleInviteeSectionTest, TheBoxesTellOfTheirFocusAndTheirLists) {
  model()->actions.Take();
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  user_.Click("HostSearchContactFrame/SearchEdit");
  // Looks only for the two focus reports, in any order, as the clicks may record other actions as
  // well.
  EXPECT_THAT(model()->actions.Take(),
              testing::AllOf(testing::Contains(Sent(Action::kMemberBoxFocused,
                                                    Variant::Object({{kUserType, kInvitees}}))),
                             testing::Contains(Sent(Action::kMemberBoxFocused,
                                                    Variant::Object({{kUserType, kHosts}})))));
  // The invitees' box already names its user type, so its value is passed on as it is. The hosts'
  // box sends a bare list, which the form wraps with the hosts' type, as expected below.
  const auto picks = Variant::Object({{kUserType, kInvitees}, {kInviteList, People(1)}});
  form_->invite_search_view()->SendViewEvent(ToOwner::kMemberListChanged, picks);
  form_->host_search_view()->SendViewEvent(ToOwner::kHostListUpdate, People(2));
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kPickMembers, picks),
                          Sent(Action::kPickMembers,
                               Variant::Object({{kUserType, kHosts}, {kInviteList, People(2)}}))));
}

// An error that a box shows as it is built counts at once: the form knows the box by then.
TEST(ScheduleFormBoxes, AnErrorShownAsABoxIsBuiltHoldsTheScheduleButton) {
  test::RecordingAppRuntime runtime;
  int boxes = 0;
  // Must be set before the form is made, since it acts at the moment a search model is created;
  // the error is then waiting when the box attaches to its model.
  runtime.WhenCreated(contract::schedule_search::kModelId, [&boxes](test::RecordingViewModel& box) {
    // The hosts' model is asked for first, so this is the invitees', whose box is built first.
    if (++boxes != 2) return;
    box.Publish(contract::schedule_search::Property::kSearchTip,
                Variant::Object({{contract::schedule_search::kShowError, true},
                                 {contract::schedule_search::kErrorTip, "Too many invitees"}}));
  });
  test::TestWindow host(R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <use skin="ScheduleForm.xml|ScheduleView"/>
      </window>)");
  const auto window_view = std::make_shared<test::RecordingParent>();
  ViewHolder<ScheduleMeetingView> form = MakeView<ScheduleMeetingView>(
      runtime.GetViewModel(framework::Id(kModelId)), /*modify_from=*/1);
  form->Init(window_view, host.get());
  test::Driver user;
  // Nothing is published after Init, so both the shown error and the disabled button must come
  // from the error that was there during building.
  EXPECT_TRUE(user.IsShown("InviteeSearchContactFrame/SearchContactErrorStatic"));
  EXPECT_FALSE(user.Find("ScheduleButton")->IsEnabled());
}

}  // namespace
