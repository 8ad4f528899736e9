// The schedule menu under a button of another page, on a recording model.

#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/schedule_select.h"
#include "hv/dpi.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "uikit/view/app_view.h"

namespace {

using namespace contract::schedule_select;
namespace page = contract::page;
namespace menu_page = contract::menu_page;
using framework::Variant;

// The page that opens the menu under its button, and hears of a pick.
class Opener : public AppView {
 public:
  // Numbers of the events received, in order of arrival; their arguments are dropped.
  std::vector<int> events;

 private:
  // Registers the skin's text under a source name and then loads it by that name, so the order of
  // the two calls matters. The button sits near the top of the window, with the menu opening below
  // it.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    hv::AddSkinSource(L"platformxtml:ScheduleMenuOpener.xml", R"(
        <skin><window name="Opener" size="480 360" x="40" y="40" background="panel">
          <button name="Schedule" style="secondary-button" x="160" y="40" text="Schedule"/>
        </window></skin>)");
    return LoadSkin(L"platformxtml:ScheduleMenuOpener.xml|Opener", host);
  }

  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant&, Variant*) override {
    events.push_back(event.number());
    return true;
  }
};

// The defaults give a plain row: no description and so no icon, no mark, and the value 0.
Variant Row(const char* wording, const char* desc = "", bool checked = false, int value = 0) {
  return Variant::Object(
      {{kRowWording, wording}, {kRowDesc, desc}, {kRowChecked, checked}, {kRowValue, value}});
}

// The opener's window and the routes, with the menu page closed at the end.
class MenuOpener {
 public:
  // Controllers and routes belong to a shared manager, so whatever an earlier test left is cleared
  // before the routes are registered. The pointer is moved away so that it does not rest where the
  // menu is about to open.
  MenuOpener() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
    opener_->Init({}, nullptr);
    opener_->window()->Show(SW_SHOW);
    user_.MoveAway();
  }
  // The page is closed first, while the opener that is its parent and hears its reports still
  // exists: members are destroyed only after this body has run. Clearing the manager then leaves
  // nothing for the next test.
  ~MenuOpener() {
    CallPage(page::kScheduleSelect, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // Opens the menu under the button, as home does.
  void Open(bool with_point = true) {
    // The menu is given the middle of the button's lower edge in screen coordinates. A button from
    // 200 to 300 across that ends at 110 gives the point 250, 110.
    const RECT button = user_.Find("Schedule")->GetScreenRect();
    auto params = Variant::Object({{contract::param::kParentFrame, opener_->root_frame().Get()},
                                   {menu_page::kReportTo, opener_->view_context()}});
    // Without the point the page still receives the show command, with its parent and the view to
    // report to.
    if (with_point) {
      params.Set(menu_page::kX, (button.left + button.right) / 2).Set(menu_page::kY, button.bottom);
    }
    CallPage(page::kScheduleSelect, contract::command::kShow, params);
  }

  // Null once the page is closed. After a pick the page stays and its window is merely hidden, so
  // tests must tell the two cases apart.
  static hv::Ref<IHVWin> MenuWindow() {
    return QueryPage(page::kScheduleSelect, contract::query::kWindow).AsPtr<IHVWin>();
  }

  ViewHolder<Opener> opener_ = std::make_shared<Opener>();
  test::Driver user_;
};

class ScheduleSelectViewTest : public testing::Test {
 protected:
  void Open(const Variant& rows, bool with_point = true) {
    // The rows are published before the page exists, so the menu has them from the moment it
    // opens. The test of replaced rows covers the other order.
    model_->Publish(Property::kRows, rows);
    menu_.Open(with_point);
  }
  static hv::Ref<IHVWin> MenuWindow() { return MenuOpener::MenuWindow(); }

  test::RecordingAppRuntime runtime_;
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  // Declared after the runtime, so its destructor closes the menu page while the runtime is still
  // there. The two references below point into it and therefore follow it.
  MenuOpener menu_;
  test::Driver& user_ = menu_.user_;
  ViewHolder<Opener>& opener_ = menu_.opener_;
};

TEST_F(ScheduleSelectViewTest, TheMenuHangsCentredUnderThePointAndIsAtLeastItsNarrowestWide) {
  Open(Variant::Array({Row("One"), Row("Two")}));
  const auto menu = MenuWindow();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->IsVisible());
  const RECT button = user_.Find("Schedule")->GetScreenRect();
  // The window is larger than the menu seen on screen by its padding, so the padding is taken off
  // before comparing positions and sizes.
  const RECT inner = hv::Deflate(menu->GetScreenRect(), menu->GetPadding());
  EXPECT_EQ(inner.top, button.bottom);
  // Halving whole pixels can lose one: edges at 160 and 261 have their middle at 210, and an even
  // menu width cannot be centred exactly under an odd one.
  EXPECT_NEAR((inner.left + inner.right) / 2, (button.left + button.right) / 2, 1);
  EXPECT_EQ(hv::Width(inner), hv::dpi::Scale(132));
  // Two rows of 26 and 25 besides make 77 before scaling, which is 154 pixels at 200 percent.
  EXPECT_EQ(hv::Height(inner), hv::dpi::Scale(26 * 2 + 25));
}

TEST_F(ScheduleSelectViewTest, ALongWordingWidensTheMenu) {
  Open(Variant::Array(
      {Row("A choice with a wording far too long for the narrowest menu", "Why it matters")}));
  const RECT inner = hv::Deflate(MenuWindow()->GetScreenRect(), MenuWindow()->GetPadding());
  EXPECT_GT(hv::Width(inner), hv::dpi::Scale(132));
  // The row's own width, and not a pixel more: the wording, the icon and their sides.
  const auto sides = [](IHVFrame* frame) {
    return frame->GetMargin().Width() + frame->GetPadding().Width();
  };
  // The frames are looked up by name, which finds the right ones because the menu has a single
  // row.
  const hv::Ref<IHVStatic> wording = user_.Find<IHVStatic>("wording");
  const hv::Ref<IHVFrame> icon = user_.Find("meetingInfo");
  // The parts are added up unscaled and the sum is scaled once. Scaling each part would round each
  // one: at 150 percent three parts of 5 could come to 24, where their sum of 15 comes to 22 or
  // 23.
  const int row = wording->GetTextSize().cx + icon->GetWidth() + sides(icon) +
                  sides(user_.Find("MenuItmPanel")) + sides(user_.Find("scheduleSelectMenuItm"));
  EXPECT_EQ(hv::Width(inner), hv::dpi::Scale(row));
}

TEST_F(ScheduleSelectViewTest, OnlyARowWithADescriptionHasAnIconAndOnlyTheCheckedOneAMark) {
  Open(Variant::Array(
      {Row("Plain"), Row("Private", "Only invitees", true), Row("Other", "", false)}));
  const auto rows = FindChildFrame(MenuWindow(), L"innerStackPanel")->GetChildren();
  ASSERT_EQ(rows.size(), 5u);  // Between the two fillers.
  // Each pair says whether the icon and whether the mark is shown. The third row passes an empty
  // description and an unset mark explicitly and must look like the first, which leaves them to
  // the defaults.
  const std::pair<bool, bool> kExpected[] = {{false, false}, {true, true}, {false, false}};
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    // Child 0 is the upper filler, so row 0 is child 1.
    IHVFrame* row = rows[i + 1];
    EXPECT_EQ(FindChildFrame(row, L"meetingInfo")->IsVisible(), kExpected[i].first) << i;
    EXPECT_EQ(FindChildFrame(row, L"check")->IsVisible(), kExpected[i].second) << i;
  }
}

TEST_F(ScheduleSelectViewTest, TheIconShowsItsDescriptionInABubbleWhileThePointerIsOverIt) {
  Open(Variant::Array({Row("Private", "Only the invitees can join")}));
  // The icon takes no pointer of its own: the row follows the pointer over it.
  const RECT icon = FindChildFrame(MenuWindow(), L"meetingInfo")->GetScreenRect();
  // The middle of the icon's rectangle is used instead of a hover on the icon itself, since the
  // row is the one that receives the pointer.
  user_.MoveTo({(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
  user_.WaitUntilShown(test::Text(L"Only the invitees can join"));
  // The bubble does not close the menu that it explains, nor take the keys from it.
  ASSERT_TRUE(MenuWindow());
  EXPECT_EQ(GetForegroundWindow(), MenuWindow()->GetHwnd());
  // The wording is in the same row as the icon, so the bubble has to go by the icon's bounds: the
  // pointer never left the row.
  user_.Hover(test::Text(L"Private"));
  user_.WaitUntilGone(test::Text(L"Only the invitees can join"));
  EXPECT_TRUE(MenuWindow());
}

TEST_F(ScheduleSelectViewTest, APickReportsTheRowToTheModelAndTellsTheOpener) {
  // The two rows differ in each field, so a report that mixed them up would show.
  Open(Variant::Array({Row("One", "", false, 7), Row("Two", "Why", true, 9)}));
  user_.Click(test::Text(L"Two"));
  const Variant picked = model_->actions.Last(Action::kPick);
  EXPECT_EQ(picked.GetStr(kWording), "Two");
  EXPECT_EQ(picked.GetStr(kDesc), "Why");
  EXPECT_EQ(picked.GetBool(kChecked), true);
  EXPECT_EQ(picked.GetInt32(kPickedValue), 9);
  // Exactly one event reaches the opener, and it carries the pick's number; what was picked goes
  // to the model.
  EXPECT_THAT(opener_->events, testing::ElementsAre(static_cast<int>(ReportEvent::kPicked)));
  EXPECT_FALSE(MenuWindow()->IsVisible());
}

TEST_F(ScheduleSelectViewTest, WithoutAPointTheRowsAreBuiltButTheMenuStaysShut) {
  Open(Variant::Array({Row("One")}), /*with_point=*/false);
  const auto menu = MenuWindow();
  ASSERT_TRUE(menu);
  // One row between the two fillers.
  EXPECT_EQ(FindChildFrame(menu, L"innerStackPanel")->GetChildren().size(), 3u);
  EXPECT_FALSE(menu->IsVisible());
}

TEST_F(ScheduleSelectViewTest, NewRowsReplaceTheOld) {
  Open(Variant::Array({Row("One"), Row("Two")}));
  // Published while the menu is open: the rows must be rebuilt in place, with none of the first
  // two left.
  model_->Publish(Property::kRows, Variant::Array({Row("Three")}));
  EXPECT_FALSE(user_.IsShown(test::Text(L"One")));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Three")));
}

TEST_F(ScheduleSelectViewTest, AClickInTheOpenersWindowClosesThePage) {
  Open(Variant::Array({Row("One")}));
  ASSERT_TRUE(MenuWindow());
  user_.Click("Schedule");
  // A click outside closes the page itself, so there is no window left to ask about, unlike after
  // a pick.
  EXPECT_FALSE(MenuWindow());
}

// The demo's choices, as the home page shows them.
class ScheduleSelectGallery : public testing::Test {
 protected:
  // Declared before the menu, so it outlives the page that the menu's destructor closes.
  test::DemoWorld world_;
  MenuOpener menu_;
};

TEST_F(ScheduleSelectGallery, TheMenuAndTheBubbleOfItsRow) {
  // No rows are published here: they come from the demo world.
  menu_.Open();
  const auto icon = FindChildFrame(MenuOpener::MenuWindow(), L"meetingInfo");
  ASSERT_TRUE(icon);
  menu_.user_.Shoot("schedule_select_menu");
  const RECT rect = icon->GetScreenRect();
  menu_.user_.MoveTo({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  // The picture of the bubble is taken only once it is up, since it does not appear at the instant
  // the pointer arrives.
  menu_.user_.WaitUntilShown("TipsBubbleUp");
  menu_.user_.Shoot("schedule_select_menu_bubble");
}

}  // namespace
