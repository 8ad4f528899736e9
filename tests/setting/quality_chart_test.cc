// The history chart window, on a recording model and a recording web engine.

#include "contract/quality_chart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "hv/tabs.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "web/web_test.h"

namespace {

namespace chart = contract::quality_chart;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// Titles count from zero, so Tabs(3, 1) lists "Measure 0" to "Measure 2" and selects the second.
// The selected index goes out as given, without a check against count.
Variant Tabs(int count, int selected = 0) {
  auto titles = Variant::Array();
  for (int index = 0; index < count; ++index) titles.Append("Measure " + std::to_string(index));
  return Variant::Object({{chart::kTitle, "Network: the last 30 seconds"},
                          {chart::kTabVisible, true},
                          {chart::kTabTitleList, titles},
                          {chart::kSelectIndex, selected}});
}

class QualityChart : public test::WebTest {
 protected:
  // The page is called inside user_.Start, and the constructor returns only once the window is
  // shown. A test therefore begins with the kShowCard action already recorded, and takes it out
  // before it checks later ones.
  QualityChart() {
    user_.Start([] {
      CallPage(contract::page::kQualityChart, contract::command::kShow,
               Variant::Object({{chart::kCardType, int64_t{80206}}}));
    });
    user_.WaitUntilShown("QualityChartWindow");
  }
  ~QualityChart() override {
    // Escape is pressed only while the window is still shown. The wait stands before Clear so that
    // the window is gone by the time the controllers are dropped.
    if (user_.IsShown("QualityChartWindow")) user_.Press(VK_ESCAPE);
    user_.WaitUntilGone("QualityChartWindow");
    ControllerManager::GetInstance().Clear();
  }

  size_t TabCount() { return user_.Find<IHVTabControl>("qualityTabCtrl")->GetChildren().size(); }
  test::RecordingRuntime::ModelPtr Model() { return runtime_.Model(chart::kModelId); }

  test::Driver user_;
};

TEST_F(QualityChart, ShowsTheCardsChartOnceThePageIsThere) {
  EXPECT_THAT(Model()->actions.Take(), ElementsAre(Sent(chart::Action::kShowCard, int64_t{80206})));
  EXPECT_TRUE(user_.IsShown("loadingFrame"));
  Model()->Publish(chart::Property::kChartUrl, "https://a/chart");
  // Data before the page is there reaches it all the same.
  Model()->Publish(chart::Property::kChartData, "drawChart({})");
  user_.RunUntilIdle();
  // Both calls are compared in order: the address has to reach the engine before the script that
  // draws into its page.
  EXPECT_THAT(calls_, ElementsAre("navigate https://a/chart", "run drawChart({})"));

  page()->OnPageShown();
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("loadingFrame"));
  EXPECT_FALSE(user_.IsShown("loadErrorView"));
  EXPECT_THAT(Model()->actions.Take(), ElementsAre(Sent(chart::Action::kPageLoaded)));
}

TEST_F(QualityChart, APageThatFailsShowsTheNotice) {
  Model()->Publish(chart::Property::kChartUrl, "https://a/chart");
  user_.RunUntilIdle();
  // Drops the kShowCard recorded at opening. Otherwise the last check, that a failed load sends
  // nothing, would find it.
  Model()->actions.Take();
  page()->OnLoadError(L"https://a/chart", 2, L"The network is down");
  user_.WaitUntilShown("loadErrorView");
  EXPECT_FALSE(user_.IsShown("loadingFrame"));
  // The model is not told.
  EXPECT_TRUE(Model()->actions.Take().empty());
}

TEST_F(QualityChart, KeepsOneTabForEachTitleAndReportsTheChoice) {
  Model()->Publish(chart::Property::kUiData, Tabs(5));
  user_.RunUntilIdle();
  EXPECT_EQ(TabCount(), 5U);
  // TabCount counts child controls, so going from five to three shows that surplus tabs are
  // removed, not just hidden. Tab 1 is selected, which makes the click on "Measure 2" below a real
  // change.
  Model()->Publish(chart::Property::kUiData, Tabs(3, /*selected=*/1));
  user_.RunUntilIdle();
  EXPECT_EQ(TabCount(), 3U);
  EXPECT_EQ(user_.TextOf(test::Text(L"Measure 2")), L"Measure 2");
  Model()->actions.Take();

  user_.Click(test::Text(L"Measure 2"));
  // The action carries the tab's zero-based position, not its title.
  EXPECT_THAT(Model()->actions.Take(), ElementsAre(Sent(chart::Action::kSelectTab, uint32_t{2})));
  // Without tabs the control hides and keeps what it had.
  Model()->Publish(chart::Property::kUiData,
                   Variant::Object({{chart::kTitle, "Audio"}, {chart::kTabVisible, false}}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("qualityTabCtrl"));
  EXPECT_EQ(user_.TextOf("title"), L"Audio");
}

}  // namespace
