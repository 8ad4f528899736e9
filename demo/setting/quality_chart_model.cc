// The history chart of a statistics card: the model of its window, and the demo's chart page.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "contract/quality_chart.h"
#include "contract/setting_quality.h"
#include "demo/core/json/json.h"
#include "demo/core/model.h"
#include "demo/meeting/network_figures.h"
#include "demo/setting/quality_statistics.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using namespace contract::quality_chart;
using contract::quality_card::Card;

// The model publishes this address and kChartPage registers the page under it. It is built at run
// time, so it must stay above kChartPage: objects of one file are initialized in the order of
// their definition.
const std::string kChartUrl = std::string(WebSite::kRoot) + "quality/chart";
// PublishChart writes this name before the data and RunChart looks for it at the start of the
// script, so both sides must share it.
constexpr char kDrawChart[] = "drawChart";
// One bar for each second. The page's bars are named bar1 to bar30, so this count must match its
// layout.
constexpr int kBarCount = 30;
// The height of a bar whose value reaches the top of the scale.
constexpr int kBarsHeight = 208;

// The keys of the data that the page draws.
constexpr char kLegend[] = "legend";
constexpr char kLatest[] = "latest";
constexpr char kMax[] = "max";
constexpr char kValues[] = "values";
constexpr char kStart[] = "start";
constexpr char kEnd[] = "end";

// One measure of a card over the last half minute.
struct Measure {
  const char* name;
  const char* unit;
  // Computes the value at a second from the present snapshot. No history is kept: when the camera
  // is turned off, the whole chart drops, not just its newest bar.
  double (*at)(const QualitySnapshot& snapshot, int64_t second);
};

// Depends on the second alone, so a bar keeps its value as it moves left from one drawing to the
// next. From second 0 on, the result runs from 0 to range in steps of a tenth: second 0 gives 13 %
// 11 = 2, thus 0.2 of the range.
double Jitter(int64_t second, double range) {
  return range * static_cast<double>((second * 7919 + 13) % 11) / 10.0;
}

double Latency(const QualitySnapshot& snapshot, int64_t second) {
  if (!snapshot.in_meeting) return 0;
  const double base = FiguresOf(snapshot.quality).latency_ms;
  // With a base of 50 ms, second 0 gives 50 + 0.2 * 10 = 52.
  return base + Jitter(second, base / 5);
}
double Loss(const QualitySnapshot& snapshot, int64_t second) {
  if (!snapshot.in_meeting) return 0;
  const NetworkFigures figures = FiguresOf(snapshot.quality);
  // One curve stands for both directions, so it follows the worse one. The range is at least 0.2,
  // so that a line without loss still moves.
  const double base = std::max(figures.loss_up_percent, figures.loss_down_percent);
  return base + Jitter(second, std::max(base / 2, 0.2));
}
double SentKbps(const QualitySnapshot& snapshot, int64_t second) {
  // The same rates as SentKbps in quality_statistics.cc; change them together, or the chart and
  // the card will disagree. Microphone and camera give 1232 kbps before the jitter.
  const double base = (snapshot.mic_sent ? 32 : 0) + (snapshot.camera_sent ? 1200 : 0) +
                      (snapshot.sharing_sent ? 1800 : 0);
  return base + Jitter(second, base / 8);
}
double ReceivedKbps(const QualitySnapshot& snapshot, int64_t second) {
  // Audio counts once however many microphones are on, while each camera adds its own 450.
  const double base = (snapshot.mics_received > 0 ? 48 : 0) + snapshot.cameras_received * 450 +
                      (snapshot.sharing_received ? 1800 : 0);
  return base + Jitter(second, base / 8);
}
double AudioSent(const QualitySnapshot& snapshot, int64_t second) {
  return snapshot.mic_sent ? 32 + Jitter(second, 6) : 0;
}
double AudioReceived(const QualitySnapshot& snapshot, int64_t second) {
  return snapshot.mics_received > 0 ? 48 + Jitter(second, 8) : 0;
}
double CameraFps(const QualitySnapshot& snapshot, int64_t second) {
  // From second 0 on this stays between 28 and 30, the top being the rate that the video card
  // names.
  return snapshot.camera_sent ? 28 + Jitter(second, 2) : 0;
}
double ScreenFps(const QualitySnapshot& snapshot, int64_t second) {
  return snapshot.sharing_sent || snapshot.sharing_received ? 13 + Jitter(second, 2) : 0;
}

// The order is that of the tabs, and selected_ is an index into it.
std::vector<Measure> MeasuresOf(Card card) {
  switch (card) {
    case Card::kInternet:
      return {{"IDS_DEMO_QUALITY_RTT", "ms", Latency},
              {"IDS_DEMO_QUALITY_LOSS", "%", Loss},
              {"IDS_DEMO_CHART_SENT", "kbps", SentKbps},
              {"IDS_DEMO_CHART_RECEIVED", "kbps", ReceivedKbps}};
    case Card::kAudio:
      return {{"IDS_DEMO_CHART_SENT", "kbps", AudioSent},
              {"IDS_DEMO_CHART_RECEIVED", "kbps", AudioReceived}};
    case Card::kVideo:
      return {{"IDS_DEMO_QUALITY_FPS", "fps", CameraFps},
              {"IDS_DEMO_CHART_SENT", "kbps", SentKbps}};
    default:
      return {{"IDS_DEMO_QUALITY_FPS", "fps", ScreenFps}};
  }
}

const char* CardTitle(Card card) {
  switch (card) {
    case Card::kInternet:
      return "IDS_DEMO_QUALITY_INTERNET";
    case Card::kAudio:
      return "IDS_DEMO_QUALITY_AUDIO";
    case Card::kVideo:
      return "IDS_DEMO_QUALITY_VIDEO";
    default:
      return "IDS_DEMO_QUALITY_SHARING";
  }
}

// From 10 on a whole number, below that one decimal: 12.5 gives "13" and 3.27 gives "3.3". The
// digits are taken from the value times ten, so 9.96 carries over to "10.0". Meant for values that
// are not negative.
std::string Rounded(double value) {
  return value >= 10 ? std::to_string(static_cast<int>(value + 0.5))
                     : std::to_string(static_cast<int>(value * 10 + 0.5) / 10) + "." +
                           std::to_string(static_cast<int>(value * 10 + 0.5) % 10);
}

// The chart window's model. The page's address comes after the "server" has answered, and then
// the data of the chosen measure, anew each second while the meeting runs.
class QualityChartModel : public ModelOf<Contract> {
 public:
  QualityChartModel() {
    On(Action::kShowCard, [this](const Variant& card) {
      // The measures must be in place before PublishUiData, which makes the tab titles from them.
      card_ = static_cast<Card>(card.AsInt64());
      measures_ = MeasuresOf(card_);
      PublishUiData();
      After(kServerDelayMs, [this] { Publish(Property::kChartUrl, kChartUrl); });
    });
    On(Action::kSelectTab, [this](const Variant& index) {
      const auto chosen = static_cast<size_t>(index.AsInt64());
      // A negative index becomes a huge size_t, so the one comparison turns it down too.
      if (chosen >= measures_.size() || chosen == selected_) return;
      selected_ = chosen;
      PublishChart();
    });
    On(Action::kPageLoaded, [this] {
      // From here on the ticker may publish; before this there is no page to draw the data.
      loaded_ = true;
      PublishChart();
    });
    // The timer runs for as long as the model does and checks on each tick whether there is
    // something to do. Outside a meeting the chart stays as it was last drawn.
    ticker_.StartRepeating(1000, Guard([this] {
                             if (loaded_ && World::Get<Meeting>().in_meeting()) PublishChart();
                           }));
  }

 private:
  void PublishUiData() {
    auto titles = Variant::Array();
    for (const Measure& measure : measures_) titles.Append(Text(measure.name));
    Publish(Property::kUiData,
            Variant::Object({{kTitle, Text("IDS_DEMO_CHART_TITLE", {Text(CardTitle(card_))})},
                             {kTabVisible, measures_.size() > 1},
                             {kTabTitleList, std::move(titles)},
                             {kSelectIndex, static_cast<int>(selected_)}}));
  }

  void PublishChart() {
    // Before a card is shown there are no measures, and nothing is published.
    if (selected_ >= measures_.size()) return;
    const Measure& measure = measures_[selected_];
    // Taken once, so that all bars of a drawing rest on the same state.
    const QualitySnapshot snapshot = TakeQualitySnapshot();
    auto values = Variant::Array();
    double top = 0;
    double latest = 0;
    // At second 100 this runs from 71 to 100, oldest first. The last round leaves the present
    // value in latest.
    for (int64_t second = snapshot.second - kBarCount + 1; second <= snapshot.second; ++second) {
      latest = measure.at(snapshot, second);
      top = std::max(top, latest);
      values.Append(latest);
    }
    const std::string unit = measure.unit;
    // The scale ends a fifth above the highest value, so a peak of 50 gives 60. When all values
    // are 0 it is 1, which leaves the page something to divide by.
    const Variant data = Variant::Object(
        {{kLegend, Text(measure.name) + " (" + unit + ")"},
         {kLatest, snapshot.in_meeting ? Rounded(latest) + " " + unit : std::string("–")},
         {kMax, top > 0 ? top * 1.2 : 1.0},
         {kValues, std::move(values)},
         {kStart, Text("IDS_DEMO_CHART_START")},
         {kEnd, Text("IDS_DEMO_CHART_NOW")}});
    Publish(Property::kChartData,
            std::string(kDrawChart) + "(" + framework::VariantToString(data) + ")");
  }

  Card card_ = Card::kInternet;
  std::vector<Measure> measures_;
  size_t selected_ = 0;
  bool loaded_ = false;
  basalt::Timer ticker_;
};

const ModelRegistration<QualityChartModel> kRegistration(kModelId);

// Draws what drawChart(...) gives it as bars.
void RunChart(WebPage& page) {
  page.OnScript([&page](const std::string& script) {
    // The outermost parentheses bound the data, since the legend inside it has a pair of its own,
    // as in "(ms)".
    const size_t open = script.find('(');
    const size_t close = script.rfind(')');
    if (script.rfind(kDrawChart, 0) != 0 || open == std::string::npos || close <= open) return;
    const std::optional<Variant> data = ParseJson(script.substr(open + 1, close - open - 1));
    // Data that does not parse leaves the last drawing on the page.
    if (!data) return;
    // Keeps the division below from meeting 0 if the maximum is 0 or less.
    const double top = std::max(data->GetDouble(kMax), 1e-9);
    page.SetText(L"legend", data->GetStr(kLegend));
    page.SetText(L"latest", data->GetStr(kLatest));
    page.SetText(L"maxLabel", Rounded(top));
    page.SetText(L"startLabel", data->GetStr(kStart));
    page.SetText(L"endLabel", data->GetStr(kEnd));
    const auto& values = (*data)[kValues].AsArray();
    for (int bar = 0; bar < kBarCount; ++bar) {
      // Bars without a value are set to 0, so nothing remains of an earlier drawing.
      const double value = bar < static_cast<int>(values.size()) ? values[bar].AsDouble() : 0;
      // A value of 50 under a top of 60 gives 208 * 50 / 60, cut to 173.
      page.SetHeight(L"bar" + std::to_wstring(bar + 1),
                     std::clamp(static_cast<int>(kBarsHeight * value / top), 0, kBarsHeight));
    }
  });
}

const WebPageRegistration kChartPage(kChartUrl, L"DemoQualityChart.xml|QualityChartPage", RunChart);

}  // namespace
}  // namespace demo
