/*
 * Checks the large buttons of home, their spacing, the actions they send and the two menus beside
 * them, on the real main page with recorded models and pages. Input goes in through user_ or as
 * properties and commands published by navigation_, and results are read from the actions and page
 * commands recorded. Take empties such a record, so each expectation covers what happened since
 * the one before. The spacing has a test of its own that needs no window.
 */
#include "basalt/timer.h"
#include "hv/window.h"
#include "main_page_fixture.h"
#include "ui/main/home/home_navigation_view.h"
#include "ui/main/home/navigation_layout.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
using namespace contract::home_navigation;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

class HomeNavigationTest : public test::MainPageFixture {
 protected:
  // Members are set up before a constructor's body runs, so the manual clock is in place when the
  // page is built and its timers start under it.
  HomeNavigationTest() { Show(); }

  // Measured within the window, so the result compares directly with the fixture's width of 376:
  // edges at 301 and 345 give 323.
  int CentreOf(const char* name) {
    const RECT rect = user_.Find(name)->GetRectInWindow();
    return (rect.left + rect.right) / 2;
  }

  basalt::ManualClock clock_;
};

TEST(NavigationLayout, SpacesTheCentresWhateverTheWidths) {
  const home::TileWidths kTiles[] = {{44, 44}, {90, 64}, {50, 40}};
  // The results are left margins. The first number of a tile is its full width and the second the
  // part that is centred: 31 + 22 = 53, then 75 + 81 + 32 = 188, then 246 + 57 + 20 = 323, so the
  // centres lie 135 apart although the widths differ.
  EXPECT_THAT(home::SpreadTiles(kTiles, 376, 1), ElementsAre(31, 81, 57));
  // At a scale of 1.5 the tile widths are taken as given and the centres move, to 79, 282 and 485,
  // which is 1.5 times the former ones up to rounding.
  EXPECT_THAT(home::SpreadTiles(kTiles, 564, 1.5), ElementsAre(57, 149, 125));
  EXPECT_EQ(home::MenuButtonMargin(76, 1).left, 67);
}

TEST_F(HomeNavigationTest, ButtonsSendTheirActionsAndCloseRanksWithoutShare) {
  for (const char* name : {"JoinBtn", "CreateBtn", "ScheduleBtn", "ShareBtn"}) user_.Click(name);
  // Enter on the focused button has to act as a click does, hence the second quick meeting in the
  // list.
  user_.Find("CreateBtn")->SetFocus();
  user_.Press(VK_RETURN);
  EXPECT_THAT(navigation_->actions.Take(),
              ElementsAre(Sent(Action::kJoin), Sent(Action::kQuickMeeting), Sent(Action::kSchedule),
                          Sent(Action::kShare), Sent(Action::kQuickMeeting)));
  EXPECT_EQ(CentreOf("ShareBtn"), 323);

  // An object without the visibility member hides the button. The other three spread anew: the
  // middle one moves to 188, half the width, and the last takes the place that Share had.
  navigation_->Publish(Property::kShareButton, Variant::Object());
  EXPECT_FALSE(user_.IsShown("ShareBtn"));
  EXPECT_EQ(CentreOf("CreateBtn"), 188);
  EXPECT_EQ(CentreOf("ScheduleBtn"), 323);
}

TEST_F(HomeNavigationTest, OpensOnlyItsOwnPages) {
  constexpr char kItemMember[] = "subject";  // Any: the meeting item is handed on as it is.
  const auto extra =
      Variant::Object({{kMeetingItem, Variant::Object({{kItemMember, "Now"}})}, {kJoinFrom, 4}});
  // The profile page is registered with the recorder as well, so its absence below means that the
  // panel refused to open it.
  for (const char* scheme : {page::kProfile, page::kJoin, page::kInMeeting}) {
    navigation_->SendCommand(
        Property::kOpenPage,
        Variant::Object({{kSchemeUrl, scheme}, {kNickname, "Ada"}, {kAppendParam, extra}}));
  }
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kJoin, command::kShow),
                                         Command(page::kInMeeting, command::kShow)));
  // The meeting item is flattened: its members stand beside the nickname and the origin, not under
  // a key of their own.
  EXPECT_EQ(pages_.LastParams(page::kInMeeting),
            Variant::Object({{kItemMember, "Now"},
                             {kNickname, "Ada"},
                             {kJoinFrom, 4},
                             {contract::param::kFromWhere, page::kMain}}));
}

TEST_F(HomeNavigationTest, TheQuickMenuStaysWhileThePointerIsOnItOrItsArrow) {
  user_.Hover("MenuBtn");
  user_.Advance(1000);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kQuickMeetingSetting, command::kShow)));

  // Makes the test's own window count as the menu's, so moving over the page's body is moving over
  // the menu. The answer has to be in place before the pointer leaves the arrow.
  pages_.AnswerQuery(page::kQuickMeetingSetting, "get_sub_window", user_.Find("Head")->GetWindow());
  user_.Hover("BodyNoMeetingPanel");
  user_.Advance(1000);
  EXPECT_THAT(pages_.Take(), IsEmpty());

  user_.MoveAway();
  user_.Advance(1000);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kQuickMeetingSetting, command::kClose)));
}

// A click on the arrow brings the foreground to the home page, which closes an open menu.
TEST_F(HomeNavigationTest, AClickOnAnArrowOpensItsMenuToo) {
  const std::pair<const char*, const char*> kArrows[] = {
      {"MenuBtn", page::kQuickMeetingSetting}, {"ScheduleMenuBtn", page::kScheduleSelect}};
  for (const auto& [arrow, scheme] : kArrows) {
    user_.Hover(arrow);
    // Drops what the hover recorded, so the show expected below is the click's own.
    pages_.Take();
    user_.Click(arrow);
    EXPECT_THAT(pages_.Take(), ElementsAre(Command(scheme, command::kShow))) << arrow;
  }
}

TEST_F(HomeNavigationTest, TheScheduleMenuReportsToThePanelAndDoesNotOutliveIt) {
  user_.Hover("ScheduleMenuBtn");
  const int64_t target =
      pages_.LastParams(page::kScheduleSelect).GetInt64(contract::menu_page::kReportTo);
  // The menu is given a number to report to. Turned back into a view it must be the panel, and
  // sending the event from there acts out a choice in the menu.
  auto* const panel = dynamic_cast<AppBaseView*>(framework::ViewIdentity::FromContext(target));
  ASSERT_TRUE(panel);
  panel->SendViewEventTo(panel, HomeNavigationView::Event::kPicked);
  EXPECT_EQ(navigation_->actions.Last(Action::kSchedule)[kIsPrivate], true);

  // Closing the main page must take the open menu with it.
  Call(command::kClose);
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kScheduleSelect, command::kShow),
                                         Command(page::kScheduleSelect, command::kClose)));
}

}  // namespace
