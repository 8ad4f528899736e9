/*
 * Checks the main page as a whole: when it is built and released, what its commands do to other
 * pages, the head's clicks, the bars above the list, and logout. Commands come in through the page
 * route, and model changes through the recorders of the fixture. The results are read from
 * recorded actions, page commands and router requests, or measured on the window.
 */
#include "contract/announcement.h"
#include "contract/avatar_red_dot.h"
#include "contract/router.h"
#include "main_page_fixture.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
using namespace contract::main_page;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class MainPageTest : public test::MainPageFixture {
 protected:
  // The listed state with an empty array brings up the list view with no rows, which is enough to
  // measure its height.
  void ShowList() {
    Show();
    home_->EnterState(contract::home::State::kListed,
                      Variant::Object({{contract::home::kMeetingList, Variant::Array()}}));
  }
  int ListHeight() { return user_.Find("MeetingListListView")->GetHeight(); }
};

TEST_F(MainPageTest, IsBuiltOnceForEachOpeningAndClosesTheStartPage) {
  // None of these commands may build the page: the handle stays null and no other page is touched.
  for (const char* action : {command::kHide, kSchemeCommand, kLogoutCommand}) Call(action);
  EXPECT_TRUE(QueryPage(page::kMain, kWindowHandleQuery).IsNull());
  EXPECT_THAT(pages_.Take(), IsEmpty());

  Show();
  Show();
  // The second Show finds the page built, so it is activated once and shown twice. The request to
  // close the start page goes out both times.
  EXPECT_THAT(main_->actions.Take(),
              ElementsAre(Sent(Action::kActivated), Sent(Action::kShown), Sent(Action::kShown)));
  const auto close_guide =
      Variant::Object({{contract::router::kScheme, page::kGuide},
                       {contract::router::kActionFlag, contract::router::kClose}});
  EXPECT_THAT(runtime_.TakeRouterRequests(), ElementsAre(close_guide, close_guide));
  EXPECT_EQ(QueryPage(page::kMain, kWindowHandleQuery).AsPtr<HWND>(),
            user_.Find("front_view")->GetHwnd());

  Call(command::kClose);
  // Closing releases the three models, and the next Show attaches fresh ones, which makes two home
  // models in all.
  EXPECT_TRUE(main_->released() && home_->released() && navigation_->released());
  Show();
  EXPECT_EQ(runtime_.Models(contract::home::kModelId).size(), 2u);
}

TEST_F(MainPageTest, LinksGoToTheMeetingPage) {
  Show();
  const struct {
    const char* command;
    Variant is_link;
    bool joins;
  } kCases[] = {{kSchemeCommand, true, true},
                {kSchemeCommand, false, false},
                {command::kHide, false, true},
                {command::kHide, {}, false}};
  for (const auto& [action, is_link, joins] : kCases) {
    // A null is_link stands for a call with no params. Hiding with the member present leads to the
    // meeting page even when it is false, while hiding without params does not; for the scheme
    // command the value itself decides.
    Call(action, is_link.IsNull() ? Variant() : Variant::Object({{kIsLink, is_link}}));
    EXPECT_EQ(pages_.Take().size(), joins ? 1u : 0u) << action << ' ' << is_link;
    // Whether or not a meeting page opens, each of these calls leaves the main page hidden.
    EXPECT_FALSE(main_->shown.back());
  }
  // The last opening came from the hide command, and it names the scheme as its origin too.
  EXPECT_EQ(pages_.LastParams(page::kInMeeting)[contract::param::kFromWhere], page::kScheme);

  main_->EnterState(State::kCloseMeeting);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kInMeeting, command::kClose)));
}

TEST_F(MainPageTest, TheHeadReportsItsClicks) {
  const auto red_dot = runtime_.Model(contract::avatar_red_dot::kModelId);
  main_->Publish(Property::kUserName, Variant::Object({{kNickName, "Ada"}}));
  Show();
  // Discards the actions of the showing itself, so the list below holds clicks alone.
  main_->actions.Take();

  const RECT name = user_.Find("HeadUserName")->GetScreenRect();
  // The name is not clickable yet, so this click must leave no trace; the one user name action
  // below belongs to the later click.
  user_.ClickAt({name.left + 4, name.top + 4});
  user_.Click("HeadFrame");
  main_->Publish(Property::kUserName,
                 Variant::Object({{kNickName, "Ada"}, {kNickNameClickable, true}}));
  user_.Click("HeadUserName");
  user_.Click("MainSettingButton");
  EXPECT_THAT(main_->actions.Take(),
              ElementsAre(Sent(Action::kAvatarClicked), Sent(Action::kUserNameClicked),
                          Sent(Action::kSettingsClicked)));
  EXPECT_EQ(red_dot->do_actions.Count(contract::avatar_red_dot::Action::kClear), 1);
  // The profile page is placed in screen coordinates, 5 below the avatar: an avatar ending at 60
  // puts it at 65.
  EXPECT_EQ(pages_.LastParams(page::kProfile)[contract::profile_page::kY],
            user_.Find("HeadFrame")->GetScreenRect().bottom + 5);
}

TEST_F(MainPageTest, TheListGivesRoomToTheBarsAndGetsItBack) {
  namespace announcement = contract::announcement;
  ShowList();
  EXPECT_EQ(ListHeight(), 430);

  main_->Publish(Property::kNetworkBreak, Variant::Object({{kShow, true}, {kMessage, "Offline"}}));
  // A null value is no order to hide: the bar keeps its text and its 30 of height, taking the list
  // from 430 to 400. Hiding takes an explicit false.
  main_->Publish(Property::kNetworkBreak, {});
  EXPECT_EQ(user_.TextOf("OfflinePrompt"), L"Offline");
  EXPECT_EQ(ListHeight(), 400);
  main_->Publish(Property::kNetworkBreak, Variant::Object({{kShow, false}}));

  const auto news = runtime_.Model(announcement::kModelId);
  const auto runs = Variant::Array({Variant::Object({{announcement::kText, "News"}})});
  news->EnterState(announcement::State::kShown, Variant::Object({{announcement::kContent, runs}}));
  // The announcement's height is read from the bar and not written down here, so the test holds
  // for whatever height its text gives it.
  EXPECT_EQ(ListHeight(), 430 - user_.Find("announcementFrameBar")->GetHeight());
  news->EnterState(announcement::State::kHidden);
  EXPECT_EQ(ListHeight(), 430);
}

TEST_F(MainPageTest, LogoutEmptiesThePageUntilTheNextSignIn) {
  ShowList();
  // Puts up a bar before the logout, to show that the logout clears it along with the head, the
  // buttons and the list.
  main_->Publish(Property::kNetworkReconnect, Variant::Object({{kShow, true}}));
  Call(kLogoutCommand);
  main_->EnterState(State::kAuthChanged, Variant::Object({{kAuthState, 1}}));
  EXPECT_EQ(main_->actions.Count(Action::kLogout), 1);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kJoin, command::kClose)));
  for (const char* name : {"Head", "TopNavigationPanel", "MeetingListFrame", "BodyNoMeetingPanel",
                           "NetworkReconnectPromptBar"}) {
    EXPECT_FALSE(user_.IsShown(name)) << name;
  }

  // The same page instance is filled again, without another Show, and must react to clicks at
  // once.
  main_->EnterState(State::kAuthChanged, Variant::Object({{kAuthState, AuthState::kSignedIn}}));
  user_.Click("JoinBtn");
  user_.Click("HeadFrame");
  EXPECT_EQ(navigation_->actions.Count(contract::home_navigation::Action::kJoin), 1);
  EXPECT_EQ(main_->actions.Count(Action::kAvatarClicked), 1);
  // A single child shows that the avatar was not added a second time when the head came back.
  EXPECT_EQ(user_.Find("HeadFrame")->GetChildren().size(), 1u);
  // One request belongs to the first showing and one to the new sign-in.
  EXPECT_EQ(home_->actions.Count(contract::home::Action::kTimeZone), 2);
  EXPECT_TRUE(runtime_.Model(contract::announcement::kModelId)->IsAttached());
}

}  // namespace
