#include "monkey/monkey.h"

#include "basalt/strings.h"
#include "hv/inspect.h"
#include "monkey/bad_values.h"
#include "monkey/demo_events.h"
#include "support/gui/screen.h"

namespace monkey {
namespace {

constexpr UINT kNoDoubleClicks = 1;

}  // namespace

Monkey::Monkey(unsigned seed) : dice_(seed) {
  SetDoubleClickTime(kNoDoubleClicks);
  Restart();
}

Monkey::~Monkey() {
  client_.Quit();
  SetDoubleClickTime(0);
}

void Monkey::Restart(int busy_ms) {
  client_.Restart();
  const ULONGLONG until = GetTickCount64() + busy_ms;
  user_.WaitUntil([until] { return GetTickCount64() >= until; });
}

std::string Monkey::Step() {
  // Some properties rightly end the process, which here only leaves a note.
  if (std::exchange(client_.shell.process_ended, false) || !client_.running()) {
    Restart();
    return "restart";
  }
  if (test::ShownWindows().empty() && dice_.OneIn(2)) {
    client_.HandOff();
    return "second start";
  }

  struct Move {
    int weight;
    const char* name;
    std::string (Monkey::*make)();
  };
  static constexpr Move kMoves[] = {
      {360, "click", &Monkey::Click},
      {25, "double click", &Monkey::DoubleClick},
      {25, "right click", &Monkey::RightClick},
      {60, "hover", &Monkey::PointAtSomething},
      {25, "drag", &Monkey::Drag},
      {30, "wheel", &Monkey::Wheel},
      {70, "key", &Monkey::PressKey},
      {40, "type", &Monkey::Type},
      {15, "resize", &Monkey::Resize},
      {12, "command", &Monkey::Command},
      {120, "wait", &Monkey::Wait},
      {90, "demo", &Monkey::DemoEvent},
      {16, "join", &Monkey::Join},
      {120, "property", &Monkey::BadValue},
  };
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  const Move* move = kMoves;
  for (int thrown = dice_.Below(total); thrown >= move->weight; ++move) thrown -= move->weight;

  const std::string detail = (this->*move->make)();
  user_.RunUntilIdle();
  return move->name + (": " + detail);
}

ATL::CComPtr<IHVFrame> Monkey::PickElement() {
  const test::Frames windows = test::ShownWindows();
  if (windows.empty()) return nullptr;
  test::Frames frames = test::ShownSubtree(dice_.OneIn(2) ? windows.front() : dice_.Pick(windows));
  test::Frames controls = frames;
  std::erase_if(controls, [](IHVFrame* frame) {
    // Windows are closed often enough without these.
    return !hv::inspect::IsControl(frame) || hv::IsEmpty(test::UnclippedScreenRect(frame)) ||
           ATL::QueryAs<IHVSysButtonBar>(frame->GetParent());
  });
  return dice_.Pick(controls.empty() || dice_.OneIn(4) ? frames : controls);
}

std::string Monkey::PointAtSomething() {
  const ATL::CComPtr<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  const RECT rect = test::UnclippedScreenRect(element);
  if (!hv::IsEmpty(rect)) {
    test::SendPointerMove(
        {dice_.Between(rect.left, rect.right - 1), dice_.Between(rect.top, rect.bottom - 1)});
  }
  return test::Describe(element).substr(0, 160);
}

std::string Monkey::RunInProgram(std::string (*action)(Dice&)) {
  // Shared, because the action may stay in a modal loop beyond this call.
  const auto detail = std::make_shared<std::string>("(modal)");
  user_.Start([this, action, detail] { *detail = action(dice_); });
  return *detail;
}

std::string Monkey::Click() {
  const std::string target = PointAtSomething();
  for (const bool down : {true, false}) test::SendButton(test::MouseButton::kLeft, down);
  return target;
}

std::string Monkey::DoubleClick() {
  const std::string target = PointAtSomething();
  POINT pointer = {};
  GetCursorPos(&pointer);
  user_.ClickAt(pointer, /*count=*/2);
  return target;
}

std::string Monkey::RightClick() {
  const std::string target = PointAtSomething();
  for (const bool down : {true, false}) test::SendButton(test::MouseButton::kRight, down);
  return target;
}

std::string Monkey::Drag() {
  const std::string target = PointAtSomething();
  POINT pointer = {};
  GetCursorPos(&pointer);
  user_.MouseDown();
  user_.MoveTo(pointer + POINT{dice_.Between(-150, 150), dice_.Between(-100, 100)});
  test::SendButton(test::MouseButton::kLeft, /*down=*/false);
  return target;
}

std::string Monkey::Wheel() {
  const std::string target = PointAtSomething();
  test::SendWheel(dice_.Between(-20, 20));
  return target;
}

std::string Monkey::PressKey() {
  static constexpr UINT kKeys[] = {
      VK_TAB, VK_TAB,  VK_RETURN, VK_SPACE, VK_ESCAPE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME,
      VK_END, VK_BACK, VK_DELETE, VK_NEXT,  'A',       'C',   'V',     'X',     'Z'};
  static constexpr UINT kModifiers[] = {0, 0, 0, VK_SHIFT, VK_CONTROL};
  const UINT key = dice_.Pick(kKeys);
  const UINT modifier = dice_.Pick(kModifiers);
  // Ctrl+Escape is the system's.
  const bool modified = modifier != 0 && key != VK_ESCAPE;
  if (modified) test::SendKey(modifier, /*down=*/true);
  for (const bool down : {true, false}) test::SendKey(key, down);
  if (modified) test::SendKey(modifier, /*down=*/false);
  return std::to_string(modifier) + "+" + std::to_string(key);
}

std::string Monkey::Type() {
  static constexpr std::wstring_view kTexts[] = {
      L"100200300\n", L"100200301\n", L"2468\n",          L"2025550123\t",   L"Orvane2024\n",
      L"123456",      L"7",           L"ada@example.com", L"会议 😀 \xD83D", L"%s\\\"<&"};
  const std::wstring_view text = dice_.Pick(kTexts);
  for (const wchar_t character : text) test::SendCharacter(character);
  return basalt::ToUtf8(text);
}

std::string Monkey::Resize() {
  const hv::Ref<IHVFrame> element = PickElement();
  const HWND window = element->GetHwnd();
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME)) return "nothing";
  const SIZE size = {dice_.Between(1, 1400), dice_.Between(1, 900)};
  user_.Start([=] { SetWindowPos(window, nullptr, 20, 20, size.cx, size.cy, SWP_NOZORDER); });
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

std::string Monkey::Command() {
  static constexpr WPARAM kCommands[] = {SC_CLOSE, SC_CLOSE, SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE};
  const ATL::CComPtr<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  const WPARAM command = dice_.Pick(kCommands);
  PostMessageW(element->GetHwnd(), WM_SYSCOMMAND, command, 0);
  return std::to_string(command) + " to " + test::Describe(element->GetWindow());
}

std::string Monkey::Wait() {
  const int milliseconds = dice_.OneIn(10) ? 3000 : dice_.Between(10, 400);
  user_.Advance(milliseconds);
  return std::to_string(milliseconds) + " ms";
}

std::string Monkey::DemoEvent() { return RunInProgram(CauseDemoEvent); }
std::string Monkey::Join() { return RunInProgram(JoinAnyMeeting); }
std::string Monkey::BadValue() { return RunInProgram(SendBadValue); }

}  // namespace monkey
