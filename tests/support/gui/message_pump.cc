/*
 * Switches one thread between two fibers, the test's and the program's. RunUntilIdle sets a timer
 * and hands over; the program's fiber dispatches messages until the timer's own comes up, and
 * ReturnToTest hands back. The program's fiber stays where it was, perhaps deep in a modal loop,
 * and goes on from there at the next RunUntilIdle.
 */
#include "support/gui/message_pump.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace test {
namespace {

// Windows delivers a timer message only when nothing else is waiting, which makes it the sign of
// an idle program.
constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kStartMessage = WM_APP;
constexpr SIZE_T kProgramStackSize = 8 * 1024 * 1024;

}  // namespace

MessagePump& MessagePump::Get() {
  static MessagePump pump;
  return pump;
}

MessagePump::MessagePump()
    : window_(L"TestMessagePump",
              [this](UINT message, WPARAM, LPARAM) { return OnMessage(message); }),
      test_fiber_(ConvertThreadToFiber(nullptr)),
      program_fiber_(CreateFiberEx(0, kProgramStackSize, 0, RunProgram, this)) {}

void MessagePump::RunUntilIdle() {
  if (running_) {
    std::fputs("The driver was used from a handler. Use it from the test's own body.\n", stderr);
    std::abort();
  }
  running_ = true;
  SetTimer(window_.handle(), kIdleTimer, USER_TIMER_MINIMUM, nullptr);
  SwitchToFiber(program_fiber_);
  running_ = false;
}

void MessagePump::Start(std::function<void()> function) {
  function_to_start_ = std::move(function);
  window_.Post(kStartMessage);
  RunUntilIdle();
}

void WINAPI MessagePump::RunProgram(void* self) {
  auto& pump = *static_cast<MessagePump*>(self);
  // It outlasts WM_QUIT, since the process has further tests to run.
  for (MSG message;;) {
    GetMessageW(&message, nullptr, 0, 0);
    if (message.hwnd == pump.window_.handle() && message.message == WM_TIMER) {
      // Here the timer's message has reached the outermost loop. A nested loop would dispatch it
      // to OnMessage instead, which is how the two are told apart.
      pump.ReturnToTest(/*nested=*/false);
    } else {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

bool MessagePump::OnMessage(UINT message) {
  if (message == WM_TIMER) {
    ReturnToTest(/*nested=*/true);
  } else if (message == kStartMessage) {
    // Emptied before the call, since the function may run a modal loop, during which another Start
    // fills it again.
    std::exchange(function_to_start_, nullptr)();
  } else {
    return false;
  }
  return true;
}

void MessagePump::ReturnToTest(bool nested) {
  KillTimer(window_.handle(), kIdleTimer);
  nested_ = nested;
  SwitchToFiber(test_fiber_);
}

}  // namespace test
