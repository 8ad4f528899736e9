#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/control/ov_flex_panel.h"
#include "uikit/control/ov_grid_panel.h"
#include "uikit/control/ov_tab_control.h"

namespace {

using State = IOVTabButton::State;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr GridTrack Pixels(double pixels) { return {GridTrack::Type::kPixels, pixels}; }
constexpr GridTrack Fraction(double fraction) { return {GridTrack::Type::kFraction, fraction}; }

TEST(FlexPanelTest, PlacesChildrenByRatiosAndFollowsAResize) {
  const test::TestWindow window(R"(<window size="200 100"><flex-panel name="panel" size="fill">
      <frame name="middle" left_ratio="0.25" width_ratio="0.5" height_ratio="1" margin_left="10"
             margin_right="10"/>
      <frame name="over" left_ratio="0.6" width_ratio="0.6" top_ratio="0.5" height_ratio="0.9"/>
      <frame name="before" margin_left="-2.7" width_ratio="0.1" height_ratio="0.1"/>
    </flex-panel></window>)");
  test::Driver user;
  EXPECT_EQ(window.Find(L"middle")->GetRect(), (RECT{60, 0, 140, 100}));
  EXPECT_EQ(window.Find(L"over")->GetRect(), (RECT{120, 50, 200, 100}));
  EXPECT_EQ(window.Find(L"before")->GetRect().left, -2);

  window.Find(L"before")->FinalDestroy();
  const auto over = window.Find(L"over");
  window->AddFrame(over, nullptr);
  window->SetSize({400, 200});
  user.RunUntilIdle();
  EXPECT_EQ(window.Find(L"middle")->GetRect(), (RECT{110, 0, 290, 200}));
  EXPECT_EQ(over->GetRect(), (RECT{120, 50, 200, 100}));
}

// Each child is placed once as the skin is built, and its fault is told once.
TEST(FlexPanelTest, TellsOfAChildBeyondItsEdgesOnceFromASkin) {
  test::RecordingAppRuntime runtime;
  const test::TestWindow window(R"(<window size="200 100"><flex-panel size="fill">
      <frame name="over" left_ratio="0.6" width_ratio="0.6" height_ratio="1"/>
    </flex-panel></window>)");
  test::Driver user;
  user.RunUntilIdle();
  EXPECT_THAT(runtime.TakeLog(),
              Contains(HasSubstr("incorrect value: right(240) > width(200)")).Times(1));
}

TEST(FlexPanelTest, RefusesAChildWithoutLayoutAndPlacesAnEarlyOneLater) {
  const auto panel = CreateElement<COVFlexPanel>(nullptr);
  const auto child = hv::Make<IHVControl>();
  EXPECT_EQ(panel->AddFrame(child, nullptr), E_FAIL);
  EXPECT_EQ(child->GetParent(), nullptr);

  const auto layout = Util::Data::CreateZRData();
  layout->SetDouble(L"width_ratio", 0.5);
  layout->SetDouble(L"height_ratio", 1);
  EXPECT_EQ(panel->AddFrame(child, layout), S_FALSE);
  panel->SetSize({80, 20});
  EXPECT_EQ(child->GetRect(), (RECT{0, 0, 40, 20}));
  panel->FinalDestroy();
}

TEST(GridPanelTest, CentresItsRowsAndFollowsAResize) {
  const test::TestWindow window(R"(<window size="400 200"><grid-panel name="grid" size="fill">
      <frame name="a" column="3"/><frame name="b"/><frame name="c" row="1"/>
    </grid-panel></window>)");
  test::Driver user;
  const auto grid = window.Find<IOVGridPanel>(L"grid");
  grid->AddRow(Pixels(30));
  grid->AddRow(Fraction(0.5));
  grid->AddColumn(Pixels(100.6));
  grid->AddColumn(Pixels(1));
  EXPECT_FALSE(grid->SetColumn(2, Pixels(50)));
  EXPECT_TRUE(grid->SetColumn(1, Pixels(50)));
  EXPECT_EQ(window.Find(L"a")->GetRect(), (RECT{125, 0, 225, 30}));
  EXPECT_EQ(window.Find(L"c")->GetRect(), (RECT{150, 30, 250, 130}));

  window.Find(L"a")->SetHidden(true);
  window->SetSize({300, 100});
  user.RunUntilIdle();
  EXPECT_EQ(window.Find(L"b")->GetRect(), (RECT{175, 0, 225, 30}));
  EXPECT_EQ(window.Find(L"c")->GetRect(), (RECT{100, 30, 200, 80}));
  window.Find(L"a")->SetHidden(false);
  EXPECT_EQ(window.Find(L"a")->GetRect(), (RECT{75, 0, 175, 30}));

  EXPECT_EQ(grid->AddFrame(window.Find(L"b"), Util::Data::CreateZRData()), E_FAIL);
  EXPECT_EQ(grid->AddFrame(window.Find(L"b"), nullptr), E_INVALIDARG);
  window.Find(L"a")->FinalDestroy();
  EXPECT_EQ(window.Find(L"b")->GetRect(), (RECT{100, 0, 200, 30}));
}

TEST(TabControlTest, AClickSwitchesPagesAndStatesEvenWhereAPageIsMissing) {
  const test::TestWindow window(R"(<window size="300 200">
    <tab-control name="tabs" size="fill" layout="column">
      <tab-button name="first" height="30"/>
      <tab-button name="second" height="30"><text name="inside" text="Second"/></tab-button>
      <tab-button name="pageless" height="30"/>
      <tab-page name="page0" height="fill"/><tab-page name="page1" height="fill"/>
    </tab-control></window>)");
  test::Driver user;
  const auto tabs = window.Find<IOVTabControl>(L"tabs");
  std::vector<State> states;
  window.Find<IOVTabButton>(L"second")->SetStateHandler(
      [&](IOVTabButton*, State state) { states.push_back(state); });
  EXPECT_TRUE(user.IsShown("page0"));
  EXPECT_FALSE(user.IsShown("page1"));

  user.Click("inside");
  EXPECT_FALSE(user.IsShown("page0"));
  EXPECT_TRUE(user.IsShown("page1"));
  user.Click("pageless");
  EXPECT_FALSE(user.IsShown("page1"));
  EXPECT_EQ(window.Find<IOVTabButton>(L"pageless")->GetState(), State::kCurrent);
  EXPECT_THAT(states, ElementsAre(State::kNormal, State::kCurrent, State::kNormal));

  EXPECT_FALSE(tabs->SetCurSel(3));
  EXPECT_FALSE(tabs->AddTabButton(window.Find<IOVTabButton>(L"first")));
  tabs->SetCurSel(1);
  tabs->DelFrame(window.Find(L"first"));
  tabs->DelFrame(window.Find(L"page0"));
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_TRUE(user.IsShown("page1"));
}

}  // namespace
