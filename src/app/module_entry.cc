// The two functions through which the launcher enters the module (contract/launcher.h).

#include <windows.h>

#include "app/interface.h"
#include "app/launch_arguments.h"
#include "app/relaunch.h"
#include "app/single_instance_guard.h"
#include "uikit/helper/hv_helper_func.h"

// The client's exit code, or E_FAIL when this process left the running to another.
extern "C" __declspec(dllexport) int OrvaneRun(int argc, wchar_t** argv) {
  SingleInstanceGuard guard;
  if (guard.already_running()) {
    guard.HandOffToRunningInstance(GetCommandLineW());
    return E_FAIL;
  }

  const std::vector<std::wstring> arguments = CopyArguments(argc, argv);
  if (!IsStartedByLauncher(arguments)) {
    guard.ReleaseInstanceMutex();
    if (!RelaunchThroughLauncher(arguments)) ShowRelaunchErrorDialog();
    return E_FAIL;
  }

  guard.CreateReceiverWindow();
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  return Orvane().Run(argc, argv);
}

extern "C" __declspec(dllexport) int OrvaneStop() {
  hv::helper::UnregisterSwitcherHandle(L"IMAGELOAD_THREADSWITCHER_KEY");
  return 0;
}
