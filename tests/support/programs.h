// Starting other programs from a test.
#pragma once

#include <windows.h>

#include <string>

#include "basalt/handles.h"

namespace test {

// The started program's process, or none, with the system's error left for GetLastError.
// Once in some hundred starts, Wine's server answers with an internal error that a second try
// does not meet.
inline basalt::UniqueHandle StartProgram(std::wstring command_line, DWORD flags = 0) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION started{};
    if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                       nullptr, &startup, &started)) {
      const basalt::UniqueHandle thread(started.hThread);
      return basalt::UniqueHandle(started.hProcess);
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR) break;
  }
  return {};
}

}  // namespace test
