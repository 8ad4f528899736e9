/*
 * Drives the invitee editor through its page commands and a simulated user, and checks what the
 * window shows and sends. Data goes in as the parameters of kShow or as a published kUiData, and
 * comes out as actions recorded on the window's model or as a command to the personal meeting
 * page. Taking the actions empties the record, so most tests discard those of the opening before
 * they act. The pick tests add a Lattix instance for the invite button, and the last test calls
 * the list conversion without a window.
 */
#include "ui/schedule/lattix/schedule_invite_lattix_view.h"

#include <gmock/gmock.h>

#include "contract/lattix.h"
#include "contract/pages.h"
#include "contract/schedule_invite_lattix.h"
#include "link/lattix_agreement.h"
#include "link/peer_process.h"
#include "ltapi/client_ipc.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/controller/route_tables.h"
#include "ui/schedule/lattix/lattix_picker.h"
#include "ui/schedule/lattix/lattix_sdk_instance.h"

namespace {

using namespace contract::schedule_invite_lattix;
namespace lattix = contract::lattix;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// The id is also the name, so a test can find a row by it, as Text(L"bo") does. Somebody unticked
// carries status 1 rather than no status.
Variant Person(const char* id, bool ticked = false) {
  return Variant::Object(
      {{kAppUid, id}, {kLocalName, id}, {kSelectStatus, ticked ? kSelected : 1}});
}

// Builds a whole model state. kHasUser follows from the list, so UiData({}) gives false with an
// empty array; `extra` adds the keys that are not set here, such as kSelectAllStatus.
Variant UiData(std::initializer_list<Variant> people, Variant extra = Variant::Object()) {
  return extra.Set(kHasUser, people.size() > 0)
      .Set(kInviteListArray, Variant::Array(people))
      .Set(kDeleteText, "Delete")
      .Set(kInviteText, "Add");
}

class ScheduleInviteLattixViewTest : public testing::Test {
 protected:
  ScheduleInviteLattixViewTest() { RegisterMainRoutes(); }
  // Closes the page even when a test has closed the window itself. The destructor's body runs
  // before the members go, so the recorders are still there for whatever the close sends.
  ~ScheduleInviteLattixViewTest() override {
    CallPage(contract::page::kEditLattixInvitees, contract::command::kClose);
  }

  // Opens with ada and bo, and returns when the window is shown, with the opening actions already
  // recorded. `from_personal_meeting` decides who gets the list on close: the model, or the
  // personal meeting page.
  void Open(bool can_edit = true, bool from_personal_meeting = false) {
    CallPage(
        contract::page::kEditLattixInvitees, contract::command::kShow,
        Variant::Object(
            {{kContactList,
              Variant::Object({{kInviteListArray, Variant::Array({Person("ada"), Person("bo")})}})},
             {kCanEdit, can_edit},
             {kUserType, 2},
             {kPageType, 1},
             {kFromPersonalMeeting, from_personal_meeting},
             {kTitle, "Invitees"},
             {kNoMemberText, "Nobody yet"}}));
    user_.WaitUntilShown("InviteUserDetailsMainWnd");
  }

  // Runs the loop until it is idle, so the window has taken in the state before the next check.
  void Update(const Variant& data) {
    model_->Publish(Property::kUiData, data);
    user_.RunUntilIdle();
  }

  bool IsChecked(const test::Target& target) {
    return user_.Find<IHVCheckButton>(target)->IsChecked();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{contract::page::kPersonalMeetingSetting};
  // Fetched from runtime_, so it must be declared after it.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(ScheduleInviteLattixViewTest, ShowsTheOpenersListUntilTheModelAnswers) {
  Open();
  // Nothing has been published yet, so the title and the rows can only come from the parameters of
  // kShow.
  EXPECT_EQ(user_.TextOf("titleStatic"), L"Invitees");
  EXPECT_TRUE(user_.IsShown(test::Text(L"bo")));
  // The model gets the list and the two types; the title, the empty text and the two flags are not
  // passed on.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(
          Sent(Action::kOpen,
               Variant::Object({{kInviteListArray, Variant::Array({Person("ada"), Person("bo")})},
                                {kUserType, 2},
                                {kPageType, 1}})),
          // The window gives the keyboard to its search as it opens.
          Sent(Action::kSearch, Variant::Object({{kFirstFocus, true}}))));
  // The model's list replaces the opener's instead of adding to it, and an empty one brings up the
  // text given as kNoMemberText.
  Update(UiData({}));
  EXPECT_FALSE(user_.IsShown(test::Text(L"bo")));
  EXPECT_EQ(user_.TextOf("NoUserStatic"), L"Nobody yet");
  EXPECT_FALSE(user_.Find("selectAllButton")->IsEnabled());
}

TEST_F(ScheduleInviteLattixViewTest, FollowsTheModelsState) {
  Open();
  struct Case {
    const char* name;
    Variant data;
    bool select_all_checked, list_shown, not_found_shown, count_shown;
  };
  // Only status 2 checks the box; 1, 3 and a missing status leave it unchecked. A search that
  // finds nothing keeps the list frame and hides the count, while an empty list swaps the frame
  // for NoUserPanel.
  const Case kCases[] = {
      {"all ticked", UiData({Person("ada", true)}, Variant::Object({{kSelectAllStatus, 2}})), true,
       true, false, true},
      {"some ticked", UiData({Person("ada", true)}, Variant::Object({{kSelectAllStatus, 1}})),
       false, true, false, true},
      {"nothing found",
       UiData({Person("ada")}, Variant::Object({{kNothingFound, true}, {kSelectAllStatus, 3}})),
       false, true, true, false},
      {"nobody", UiData({}), false, false, false, false},
  };
  for (const Case& c : kCases) {
    // Every case gets a count text, so where the count is hidden, the rest of the state is the
    // reason and not a missing text.
    Update(Variant(c.data).Set(kCountText, "1 of 300").Set(kDeleteEnabled, true));
    EXPECT_EQ(IsChecked("selectAllButton"), c.select_all_checked) << c.name;
    EXPECT_EQ(user_.IsShown("ExternalUserListFrame"), c.list_shown) << c.name;
    EXPECT_EQ(user_.IsShown("NoUserPanel"), !c.list_shown) << c.name;
    EXPECT_EQ(user_.IsShown("SearchNotFoundStatic"), c.not_found_shown) << c.name;
    EXPECT_EQ(user_.IsShown("inviteStatic"), c.count_shown) << c.name;
    // The button follows kDeleteEnabled alone: it is enabled even in the case with nobody in the
    // list.
    EXPECT_TRUE(user_.Find("delButton")->IsEnabled()) << c.name;
  }
}

TEST_F(ScheduleInviteLattixViewTest, TicksSearchesDeletesAndHandsTheListBackOnClose) {
  Open();
  Update(UiData({Person("ada"), Person("bo")}, Variant::Object({{kDeleteEnabled, true}})));
  model_->actions.Take();

  // A click anywhere on the row ticks it.
  user_.Click(test::Text(L"bo"));
  // The model publishes nothing between these two clicks, so the change from kSelectAll to
  // kDeselectAll cannot come from a new kSelectAllStatus.
  user_.Click("selectAllButton");
  user_.Click("selectAllButton");
  user_.Click("delButton");
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kSelect, Variant::Object({{kAppUid, "bo"}})),
                  Sent(Action::kSelectAll), Sent(Action::kDeselectAll), Sent(Action::kDelete)));

  user_.Click("SearchEdit");
  user_.Type(L"a");
  EXPECT_TRUE(user_.IsShown("ClearBtn"));
  user_.Click("ClearBtn");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  // Leaves bo out, so that the close below shows which list is handed back: the model's latest,
  // with ada alone, and not the opener's.
  Update(UiData({Person("ada")}));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kSearch, Variant::Object({{kFirstFocus, true}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "a"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, ""}}))));

  // Closing first resets the search with an empty text and then sends kClosed with the list. The
  // personal meeting page hears nothing, since the window was not opened from it.
  user_.Click("cancelButton");
  user_.WaitUntilGone("InviteUserDetailsMainWnd");
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kSearch, Variant::Object({{kSearchText, ""}})),
                          Sent(Action::kClosed,
                               Variant::Object({{kInviteListArray, Variant::Array({Person("ada")})},
                                                {kUserType, 2}}))));
  EXPECT_THAT(pages_.Take(), IsEmpty());
}

TEST_F(ScheduleInviteLattixViewTest, ThePersonalRoomHearsTheListInstead) {
  Open(/*can_edit=*/true, /*from_personal_meeting=*/true);
  model_->actions.Take();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("InviteUserDetailsMainWnd");
  // The list has one receiver: when the page gets kUpdateLattixHostList, the model gets no
  // kClosed.
  EXPECT_EQ(model_->actions.Count(Action::kClosed), 0);
  EXPECT_THAT(pages_.Take(), ElementsAre(test::RecordingPages::Command(
                                 contract::page::kPersonalMeetingSetting, kUpdateLattixHostList)));
  // The model never published a list here, so the opener's own two people go back.
  EXPECT_EQ(pages_.LastParams(contract::page::kPersonalMeetingSetting)[kInviteListArray],
            Variant::Array({Person("ada"), Person("bo")}));
}

TEST_F(ScheduleInviteLattixViewTest, ReadOnlyHasNoTicksAndHandsNothingBack) {
  Open(/*can_edit=*/false);
  EXPECT_FALSE(user_.IsShown("selectAllButton"));
  EXPECT_FALSE(user_.IsShown("hostCtrlFrame"));
  EXPECT_FALSE(user_.IsShown("selectButton"));
  model_->actions.Take();
  // In an editable window this click would send kSelect. Here neither it nor the close sends
  // anything, not even the empty search.
  user_.Click(test::Text(L"bo"));
  user_.Click("cancelButton");
  user_.WaitUntilGone("InviteUserDetailsMainWnd");
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

// Lattix's side is the peer of the link's tests.
class LattixPickTest : public ScheduleInviteLattixViewTest {
 protected:
  // No test here advances this clock, so a time limit that goes by it cannot run out while the
  // peer is answering.
  basalt::ManualClock clock_;
  test::RecordingShell shell_;
  // Lattix's own model, separate from the editor's model_: the user's id is published on this one,
  // and the picks are recorded on the other.
  const std::shared_ptr<test::RecordingViewModel> lattix_model_ = runtime_.Model(lattix::kModelId);
  LattixAgreement agreement_{*lattix_model_};
  LattixSDKInstance lattix_{lattix_model_};
  // Declared after lattix_ and so destroyed before it: the scope ends while the instance still
  // exists.
  ScopedLattixInstance lent_{lattix_};
};

TEST_F(LattixPickTest, InvitesThroughThePeer) {
  // Has to come before the click: without a user's id the invitation ends in kSessionFailed, as in
  // the next test.
  lattix_model_->Publish(lattix::Property::kUser, Variant::Object({{lattix::kUserId, "me"}}));
  PeerProcess peer(L"lattix_peer.exe");
  ASSERT_TRUE(user_.WaitUntil(ltapi::IsLattixRunning));
  Open();
  model_->actions.Take();
  user_.Click("inviteButton");
  // The answer comes from another process, so the test waits for kPickDone, the last of the three
  // actions.
  ASSERT_TRUE(user_.WaitUntil([&] { return model_->actions.Count(Action::kPickDone) == 1; }));
  // The pick with an empty id is passed on in its place; it is not dropped at this stage.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kInvite),
                  Sent(Action::kPicked,
                       Variant::Array({Variant::Object({{kOpenUserId, "ada"}, {kName, ""}}),
                                       Variant::Object({{kOpenUserId, ""}, {kName, ""}}),
                                       Variant::Object({{kOpenUserId, "grace"}, {kName, ""}})})),
                  Sent(Action::kPickDone, int64_t{0})));
}

TEST_F(LattixPickTest, WithoutALattixUserTheSessionFails) {
  Open();
  model_->actions.Take();
  user_.Click("inviteButton");
  // Checked without waiting and with no peer started: the failure is there as soon as the click
  // returns.
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kInvite), Sent(Action::kSessionFailed, kSessionUnknownUser)));
}

// The number in each entry decides: the three with 0 stay, while "team" with 1 and "x" with 2 are
// dropped. The rest keep their order, so "bo" moves up behind "ada".
TEST(PickedInviteList, KeepsOnlyPeopleInThePickersOrder) {
  const Variant list = PickedInviteList(
      {{"ada", 0, "Ada"}, {"team", 1, "Team"}, {"bo", 0, "Bo"}, {"cy", 0, "Cy"}, {"x", 2, ""}});
  EXPECT_EQ(list, Variant::Array({Variant::Object({{kOpenUserId, "ada"}, {kName, "Ada"}}),
                                  Variant::Object({{kOpenUserId, "bo"}, {kName, "Bo"}}),
                                  Variant::Object({{kOpenUserId, "cy"}, {kName, "Cy"}})}));
  EXPECT_EQ(PickedInviteList({}), Variant::Array());
}

}  // namespace
