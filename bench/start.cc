/*
 * Times starts of the client as a separate process, from its launch until a known pixel of the
 * home page has its colour on the screen. FindHomeLandmark picks that pixel in the benchmark's own
 * client, and the Measure functions later look for it in the windows of the launched ones.
 * TimeStart ends the client that the previous sample left and starts a new one, so the last client
 * stays open afterwards. Two of the figures rewrite the saved state between starts and put the old
 * text back at the end.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "basalt/handles.h"
#include "basalt/strings.h"
#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/core/json/json.h"
#include "hv/window.h"
#include "ui/application/installation.h"
#include "xvisor/texture.h"

namespace bench {
namespace {

constexpr int kStarts = 7;
constexpr int kSavedPreferences = 100'000;

// Taken by value because CreateProcessW may write into the command line it is given.
void Launch(std::wstring program) {
  STARTUPINFOW startup = {.cb = sizeof(startup)};
  PROCESS_INFORMATION started = {};
  CreateProcessW(nullptr, program.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                 nullptr, &startup, &started);
  // These close only our handles; the process runs on.
  const basalt::UniqueHandle process(started.hProcess);
  const basalt::UniqueHandle thread(started.hThread);
}

// Reads the screen and not the window's own surface, so a pixel counts only once it is really
// displayed. A window that covers the point gives its own colour instead.
COLORREF ColorOnScreen(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return GetPixel(basalt::WindowDC(nullptr).Get(), point.x, point.y);
}

// The visible window of that class which shows the landmark, or null.
HWND FindPainted(const wchar_t* window_class, const Landmark& landmark) {
  // Each search resumes behind the window found last, so windows of the class that are hidden or
  // not yet painted are passed over.
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, window_class, nullptr));) {
    if (IsWindowVisible(window) && ColorOnScreen(window, landmark.in_window) == landmark.color) {
      return window;
    }
  }
  return nullptr;
}

double TimeStart(const wchar_t* program, const wchar_t* window_class, const Landmark& landmark) {
  constexpr DWORD kSettleMs = 700;  // The launcher outlives the client a little.
  if (const HWND running = FindPainted(window_class, landmark)) {
    DWORD id = 0;
    GetWindowThreadProcessId(running, &id);
    TerminateProcess(basalt::UniqueHandle(OpenProcess(PROCESS_TERMINATE, FALSE, id)).Get(), 0);
  }
  Sleep(kSettleMs);
  // Ending the old client and settling stay outside the time. The wait would end at once if the
  // old window were still there.
  return TimeMs([&] {
    Launch(program);
    WaitUntil([&] { return FindPainted(window_class, landmark) != nullptr; });
  });
}

// `before` runs ahead of each start, outside its time.
double MedianStart(const Landmark& home, const std::function<void()>& before = [] {}) {
  return MedianOf(kStarts, [&] {
    before();
    return TimeStart(L"zazozadov.exe", hv::kWindowClassName, home);
  });
}

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::ssize(text));
}

framework::Variant ManyPreferences() {
  auto preferences = framework::Variant::Object();
  for (int i = 0; i < kSavedPreferences; ++i) {
    // Even numbers save the text "on" and odd ones the number itself: bench_choice_0 is "on",
    // bench_choice_1 is 1.
    preferences.Set("bench_choice_" + std::to_string(i), i % 2 ? framework::Variant(i) : "on");
  }
  return preferences;
}

// A background as a camera's: a picture of 1280 x 720 of one colour, which is small as a file.
std::vector<uint8_t> SmallBackground() {
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  return xvisor::EncodePng(
      xvisor::Texture(kWidth, kHeight, std::vector<xvisor::Pixel>(kWidth * kHeight, 0xFF2878DC)));
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

}  // namespace

Landmark FindHomeLandmark() {
  constexpr DWORD kSettleMs = 500;
  WaitUntilShown(L"JoinBtnFrame");
  Sleep(kSettleMs);

  Landmark landmark;
  OnMainThread([&] {
    const hv::Ref<IHVFrame> tile = FindShown(L"JoinBtnFrame");
    const RECT rect = tile->GetRectInWindow();
    // In the icon, above its sign.
    landmark.in_window = {hv::CenterOf(rect).x - 12, rect.top + 14};
    // Read with the same function that later looks for it, so that the two colours can be compared
    // exactly.
    landmark.color = ColorOnScreen(tile->GetHwnd(), landmark.in_window);
  });
  return landmark;
}

void MeasureStart(const Landmark& home) {
  const double floor = MedianOf(kStarts, [] {
    // The floor program counts as started when the pixel at 10, 10 of its window is black.
    return TimeStart(L"bench_floor.exe", L"BenchFloor", {{10, 10}, RGB(0, 0, 0)});
  });
  const double start = MedianStart(home);
  Report("start", start, floor);
}

void MeasureStateLoad(const Landmark& home) {
  // As the benchmark's own client left it, signed in, with the preferences of each run.
  const std::filesystem::path file = installation::UserDataDirectory() + L"demo_state.json";
  const std::string left = ReadText(file);
  // Text that does not parse gives an empty object, to which the preferences are then added.
  framework::Variant state = demo::ParseJson(left).value_or(framework::Variant::Object());

  // The floor starts from the same state with no preferences, so the difference is the cost of the
  // 100,000.
  WriteText(file, VariantToString(state.Set("preferences", framework::Variant::Object())));
  const double floor = MedianStart(home);
  WriteText(file, VariantToString(state.Set("preferences", ManyPreferences())));
  const double loaded = MedianStart(home);
  WriteText(file, left);
  Report("state_load", loaded, floor);
}

void MeasureBigBackground(const Landmark& home) {
  // 50 shifted by 20 bits is 52,428,800 bytes.
  constexpr size_t kBigBytes = size_t{50} << 20;
  const std::wstring folder = installation::UserDataDirectory();
  const std::filesystem::path file = folder + L"demo_state.json";
  const std::string left = ReadText(file);
  framework::Variant state = demo::ParseJson(left).value_or(framework::Variant::Object());
  // Written again before each start: a client that cannot use the picture forgets it.
  const auto start_with = [&](const std::filesystem::path& picture) {
    const std::string path = basalt::ToUtf8(picture.wstring());
    const std::string saved = VariantToString(
        state.Set("virtual_backgrounds",
                  framework::Variant::Object(
                      {{"applied", path}, {"own", framework::Variant::Array({path})}})));
    // `saved` is captured by reference, which holds because MedianStart makes all its starts
    // before it returns.
    return MedianStart(home, [&] { WriteText(file, saved); });
  };

  // The same picture, and then one whose file carries 50 MB past its end.
  std::vector<uint8_t> picture = SmallBackground();
  const std::filesystem::path small = folder + L"bench_small_background.png";
  WriteBytes(small, picture);
  picture.resize(kBigBytes);
  const std::filesystem::path big = folder + L"bench_big_background.png";
  WriteBytes(big, picture);
  const double floor = start_with(small);
  const double loaded = start_with(big);
  // The state goes back first, so that it no longer names the two pictures when they are removed.
  WriteText(file, left);
  std::filesystem::remove(small);
  std::filesystem::remove(big);
  Report("start_big_background", loaded, floor);
}

}  // namespace bench
