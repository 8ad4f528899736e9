// Holds one of the process's named workers (Util::ThreadSwitcher), so that a test can see what the
// window's thread does before the worker's answer comes.
#pragma once

#include <windows.h>

#include "basalt/handles.h"
#include "basalt/threads.h"

namespace test {

class HeldWorker {
 public:
  explicit HeldWorker(const wchar_t* name) {
    Util::ThreadSwitcher::PostTask(name, [go = go_.Get()] { WaitForSingleObject(go, INFINITE); });
  }
  HeldWorker(const HeldWorker&) = delete;
  HeldWorker& operator=(const HeldWorker&) = delete;
  // However the test ends.
  ~HeldWorker() { Release(); }

  void Release() { SetEvent(go_.Get()); }

 private:
  const basalt::UniqueHandle go_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

}  // namespace test
