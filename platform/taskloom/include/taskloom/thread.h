#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

#include "taskloom/export.h"
#include "taskloom/message_loop.h"

namespace TaskLoom {

// A named thread that serves a MessageLoop.
class TASKLOOM_EXPORT Thread {
 public:
  struct Options {
    size_t stack_size = 0;  // Zero for the program's default.
    int priority = THREAD_PRIORITY_NORMAL;
  };

  explicit Thread(std::string name);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

  // Does not wait for the thread: tasks can be posted at once. True when it runs.
  bool StartWithOptions(const Options& options);

  // Waits for the tasks that were posted before. Not to be called on the thread itself.
  void Stop();

  // Null and zero while the thread is not running.
  MessageLoop* message_loop() const { return loop_.get(); }
  DWORD thread_id() const { return thread_id_; }

 private:
  static unsigned __stdcall Main(void* self);

  const std::string name_;
  std::unique_ptr<MessageLoop> loop_;
  std::unique_ptr<void, decltype(&CloseHandle)> handle_{nullptr, &CloseHandle};
  DWORD thread_id_ = 0;
};

}  // namespace TaskLoom
