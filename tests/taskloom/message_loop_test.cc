/*
 * Checks when posted tasks run: on a worker thread before it stops, on a UI loop that another
 * thread has filled, and in a loop nested inside a task. The last test calls a task after its
 * owner is gone.
 */
#include "taskloom/message_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "taskloom/scoped_runnable_method_factory.h"
#include "taskloom/thread.h"

namespace TaskLoom {
namespace {

TEST(ThreadTest, RunsItsTasksInOrderBeforeItStops) {
  Thread thread("worker");
  EXPECT_EQ(thread.message_loop(), nullptr);
  ASSERT_TRUE(thread.StartWithOptions({}));

  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    // A task that ran on another thread would add nothing, and the comparison below would fail.
    thread.message_loop()->PostTask([&order, i, id = thread.thread_id()] {
      if (GetCurrentThreadId() == id) order.push_back(i);
    });
  }
  thread.Stop();
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2));
}

TEST(MessageLoopForUITest, TakesMoreTasksFromAnotherThreadThanAMessageQueueHolds) {
  // More than the 10,000 posted messages that a Windows queue holds by default.
  constexpr int kTasks = 12'000;
  MessageLoopForUI loop;
  int runs = 0;
  Thread sender("sender");
  ASSERT_TRUE(sender.StartWithOptions({}));
  sender.message_loop()->PostTask([&] {
    for (int i = 0; i < kTasks; ++i) loop.PostTask([&runs] { ++runs; });
    loop.Quit();
  });
  // The loop has not run yet, so the tasks pile up instead of being drained meanwhile.
  sender.Stop();

  loop.Run();
  EXPECT_EQ(runs, kTasks);
}

TEST(MessageLoopForUITest, GoesOnInsideATasksModalLoop) {
  MessageLoopForUI loop;
  std::string story;
  loop.PostTask([&] {
    story += "enter ";
    // Takes the second task, whose Quit ends this inner loop alone.
    loop.Run();
    story += "leave";
    loop.Quit();
  });
  loop.PostTask([&] {
    story += "inner ";
    loop.Quit();
  });
  loop.Run();
  EXPECT_EQ(story, "enter inner leave");
}

TEST(ScopedRunnableMethodFactoryTest, TasksOfADestroyedOwnerDoNothing) {
  struct Adder {
    void Add(int amount) { *sum += amount; }
    int* sum;
    ScopedRunnableMethodFactory<Adder> factory{this};
  };
  int sum = 0;
  auto adder = std::make_unique<Adder>(&sum);
  const Task task = adder->factory.NewRunnableMethod(&Adder::Add, 5);
  task();
  adder.reset();
  // Had it still run, the sum would be 10.
  task();
  EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace TaskLoom
