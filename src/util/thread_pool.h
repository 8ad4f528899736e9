#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <type_traits>
#include <utility>

#include "taskloom/message_window.h"

// The queue through which any thread hands work to the main thread. Despite its name it has no
// threads of its own: tasks run in order wherever the main thread dispatches messages.
class ThreadPool {
 public:
  // The first call comes from the main thread, during start-up.
  static ThreadPool* GetInstance();

  // Serves the constructing thread.
  ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Never runs the function inside this call. Its result, or its exception, goes to the future.
  // Throws std::runtime_error after Stop.
  template <typename Function, typename... Args>
  auto enqueue(Function&& function, Args&&... args) {
    auto call = std::bind_front(std::forward<Function>(function), std::forward<Args>(args)...);
    using Result = std::invoke_result_t<decltype(call)&>;
    const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(call));
    std::future<Result> result = task->get_future();
    Push([task] { (*task)(); });
    return result;
  }

  // Runs tasks until none is left.
  void Drain();

  // Refuses new tasks and runs none of those that wait.
  void Stop();

 private:
  void Push(std::function<void()> task);
  std::function<void()> Pop();
  bool OnMessage(UINT message);

  std::queue<std::function<void()>> tasks_;
  std::mutex queue_mutex_;
  bool stop_ = false;
  TaskLoom::MessageWindow window_;
};
