#pragma once

#include <windows.h>

#include <functional>

#include "taskloom/message_window.h"

namespace test {

// Lets the program under test run, and gives control back to the test when it is idle.
//
// The program's messages are dispatched on a fiber of their own. A handler that runs a modal loop
// therefore blocks only that fiber, and the test goes on to work the dialog.
class MessagePump {
 public:
  // There is one, for the main thread.
  static MessagePump& Get();

  // Returns when no input, posted message or painting is waiting.
  void RunUntilIdle();

  // Calls `function` as a handler would be called, and returns when it has ended or is idle in a
  // message loop.
  void Start(std::function<void()> function);

  // Whether the program was in a message loop of its own when it last became idle.
  bool IsInNestedLoop() const { return nested_; }

 private:
  MessagePump();

  static void WINAPI RunProgram(void* self);
  bool OnMessage(UINT message);
  void ReturnToTest(bool nested);

  TaskLoom::MessageWindow window_;
  void* test_fiber_;
  void* program_fiber_;
  std::function<void()> function_to_start_;
  bool running_ = false;
  bool nested_ = false;
};

}  // namespace test
