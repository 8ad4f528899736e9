#pragma once

#include <windows.h>

#include "basalt/handles.h"

// The client, as the launcher's side sees it. The class is exported, so its layout is fixed.
class __declspec(dllexport) Orvane {
 public:
  Orvane();
  Orvane& operator=(const Orvane& other);
  ~Orvane();

  // Start-up, main loop and teardown. Answers the exit code.
  int Run(int argc, wchar_t** argv);
  // Takes the command line of a later start. Does nothing before and after the main loop.
  void Show(int argc, wchar_t** argv);

 private:
  void SetScheme(int argc, wchar_t** argv);
  void CreateRunningMutex();
  void ReleaseAndCloseRunningMutex();
  void DestroyLoading();
  void DestroyToast();

  // Tells installers that a client is running.
  basalt::UniqueMutex running_mutex_;
};
