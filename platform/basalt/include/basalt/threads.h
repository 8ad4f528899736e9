// The threads that the whole process shares. Safe on any thread.
#pragma once

#include <string_view>

#include "basalt/export.h"
#include "taskloom/message_loop.h"

namespace Util::Misc {

// The loops stay the caller's and must live until OnExitWinMain.
BASALT_EXPORT void SetMainAndLogicMsgLoop(TaskLoom::MessageLoop* main_loop,
                                          TaskLoom::MessageLoop* logic_loop);
BASALT_EXPORT void SetMainAndLogicThreadId(DWORD main_thread_id, DWORD logic_thread_id);

// Whether both loops are known.
BASALT_EXPORT bool IsInitAsyncMsgLoop();
// Null before start-up and after the end.
BASALT_EXPORT TaskLoom::MessageLoop* GetLogicThreadLoop();

BASALT_EXPORT bool IsMainThread();
BASALT_EXPORT bool IsLogicThread();

}  // namespace Util::Misc

// Worker threads by name, each started by its first task.
namespace Util::ThreadSwitcher {

BASALT_EXPORT void PostTask(std::wstring_view name, TaskLoom::Task task);

// Waits for the worker's tasks and ends it. False when there is no worker of that name.
BASALT_EXPORT bool UnregisterSwitcherHandle(std::wstring_view name);

}  // namespace Util::ThreadSwitcher
