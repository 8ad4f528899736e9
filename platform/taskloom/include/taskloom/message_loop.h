// Queues of tasks, each served by one thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "taskloom/export.h"
#include "taskloom/message_window.h"

namespace TaskLoom {

using Task = std::function<void()>;

// The loop of a thread without windows. Tasks run in the order in which they were posted; those
// that have not run when the loop is destroyed are dropped.
class TASKLOOM_EXPORT MessageLoop {
 public:
  MessageLoop() = default;
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;
  virtual ~MessageLoop() = default;

  // May be called from any thread. The task never runs inside this call.
  void PostTask(Task task);

  // Serves the loop on the calling thread until Quit takes effect.
  virtual void Run();

  // Ends Run after the tasks that were posted before. May be called from any thread.
  virtual void Quit();

  // Runs the oldest waiting task; false when there is none.
  bool RunNextTask();

  void DropWaitingTasks();

 protected:
  // Called, with the queue locked, whenever a task has reached the front of the queue.
  virtual void Wake();

 private:
  Task TakeNextTask();

  std::mutex mutex_;
  std::condition_variable task_posted_;
  std::deque<Task> tasks_;
  bool quitting_ = false;
};

// The loop of the constructing thread, which has windows. Its tasks run wherever that thread
// dispatches messages: in Run, in a hand-written loop, or under a menu or a message box.
class TASKLOOM_EXPORT MessageLoopForUI : public MessageLoop {
 public:
  MessageLoopForUI();

  // Dispatches window messages until WM_QUIT.
  void Run() override;
  void Quit() override;

 private:
  void Wake() override;
  bool OnMessage(UINT message);

  MessageWindow window_;
};

}  // namespace TaskLoom
