// The numbers are a drawing's coordinates, on a sheet of 1920 x 1080.
#include "demo/media/picture/slide_picture.h"

#include <string>

#include "demo/media/picture/sketch.h"

namespace demo {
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

void DrawGrowthChart(const Sketch& chart) {
  constexpr struct {
    const wchar_t* month;
    int teams;
  } kBars[] = {{L"Apr", 212}, {L"May", 248}, {L"Jun", 263},
               {L"Jul", 331}, {L"Aug", 389}, {L"Sep", 452}};

  chart.Text(L"Weekly active teams", {0, -620}, 32, kInk, FW_SEMIBOLD);
  for (int level = 0; level <= 500; level += 100) {
    const auto y = static_cast<float>(-level);
    chart.Rect({70, y, 1030, 2}, kRule);
    chart.Text(std::to_wstring(level), {52, y - 17}, 24, kMuted, FW_NORMAL, TextAlign::kRight);
  }
  float x = 170;
  for (const auto& bar : kBars) {
    const auto height = static_cast<float>(bar.teams);
    const bool is_latest = &bar == std::end(kBars) - 1;
    chart.Rect({x - 50, -height, 100, height}, is_latest ? kBlue : kPaleBlue, 8);
    chart.Text(std::to_wstring(bar.teams), {x, -height - 44}, 26, kInk, FW_SEMIBOLD,
               TextAlign::kCenter);
    chart.Text(bar.month, {x, 16}, 26, kMuted, FW_NORMAL, TextAlign::kCenter);
    x += 166;
  }
}

void DrawFigure(const Sketch& card, const wchar_t* figure, const wchar_t* meaning, Color color) {
  card.Rect({0, 0, 500, 200}, kPanel, 20);
  card.Text(figure, {44, 22}, 72, color, FW_BOLD);
  card.Text(meaning, {44, 124}, 28, kMuted);
}

void DrawResults(const Sketch& slide) {
  DrawGrowthChart(slide.At({120, 890}));
  DrawFigure(slide.At({1300, 280}), L"+72%", L"active teams since June", kBlue);
  DrawFigure(slide.At({1300, 508}), L"4.7 / 5", L"customer satisfaction", kGreen);
  DrawFigure(slide.At({1300, 736}), L"3 min", L"from sign-up to first project", kAmber);
}

void DrawRoadmap(const Sketch& slide) {
  constexpr struct {
    const wchar_t* name;
    const wchar_t* goal;
    float start;
    float length;
    Color color;
  } kRows[] = {{L"Onboarding", L"Guided set-up", 0, 480, kBlue},
               {L"Mobile", L"Offline mode", 220, 640, kGreen},
               {L"Reporting", L"Shared dashboards", 520, 560, kAmber},
               {L"Platform", L"Public API", 840, 460, kInk}};

  float x = 480;
  for (const wchar_t* month : {L"October", L"November", L"December"}) {
    slide.Rect({x, 280, 428, 656}, kPanel, 20);
    slide.Text(month, {x + 214, 304}, 30, kMuted, FW_SEMIBOLD, TextAlign::kCenter);
    x += 446;
  }
  float y = 400;
  for (const auto& row : kRows) {
    slide.Text(row.name, {120, y + 16}, 36, kInk, FW_SEMIBOLD);
    slide.Rect({490 + row.start, y, row.length, 84}, row.color, 42);
    slide.Text(row.goal, {530 + row.start, y + 21}, 30, kPaper, FW_SEMIBOLD);
    y += 132;
  }
}

constexpr struct {
  const wchar_t* topic;
  const wchar_t* title;
  void (*draw)(const Sketch& slide);
} kSlides[] = {{L"THIRD QUARTER", L"Adoption grew every month", DrawResults},
               {L"FOURTH QUARTER", L"What we are building next", DrawRoadmap}};

}  // namespace

int64_t SlidePicture::FrameAt(int64_t time_ms) const {
  return time_ms / kSlideMs % std::ssize(kSlides);
}

void SlidePicture::Paint(xvisor::Canvas& canvas, int64_t frame) const {
  canvas.Clear({0, 0, canvas.width(), canvas.height()}, kPaper);
  const Sketch slide(canvas, static_cast<float>(native_size().cx));
  slide.Rect({0, 0, 24, 1080}, kBlue);
  slide.Text(kSlides[frame].topic, {120, 80}, 26, kBlue, FW_SEMIBOLD);
  slide.Text(kSlides[frame].title, {120, 118}, 68, kInk, FW_BOLD);
  kSlides[frame].draw(slide);
  slide.Text(L"Quarterly product review", {120, 996}, 22, kMuted);
  slide.Text(std::to_wstring(frame + 1), {1800, 996}, 22, kMuted, FW_NORMAL, TextAlign::kRight);
}

}  // namespace demo
