#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "basalt/handles.h"

namespace launcher {

// Runs the client as a child process, and runs it again when it ends with the restart code.
class Supervisor {
 public:
  Supervisor() = default;
  Supervisor(const Supervisor&) = delete;
  Supervisor& operator=(const Supervisor&) = delete;
  ~Supervisor();

  // Takes a launcher's command line. Returns the exit code of the last client, once none is left.
  int Run(const std::vector<std::wstring>& launcher_arguments);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void MakeMarker();
  void StartClient(const std::vector<std::wstring>& arguments);
  void OnClientEnded(size_t index);

  basalt::UniqueHandle marker_;
  basalt::UniqueWindow window_;
  // More than one only for a moment: a second client hands its arguments to the first and ends.
  std::vector<basalt::UniqueHandle> clients_;
  int exit_code_ = EXIT_FAILURE;
};

}  // namespace launcher
