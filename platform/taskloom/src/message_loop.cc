#include "taskloom/message_loop.h"

#include <utility>

namespace TaskLoom {
namespace {

constexpr wchar_t kWindowClass[] = L"TaskLoomMessageLoop";
constexpr UINT kWakeMessage = WM_USER;

}  // namespace

void MessageLoop::PostTask(Task task) {
  if (!task) return;
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  if (tasks_.size() == 1) Wake();
}

void MessageLoop::Run() {
  while (!std::exchange(quitting_, false)) {
    if (RunNextTask()) continue;
    std::unique_lock lock(mutex_);
    task_posted_.wait(lock, [this] { return !tasks_.empty(); });
  }
}

void MessageLoop::Quit() {
  PostTask([this] { quitting_ = true; });
}

bool MessageLoop::RunNextTask() {
  const Task task = TakeNextTask();
  if (!task) return false;
  task();
  return true;
}

void MessageLoop::DropWaitingTasks() {
  // Destroyed after the lock is released: what a task has captured may post as it goes.
  std::deque<Task> dropped;
  const std::lock_guard lock(mutex_);
  dropped.swap(tasks_);
}

void MessageLoop::Wake() { task_posted_.notify_one(); }

Task MessageLoop::TakeNextTask() {
  const std::lock_guard lock(mutex_);
  if (tasks_.empty()) return nullptr;
  Task task = std::move(tasks_.front());
  tasks_.pop_front();
  // Announced before the task runs, so that the rest are served if it enters a modal loop.
  if (!tasks_.empty()) Wake();
  return task;
}

MessageLoopForUI::MessageLoopForUI()
    : window_(kWindowClass, [this](UINT message, WPARAM, LPARAM) { return OnMessage(message); }) {}

void MessageLoopForUI::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void MessageLoopForUI::Quit() {
  PostTask([] { PostQuitMessage(0); });
}

void MessageLoopForUI::Wake() { window_.Post(kWakeMessage); }

bool MessageLoopForUI::OnMessage(UINT message) {
  if (message != kWakeMessage) return false;
  RunNextTask();
  return true;
}

}  // namespace TaskLoom
