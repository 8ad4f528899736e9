#pragma once

#include <optional>
#include <string>

#include "basalt/handles.h"
#include "taskloom/message_window.h"

// Whether a mutex of that name existed before. The handle marks it as existing from now on.
bool OpenMarkerMutex(const wchar_t* name, basalt::UniqueHandle& marker);

// Marks this process as the running client, unless there is one already.
class SingleInstanceGuard {
 public:
  SingleInstanceGuard();

  bool already_running() const { return already_running_; }

  // From now on, the command lines of later starts arrive at Orvane::Show.
  void CreateReceiverWindow();
  // Makes way for the client that is about to be started.
  void ReleaseInstanceMutex() { mutex_.Reset(); }

  static void HandOffToRunningInstance(const std::wstring& command_line);

 private:
  basalt::UniqueHandle mutex_;
  bool already_running_;
  std::optional<TaskLoom::MessageWindow> receiver_;
};
