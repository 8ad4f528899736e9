/*
 * Drives the member-removal window with simulated pointer, typing and key input, and compares the
 * actions that reach its recorded model with the expected ones. The fixture opens the window with
 * a page command and plays the model's part: it publishes the title and lists, and the window has
 * to display them. Taking the recorded actions also empties the record, so each check covers what
 * happened since the previous take.
 */
#include "ui/inmeeting/view/kick_out_members/kick_out_members_view.h"

#include <gmock/gmock.h>

#include "contract/kick_out.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::kick_out;
namespace row = contract::kick_out_row;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::SizeIs;

Variant Member(const char* id, const char* name) {
  return Variant::Object({{kUserId, id}, {kNickname, name}});
}

// What the click itself sent, after the row's selection.
std::vector<Sent> LastTwo(std::vector<Sent> sent) {
  // Two or fewer entries are returned whole, so a missing action still fails the caller's
  // comparison. With three, such as a repeated kPointAt before kPointAt and kRemove, the first is
  // dropped.
  if (sent.size() > 2) sent.erase(sent.begin(), sent.end() - 2);
  return sent;
}

class KickOutMembersViewTest : public testing::Test {
 protected:
  // The creation hook is set before the window opens, so it is in place when the first list makes
  // rows.
  KickOutMembersViewTest() {
    // Each row's model tells its row about the member that the row shows.
    runtime_.WhenCreated(row::kModelId, [](test::RecordingViewModel& model) {
      model.WhenAction(row::Action::kSetMember, [&model](Variant& member) {
        // Answers with the same member plus the button's wording, which a test later reads back
        // from kickout_wording.
        model.Publish(row::Property::kUserInfo, Variant(member).Set(row::kRemoveText, "Remove"));
      });
    });
    RegisterMainRoutes();
    model_->Publish(Property::kTitle, Variant::Object({{kTitleName, "Remove members"}}));
    CallPage(contract::page::kKickOut, contract::command::kShow);
  }
  // The body runs before the members are destroyed, so the window closes while the runtime, pages
  // and driver still exist.
  ~KickOutMembersViewTest() override { CallPage(contract::page::kKickOut, kCloseWindow); }

  void SetList(std::initializer_list<Variant> members, bool searching = false) {
    model_->Publish(Property::kUserList, Variant::Object({{kInSearching, searching},
                                                          {kUserList, Variant::Array(members)}}));
    // Lets the window work through the new list, so that callers can check the rows straight away.
    user_.RunUntilIdle();
  }

  // Declaration order matters: model_ is taken from runtime_, which therefore has to be
  // constructed first.
  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{contract::page::kInMeeting};
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(KickOutMembersViewTest, SearchesAndClearsTheSearch) {
  EXPECT_EQ(user_.TextOf("title"), L"Remove members");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  user_.Click("SearchEdit");
  EXPECT_EQ(user_.Find("SearchEdit")->GetStyle(), L"frame-border-focus");
  user_.Type(L"a");
  EXPECT_TRUE(user_.IsShown("ClearBtn"));
  user_.Click("ClearBtn");
  EXPECT_EQ(user_.TextOf("SearchEdit"), L"");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  // Exactly two searches: one for the typed letter and one for the clearing. Clicking into the
  // field sends nothing.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kSearch, Variant::Object({{kSearchText, "a"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, ""}}))));
  user_.Find<IHVButton>("closebutton")->SetFocus();
  EXPECT_EQ(user_.Find("SearchEdit")->GetStyle(), L"frame-border-normal");
}

TEST_F(KickOutMembersViewTest, NotFoundShowsOnlyForAnEmptySearch) {
  SetList({}, /*searching=*/true);
  EXPECT_TRUE(user_.IsShown("NotFoundStatic"));
  SetList({}, /*searching=*/false);
  EXPECT_FALSE(user_.IsShown("NotFoundStatic"));
  SetList({Member("ada", "Ada")}, /*searching=*/true);
  EXPECT_FALSE(user_.IsShown("NotFoundStatic"));
}

TEST_F(KickOutMembersViewTest, RemovesTheMemberOfTheRowThatWasClicked) {
  SetList({Member("ada", "Ada"), Member("bob", "")});
  EXPECT_TRUE(user_.IsShown(test::Text(L"bob"))) << "A member without a name shows the id";
  user_.Hover(test::Text(L"Ada"));
  EXPECT_EQ(user_.TextOf("kickout_wording"), L"Remove");
  // Hovering alone names the member. Taking it here keeps it out of the check after the click.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kPointAt, Member("ada", "Ada"))));
  user_.Click("kickout_btn");
  // kRemove carries no member, so the kPointAt just before it decides who is removed.
  EXPECT_THAT(LastTwo(model_->actions.Take()),
              ElementsAre(Sent(Action::kPointAt, Member("ada", "Ada")), Sent(Action::kRemove)));

  // Ada leaves, and her row now shows Bob. The keyboard presses its button without a pointer
  // that would have named him first.
  user_.MoveAway();
  SetList({Member("bob", "Bob")});
  // The first list made two row models; a third would mean that a row was built anew for Bob.
  EXPECT_THAT(runtime_.Models(row::kModelId), SizeIs(2)) << "The rows are reused";
  model_->actions.Take();
  user_.Find<IHVButton>("kickout_btn")->SetFocus();
  user_.Press(VK_SPACE);
  // Compared without LastTwo, so the key press has to send both actions itself and nothing more.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kPointAt, Member("bob", "Bob")), Sent(Action::kRemove)));
}

TEST_F(KickOutMembersViewTest, ASecondShowMakesNothingNew) {
  const auto window = user_.Find<IHVWin>("KickOutMembersWnd");
  // The constructor has already shown the page once, so this is the second show.
  CallPage(contract::page::kKickOut, contract::command::kShow);
  EXPECT_EQ(user_.Find<IHVWin>("KickOutMembersWnd"), window);
  EXPECT_THAT(runtime_.Models(kModelId), SizeIs(1));
  user_.Click("closebutton");
  user_.WaitUntilGone("KickOutMembersWnd");
}

}  // namespace
