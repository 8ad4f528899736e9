/*
 * Turns the steps of a GUI test into queued input, followed by a run of the program until it is
 * idle. Steps that depend on the program's state go through Wait, which keeps asking an obstacle
 * function why the step cannot go on; an empty string means that it can. PointAt uses it to bring
 * the pointer over an element, and WaitForKeyboard to see that keys will arrive. An obstacle that
 * outlasts the patience sets `failed_`, after which waits, presses and releases return at once.
 * The destructor still cleans up, since the functions it calls do not look at `failed_`.
 */
#include "support/gui/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <utility>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "hv/inspect.h"
#include "support/crash_report.h"
#include "support/gui/message_pump.h"
#include "support/gui/screen.h"
#include "support/gui/screenshots.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPatience = 8s;
// The compositor draws some time after the program has, and a spinner never comes to rest.
constexpr auto kSteadyTime = 150ms;
constexpr auto kLongestWaitForSteady = 1500ms;
constexpr int kDragSteps = 4;

// Whether two presses make a double click must not depend on how fast the machine is.
class ScopedDoubleClickTime {
 public:
  // Zero would not do: SetDoubleClickTime takes it for the default of 500 ms. The 5000 of kAlways
  // is the longest time that it accepts.
  static constexpr UINT kNever = 1;
  static constexpr UINT kAlways = 5000;

  explicit ScopedDoubleClickTime(UINT milliseconds) { SetDoubleClickTime(milliseconds); }
  ~ScopedDoubleClickTime() { SetDoubleClickTime(previous_); }

 private:
  // Read before the constructor's body sets the new time, so the destructor puts back what was
  // there.
  const UINT previous_ = GetDoubleClickTime();
};

bool Contains(IHVFrame* ancestor, IHVFrame* frame) {
  while (frame && frame != ancestor) frame = frame->GetParent();
  return frame != nullptr;
}

std::string DescribeWindows() {
  std::string names;
  for (const auto& window : ShownWindows()) names += " " + Describe(window);
  return names.empty() ? " No window is shown." : " Shown windows:" + names;
}

// What keeps a press from reaching the element, other than something over it.
std::string FindStateObstacle(const Target& target, bool must_be_enabled) {
  const ATL::CComPtr<IHVFrame> frame = target.Find();
  const std::string name = target.Describe();
  if (!frame) return name + " is not shown." + DescribeWindows();
  const RECT rect = UnclippedScreenRect(frame);
  if (hv::IsEmpty(rect)) return name + " has no size, or lies outside its parent.";
  if (!IsWindowEnabled(frame->GetHwnd())) return name + " is disabled by a modal window.";
  if (must_be_enabled && !hv::inspect::IsEnabledInTree(frame)) return name + " is disabled.";
  // A press would land where it was, as a notice slides in.
  if (hv::inspect::IsMoving(frame)) return name + " is still moving.";
  return {};
}

std::string FindCover(const Target& target) {
  const ATL::CComPtr<IHVFrame> frame = target.Find();
  const std::string name = target.Describe();
  if (!frame) return name + " is not shown." + DescribeWindows();
  // Only the centre is tested, the point at which PointAt aims. An element with just an edge
  // covered still passes.
  IHVFrame* hit = hv::inspect::FrameAt(hv::CenterOf(UnclippedScreenRect(frame)));
  if (!hit) return name + " is off the screen, or covered by a window of another kind.";
  // An element that lets the pointer through, such as a button's label, stands for its ancestor.
  if (!Contains(frame, hit) && !Contains(hit, frame)) {
    return name + " is covered by " + Describe(hit) + ".";
  }
  return {};
}

std::string FindObstacle(const Target& target, bool must_be_enabled) {
  std::string text = FindStateObstacle(target, must_be_enabled);
  return text.empty() ? FindCover(target) : text;
}

// Both textures must have the same size, as `b` is read for as many pixels as `a` has.
bool HaveSamePixels(const xvisor::Texture& a, const xvisor::Texture& b) {
  const xvisor::Pixel* pixels = a.pixels().data;
  return std::equal(pixels, pixels + a.width() * a.height(), b.pixels().data);
}

}  // namespace

// Buttons go up before the pointer moves away, or the move would drag whatever a failed step still
// held.
Driver::~Driver() {
  ReleaseKeysAndButtons();
  MoveAway();
  EndModalLoops();
}

void Driver::Click(const Target& target, int count) {
  if (!PointAt(target, /*must_be_enabled=*/true)) return;
  for (int i = 0; i < count; ++i) {
    // With a count of 2, the first press runs under a double click time of 1 ms and the second
    // under 5000 ms. Two separate calls of Click stay two single clicks.
    PressButton(MouseButton::kLeft, /*continues_click=*/i > 0);
    MouseUp();
  }
}

void Driver::RightClick(const Target& target) {
  if (!PointAt(target, /*must_be_enabled=*/true)) return;
  MouseDown(MouseButton::kRight);
  MouseUp(MouseButton::kRight);
}

void Driver::Drag(const Target& target, POINT by) {
  if (!PointAt(target, /*must_be_enabled=*/true)) return;
  POINT start = {};
  GetCursorPos(&start);
  const POINT distance = hv::dpi::Scale(by);
  MouseDown();
  for (int i = 1; i <= kDragSteps; ++i) {
    // Multiplying before dividing makes the last step land exactly on the distance: a scaled
    // distance of 10 gives 2, 5, 7 and 10.
    MoveTo(start + POINT{distance.x * i / kDragSteps, distance.y * i / kDragSteps});
  }
  MouseUp();
}

void Driver::Wheel(const Target& target, int notches) {
  if (!PointAt(target, /*must_be_enabled=*/true)) return;
  SendWheel(notches);
  RunUntilIdle();
}

void Driver::Hover(const Target& target) { PointAt(target, /*must_be_enabled=*/false); }

void Driver::MoveTo(POINT point) {
  SendPointerMove(point);
  RunUntilIdle();
}

void Driver::MoveAway() {
  MoveTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

void Driver::ClickAt(POINT point, int count, MouseButton button) {
  MoveTo(point);
  for (int i = 0; i < count; ++i) {
    PressButton(button, /*continues_click=*/i > 0);
    MouseUp(button);
  }
}

void Driver::MouseDown(MouseButton button) { PressButton(button, /*continues_click=*/false); }

void Driver::MouseUp(MouseButton button) {
  // After a failure a held button stays down here, and the destructor lets go of it.
  if (failed_) return;
  SendButton(button, /*down=*/false);
  RunUntilIdle();
}

void Driver::Type(std::wstring_view text, Where where) {
  if (!WaitForKeyboard(where)) return;
  for (const wchar_t character : text) {
    SendCharacter(character);
    // These two move the focus, and what follows must go to its new holder.
    if (character == L'\n' || character == L'\t') RunUntilIdle();
  }
  RunUntilIdle();
}

void Driver::Fill(const Target& target, std::wstring_view text) {
  Click(target);
  Press({VK_CONTROL, 'A'}, target.where());
  // Typing nothing would leave the selected text in place.
  if (text.empty()) Press(VK_BACK, target.where());
  Type(text, target.where());
}

void Driver::Press(std::initializer_list<UINT> keys, Where where) {
  for (const UINT key : keys) KeyDown(key, where);
  // The reverse order keeps a modifier held until its key is up: {VK_CONTROL, 'A'} sends Control
  // down, A down, A up, Control up.
  for (const UINT key : keys | std::views::reverse) KeyUp(key);
}

void Driver::KeyDown(UINT key, Where where) {
  if (!WaitForKeyboard(where)) return;
  SendKey(key, /*down=*/true);
  RunUntilIdle();
}

void Driver::KeyUp(UINT key) {
  if (failed_) return;
  SendKey(key, /*down=*/false);
  RunUntilIdle();
}

std::wstring Driver::TextOf(const Target& target) {
  return hv::inspect::GetText(WaitUntilShown(target));
}

std::string Driver::ObstacleTo(const Target& target) const {
  return FindObstacle(target, /*must_be_enabled=*/true);
}

ATL::CComPtr<IHVFrame> Driver::WaitUntilShown(const Target& target) {
  const bool shown = Wait(
      [&] {
        return IsShown(target) ? "" : target.Describe() + " is not shown." + DescribeWindows();
      },
      target.where());
  return shown ? target.Find() : nullptr;
}

void Driver::WaitUntilGone(const Target& target) {
  Wait([&] { return IsShown(target) ? target.Describe() + " is still shown." : ""; },
       target.where());
}

void Driver::WaitForText(const Target& target, std::wstring_view text) {
  const auto obstacle = [&]() -> std::string {
    const ATL::CComPtr<IHVFrame> frame = target.Find();
    if (!frame) return target.Describe() + " is not shown." + DescribeWindows();
    if (hv::inspect::GetText(frame) == text) return {};
    return Describe(frame) + " does not show \"" + basalt::ToUtf8(text) + "\".";
  };
  Wait(obstacle, target.where());
}

bool Driver::WaitUntil(const std::function<bool()>& condition, Where where) {
  return Wait([&] { return condition() ? "" : "The condition did not come true."; }, where);
}

void Driver::RunUntilIdle() { MessagePump::Get().RunUntilIdle(); }

void Driver::Advance(int milliseconds) {
  // The clock is moved on the program's fiber, so if a modal loop starts in answer, it holds up
  // that fiber and not the test.
  Start([milliseconds] { basalt::AdvanceClock(milliseconds); });
}

void Driver::Start(std::function<void()> function) {
  MessagePump::Get().Start(std::move(function));
}

bool Driver::IsInModalLoop() const { return MessagePump::Get().IsInNestedLoop(); }

xvisor::TexturePtr Driver::Capture(const Target& target) {
  const ATL::CComPtr<IHVFrame> frame = WaitUntilShown(target);
  auto picture = frame ? CaptureWhenSteady(frame->GetScreenRect()) : nullptr;
  // After a failure the caller gets a texture of one pixel instead of null, and can go on to read
  // it.
  return picture ? picture : std::make_shared<xvisor::Texture>(1, 1, std::vector<xvisor::Pixel>(1));
}

void Driver::Shoot(std::string_view name, Where where) {
  if (!Wait([] { return ShownWindows().empty() ? "No window is shown." : ""; }, where)) return;
  if (IsMakingGallery()) {
    // The first wait lets a slide come to its end, which changes the area.
    CaptureWhenSteady(ShownWindowsArea());
    SaveToGallery(name, CaptureWhenSteady(ShownWindowsArea()));
  }
  for (const std::string& fault : FindLayoutFaults()) {
    ADD_FAILURE_AT(where.file_name(), where.line()) << fault;
  }
}

bool Driver::Wait(const std::function<std::string()>& obstacle, const Where& where) {
  const auto deadline = Clock::now() + kPatience;
  while (!failed_) {
    // The program runs first, so that the obstacle is judged after earlier input has had its
    // effect. Each run waits for a timer message, which also keeps this loop from spinning.
    RunUntilIdle();
    const std::string text = obstacle();
    if (text.empty()) return true;
    // The deadline is looked at only after a failed try, so a step gets at least one, however slow
    // the machine. Fail sets `failed_`, which ends the loop.
    if (Clock::now() > deadline) Fail(text, where);
  }
  return false;
}

bool Driver::PointAt(const Target& target, bool must_be_enabled) {
  // The element may move, or another appear over it, in answer to the pointer's arrival.
  const auto obstacle = [&]() -> std::string {
    if (std::string text = FindStateObstacle(target, must_be_enabled); !text.empty()) return text;
    // The point is fixed before the pointer moves. If the element slides away in answer, the last
    // check finds it elsewhere, and Wait tries again with its new centre.
    const POINT point = hv::CenterOf(UnclippedScreenRect(target.Find()));
    // Under Wine the system's stacking follows the pointer: a window that has just come up with
    // the pointer on its clear shadow counts as lying under the one beneath, until the pointer
    // moves. So what seems to cover the element is asked again once the pointer is there.
    const bool seemed_covered = !FindCover(target).empty();
    MoveTo(point);
    if (seemed_covered) {
      if (std::string text = FindCover(target); !text.empty()) return text;
    }
    const ATL::CComPtr<IHVFrame> frame = target.Find();
    const bool arrived = frame && hv::Contains(UnclippedScreenRect(frame), point);
    return arrived ? "" : target.Describe() + " does not stay under the pointer.";
  };
  return Wait(obstacle, target.where());
}

bool Driver::WaitForKeyboard(const Where& where) {
  const auto obstacle = [] {
    // GetActiveWindow knows only this thread's windows, while GetForegroundWindow looks at the
    // whole system. Only when they agree do keys reach the program.
    return GetActiveWindow() && GetActiveWindow() == GetForegroundWindow()
               ? ""
               : "No window of the program is active, so keys would go nowhere.";
  };
  return Wait(obstacle, where);
}

void Driver::PressButton(MouseButton button, bool continues_click) {
  if (failed_) return;
  // Must live past RunUntilIdle: the system judges a press against the double click time when the
  // program takes it from the queue, not when it is sent.
  const ScopedDoubleClickTime time(continues_click ? ScopedDoubleClickTime::kAlways
                                                   : ScopedDoubleClickTime::kNever);
  SendButton(button, /*down=*/true);
  RunUntilIdle();
}

xvisor::TexturePtr Driver::CaptureWhenSteady(const RECT& rect) {
  const auto start = Clock::now();
  auto last_change = start;
  xvisor::TexturePtr picture = CaptureScreen(rect);
  // A picture that last changes 100 ms after the start is returned at about 250 ms. One that never
  // rests is returned as it stands at about 1500 ms, without a failure.
  while (picture && Clock::now() - last_change < kSteadyTime &&
         Clock::now() - start < kLongestWaitForSteady) {
    RunUntilIdle();
    const xvisor::TexturePtr previous = std::exchange(picture, CaptureScreen(rect));
    if (!HaveSamePixels(*previous, *picture)) last_change = Clock::now();
  }
  return picture;
}

void Driver::Fail(const std::string& text, const Where& where) {
  failed_ = true;
  ADD_FAILURE_AT(where.file_name(), where.line()) << text;
}

// A loop that was left running would resume in the next test, among objects that have gone.
void Driver::EndModalLoops() {
  if (!IsInModalLoop()) return;
  // The pump's outermost loop carries on after WM_QUIT, so only a loop nested in it can end by
  // this.
  PostQuitMessage(0);
  RunUntilIdle();
  if (!IsInModalLoop()) return;
  ADD_FAILURE() << "A modal loop is still running at the end of the test, and ignores WM_QUIT.";
  EndFailedProcess();
}

}  // namespace test
