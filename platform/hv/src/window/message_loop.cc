#include "window/message_loop.h"

#include <windows.h>

#include "hv/dpi.h"

namespace hv {

void RunLoopUntil(const std::function<bool()>& done) {
  const CDPIScaleIgnoreResetHelper logical_units;
  while (!done()) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // Peeking delivers the messages of other threads, which may have been the last thing awaited.
      if (!done())
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      continue;
    }
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace hv
