/*
 * Checks that a progress bar fills and a slider moves as their ranges demand. The bar is judged by
 * its printed pixels; the slider is worked by a simulated user while a listener keeps its position
 * at each release and an event log counts the moves. The slider steps run on from each other, so
 * every expected position depends on the one before.
 */
#include "hv/range.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "event_log.h"
#include "hv/theme.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace {

using testing::ElementsAre;

// Notes the slider's position at each release, as a view that commits it does.
class Commits : public ATL::RefCounted<IHVMessageListener> {
 public:
  HRESULT PreMessage(hv::Message&) override { return S_OK; }
  HRESULT OnMessage(hv::Message& message) override {
    if (message.id == hv::MessageId::kLeftUp) {
      positions.push_back(ATL::QueryAs<IHVSlider>(message.sender)->GetPos());
    }
    return S_OK;
  }

  std::vector<int> positions;
};

TEST(ProgressBar, FillsInProportionWhateverTheRange) {
  const auto bar = hv::Make<IHVProgressBar>();
  bar->SetWidth(100);
  // The span from INT_MIN to INT_MAX does not fit an int, so the proportion needs wider
  // arithmetic. Zero lies halfway, at about pixel 50 of 100: 46 is filled and 54 is not.
  bar->SetRange(INT_MIN, INT_MAX);
  bar->SetPos(0);
  const xvisor::TexturePtr picture = Util::HV::PrintFrame(bar);
  EXPECT_EQ(picture->PixelAt(46, 2), hv::theme::GetColor("accent"));
  EXPECT_EQ(picture->PixelAt(54, 2), hv::theme::GetColor("track"));

  // An empty range still pulls the position to its one value, and draws no fill instead of
  // dividing by zero.
  bar->SetRange(5, 5);
  EXPECT_EQ(bar->GetPos(), 5);
  EXPECT_EQ(Util::HV::PrintFrame(bar)->PixelAt(46, 2), hv::theme::GetColor("track"));
}

TEST(Slider, EveryMoveByTheUserEndsInARelease) {
  const test::TestWindow window(R"(<window size="400 100">
    <slider name="s" align="center" width="116" max="1000"/>
  </window>)");
  test::Driver user;
  const auto slider = window.Find<IHVSlider>(L"s");
  const auto log = test::MakeEventLog({{hv::event::kSliderMoved, "moved"}});
  log->Watch({slider});
  const auto commits = ATL::MakeRef<Commits>();
  ATL::QueryAs<IHVMessageSupporter>(slider)->AddListener(commits);

  slider->SetPos(503);
  // Setting the same position again reports nothing.
  slider->SetPos(503);
  EXPECT_THAT(log->Take(), ElementsAre("s:moved"));

  user.Click(slider);
  user.Drag(slider, {20, 30});
  user.Press(VK_LEFT);
  user.Press(VK_HOME);
  user.Drag(slider, {150, 0});
  // One entry for each of the five actions, keys included, and none for SetPos. The drag by 20
  // pixels ends at 700, ten units a pixel, and the last one stops at the maximum.
  EXPECT_THAT(commits->positions, ElementsAre(503, 700, 650, 0, 1000));
}

}  // namespace
