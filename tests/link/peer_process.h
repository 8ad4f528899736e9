#pragma once

#include <windows.h>

#include <string>

#include "basalt/handles.h"
#include "support/programs.h"

// A program from the tests' folder, which runs for as long as this object lives.
class PeerProcess {
 public:
  explicit PeerProcess(std::wstring command_line)
      : process_(test::StartProgram(std::move(command_line), CREATE_NO_WINDOW)) {}

  // For a program that ends by itself.
  bool WaitForExit(DWORD timeout_ms) const {
    return WaitForSingleObject(process_.Get(), timeout_ms) == WAIT_OBJECT_0;
  }

  ~PeerProcess() {
    TerminateProcess(process_.Get(), 0);
    WaitForSingleObject(process_.Get(), INFINITE);
  }

 private:
  basalt::UniqueHandle process_;
};
