// The numbers are a drawing's coordinates, on a sheet of 1920 x 1080.
#include "demo/media/picture/slide_picture.h"

#include <map>
#include <string>

#include "basalt/i18n.h"
#include "demo/media/picture/sketch.h"

namespace demo {

// The slides' texts of resources/strings, by id.
struct SlideTexts {
  // Empty for an id that was not looked up.
  const std::wstring& operator()(const wchar_t* id) const {
    // Static because the caller gets a reference, which has to outlive this call.
    static const std::wstring kNone;
    const auto found = texts.find(id);
    return found == texts.end() ? kNone : found->second;
  }

  // The keys only view the ids, which are string literals here and so last as long as the program.
  // Comparison is by content, so equal literals need not share an address.
  std::map<std::wstring_view, std::wstring> texts;
};

namespace {

using xvisor::TextAlign;

constexpr int kSlideMs = 20'000;

constexpr Color kPaper = 0xFFFFFFFF;
constexpr Color kPanel = 0xFFF3F6FB;
constexpr Color kRule = 0xFFE1E6EF;
constexpr Color kInk = 0xFF1F2742;
constexpr Color kMuted = 0xFF737C92;
constexpr Color kBlue = 0xFF2B6FF0;
constexpr Color kPaleBlue = 0xFFB4CDFA;
constexpr Color kGreen = 0xFF17A37A;
constexpr Color kAmber = 0xFFF2A33A;

// The origin is the left end of the base line and up is negative. One unit is one team, so a value
// serves directly as a bar's height: 212 teams reach y = -212. A value above 500 would rise past
// the top rule.
void DrawGrowthChart(const Sketch& chart, const SlideTexts& text) {
  constexpr struct {
    const wchar_t* month;
    int teams;
  } kBars[] = {{L"IDS_DEMO_SLIDE_APR", 212}, {L"IDS_DEMO_SLIDE_MAY", 248},
               {L"IDS_DEMO_SLIDE_JUN", 263}, {L"IDS_DEMO_SLIDE_JUL", 331},
               {L"IDS_DEMO_SLIDE_AUG", 389}, {L"IDS_DEMO_SLIDE_SEP", 452}};

  chart.Text(text(L"IDS_DEMO_SLIDE_CHART"), {0, -620}, 32, kInk, FW_SEMIBOLD);
  for (int level = 0; level <= 500; level += 100) {
    const auto y = static_cast<float>(-level);
    chart.Rect({70, y, 1030, 2}, kRule);
    chart.Text(std::to_wstring(level), {52, y - 17}, 24, kMuted, FW_NORMAL, TextAlign::kRight);
  }
  // `x` is the middle of a bar. Six bars 166 apart put the last one at 1000, and its right edge at
  // 1050 stays within the rules, which end at 1100.
  float x = 170;
  for (const auto& bar : kBars) {
    const auto height = static_cast<float>(bar.teams);
    // Compares addresses, so the loop has to go over the bars by reference; a copy would never
    // match.
    const bool is_latest = &bar == std::end(kBars) - 1;
    chart.Rect({x - 50, -height, 100, height}, is_latest ? kBlue : kPaleBlue, 8);
    chart.Text(std::to_wstring(bar.teams), {x, -height - 44}, 26, kInk, FW_SEMIBOLD,
               TextAlign::kCenter);
    chart.Text(text(bar.month), {x, 16}, 26, kMuted, FW_NORMAL, TextAlign::kCenter);
    x += 166;
  }
}

void DrawFigure(const Sketch& card, std::wstring_view figure, std::wstring_view meaning,
                Color color) {
  card.Rect({0, 0, 500, 200}, kPanel, 20);
  card.Text(figure, {44, 22}, 72, color, FW_BOLD);
  card.Text(meaning, {44, 124}, 28, kMuted);
}

void DrawResults(const Sketch& slide, const SlideTexts& text) {
  DrawGrowthChart(slide.At({120, 890}), text);
  // The figure is a literal that agrees with the chart's bars, 452 being about 1.72 times 263. It
  // does not follow when they are changed.
  DrawFigure(slide.At({1300, 280}), L"+72%", text(L"IDS_DEMO_SLIDE_GROWTH"), kBlue);
  DrawFigure(slide.At({1300, 508}), L"4.7 / 5", text(L"IDS_DEMO_SLIDE_SATISFACTION"), kGreen);
  DrawFigure(slide.At({1300, 736}), text(L"IDS_DEMO_SLIDE_SET_UP_TIME"),
             text(L"IDS_DEMO_SLIDE_FIRST_PROJECT"), kAmber);
}

void DrawRoadmap(const Sketch& slide, const SlideTexts& text) {
  // `start` and `length` are sheet units counted from x = 490, just inside the first month's
  // column, and not days. A start of 520 puts a bar at 1010, in the second column, which begins at
  // 926.
  constexpr struct {
    const wchar_t* name;
    const wchar_t* goal;
    float start;
    float length;
    Color color;
  } kRows[] = {{L"IDS_DEMO_SLIDE_ONBOARDING", L"IDS_DEMO_SLIDE_GUIDED_SET_UP", 0, 480, kBlue},
               {L"IDS_DEMO_SLIDE_MOBILE", L"IDS_DEMO_SLIDE_OFFLINE", 220, 640, kGreen},
               {L"IDS_DEMO_SLIDE_REPORTING", L"IDS_DEMO_SLIDE_DASHBOARDS", 520, 560, kAmber},
               {L"IDS_DEMO_SLIDE_PLATFORM", L"IDS_DEMO_SLIDE_API", 840, 460, kInk}};

  // The columns start at 480, 926 and 1372 with gaps of 18, and the last ends at 1800. They are
  // painted before the rows, so that the bars lie on top of them.
  float x = 480;
  for (const wchar_t* month :
       {L"IDS_DEMO_SLIDE_OCT", L"IDS_DEMO_SLIDE_NOV", L"IDS_DEMO_SLIDE_DEC"}) {
    slide.Rect({x, 280, 428, 656}, kPanel, 20);
    slide.Text(text(month), {x + 214, 304}, 30, kMuted, FW_SEMIBOLD, TextAlign::kCenter);
    x += 446;
  }
  float y = 400;
  for (const auto& row : kRows) {
    slide.Text(text(row.name), {120, y + 16}, 36, kInk, FW_SEMIBOLD);
    // A radius of 42 is half the bar's height, which makes its ends fully round.
    slide.Rect({490 + row.start, y, row.length, 84}, row.color, 42);
    slide.Text(text(row.goal), {530 + row.start, y + 21}, 30, kPaper, FW_SEMIBOLD);
    y += 132;
  }
}

// The slides in the order they are shown. FrameAt takes their number from this table and
// LookUpTexts takes the topics and titles, so a new entry needs no change in either.
constexpr struct {
  const wchar_t* topic;
  const wchar_t* title;
  void (*draw)(const Sketch& slide, const SlideTexts& text);
} kSlides[] = {{L"IDS_DEMO_SLIDE_RESULTS_TOPIC", L"IDS_DEMO_SLIDE_RESULTS_TITLE", DrawResults},
               {L"IDS_DEMO_SLIDE_ROADMAP_TOPIC", L"IDS_DEMO_SLIDE_ROADMAP_TITLE", DrawRoadmap}};

// The ids that the drawing functions use themselves. One that is left out here is drawn as empty
// text, because SlideTexts does not load anything when asked.
constexpr const wchar_t* kOtherTexts[] = {L"IDS_DEMO_SLIDE_DECK",
                                          L"IDS_DEMO_SLIDE_CHART",
                                          L"IDS_DEMO_SLIDE_APR",
                                          L"IDS_DEMO_SLIDE_MAY",
                                          L"IDS_DEMO_SLIDE_JUN",
                                          L"IDS_DEMO_SLIDE_JUL",
                                          L"IDS_DEMO_SLIDE_AUG",
                                          L"IDS_DEMO_SLIDE_SEP",
                                          L"IDS_DEMO_SLIDE_GROWTH",
                                          L"IDS_DEMO_SLIDE_SATISFACTION",
                                          L"IDS_DEMO_SLIDE_SET_UP_TIME",
                                          L"IDS_DEMO_SLIDE_FIRST_PROJECT",
                                          L"IDS_DEMO_SLIDE_OCT",
                                          L"IDS_DEMO_SLIDE_NOV",
                                          L"IDS_DEMO_SLIDE_DEC",
                                          L"IDS_DEMO_SLIDE_ONBOARDING",
                                          L"IDS_DEMO_SLIDE_GUIDED_SET_UP",
                                          L"IDS_DEMO_SLIDE_MOBILE",
                                          L"IDS_DEMO_SLIDE_OFFLINE",
                                          L"IDS_DEMO_SLIDE_REPORTING",
                                          L"IDS_DEMO_SLIDE_DASHBOARDS",
                                          L"IDS_DEMO_SLIDE_PLATFORM",
                                          L"IDS_DEMO_SLIDE_API"};

std::unique_ptr<const SlideTexts> LookUpTexts() {
  auto texts = std::make_unique<SlideTexts>();
  const auto look_up = [&](const wchar_t* id) { texts->texts.emplace(id, ZRLoadString(id)); };
  for (const auto& slide : kSlides) {
    look_up(slide.topic);
    look_up(slide.title);
  }
  for (const wchar_t* id : kOtherTexts) look_up(id);
  return texts;
}

}  // namespace

SlidePicture::SlidePicture() : texts_(LookUpTexts()) {}

// Defined here because the unique_ptr needs the complete SlideTexts to delete it, and the header
// only declares that type.
SlidePicture::~SlidePicture() = default;

int64_t SlidePicture::FrameAt(int64_t time_ms) const {
  // Whole periods of 20 seconds, wrapped around the number of slides: with two slides, 45,000 ms
  // is period 2 and shows slide 0 again.
  return time_ms / kSlideMs % std::ssize(kSlides);
}

void SlidePicture::Paint(xvisor::Canvas& canvas, int64_t frame) const {
  // The canvas may still hold another picture, since views of one size share it, so the whole of
  // it is covered first.
  canvas.Clear({0, 0, canvas.width(), canvas.height()}, kPaper);
  // Scaling by the native width lets the sheet's coordinates fit a canvas of any size: one 960
  // wide is drawn at half scale.
  const Sketch slide(canvas, static_cast<float>(native_size().cx));
  slide.Rect({0, 0, 24, 1080}, kBlue);
  const SlideTexts& text = *texts_;
  // `frame` is used as an index without a check, so it has to be a value that FrameAt gives for a
  // time of zero or more.
  slide.Text(text(kSlides[frame].topic), {120, 80}, 26, kBlue, FW_SEMIBOLD);
  slide.Text(text(kSlides[frame].title), {120, 118}, 68, kInk, FW_BOLD);
  kSlides[frame].draw(slide, text);
  slide.Text(text(L"IDS_DEMO_SLIDE_DECK"), {120, 996}, 22, kMuted);
  slide.Text(std::to_wstring(frame + 1), {1800, 996}, 22, kMuted, FW_NORMAL, TextAlign::kRight);
}

}  // namespace demo
