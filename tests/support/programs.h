// Starting other programs from a test.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Wine's own export: where a Windows path lies on the host. Empty where it lies nowhere there.
inline std::string UnixPath(const std::filesystem::path& path) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  const auto to_unix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!to_unix) return {};
  char* unix_path = to_unix(path.c_str());
  if (!unix_path) return {};
  std::string result = unix_path;
  HeapFree(GetProcessHeap(), 0, unix_path);
  return result;
}

// Runs a program of the host, beside Wine, with its arguments, and waits for it: its exit status,
// or -1 when it could not be started.
inline long RunHostProgram(std::vector<std::string> arguments) {
  // Wine's own export, which answers the program's exit status when asked to wait.
  using Spawn = long(CDECL*)(char* const[], int);
  const auto spawn = reinterpret_cast<Spawn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
  if (!spawn || arguments.empty()) return -1;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return spawn(argv.data(), /*wait=*/1);
}

}  // namespace test
