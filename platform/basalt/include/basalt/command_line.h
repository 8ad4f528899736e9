// Command lines, and how one process hands its own to another.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "basalt/export.h"

namespace basalt {

// The program's name is the first element. Nothing for an empty line.
BASALT_EXPORT std::vector<std::wstring> SplitCommandLine(const std::wstring& line);

// `argument` as it must stand in a command line to come out of SplitCommandLine unchanged. Quotes
// are added only where they are needed.
//
// This and ProgramPath are inline, because they need kernel32 alone: the launcher starts the client
// with them before it loads this library.
inline std::wstring QuoteArgument(std::wstring_view argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) {
    return std::wstring(argument);
  }
  // Backslashes are special only in front of a quote, the closing one included.
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = c == L'\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

// The file of this process's program.
inline std::wstring ProgramPath() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path;
}

// Sends `line` as WM_COPYDATA, lets the receiver take the foreground, and waits up to two seconds.
BASALT_EXPORT void HandOffCommandLine(HWND receiver, const std::wstring& line);

// The arguments in the `lparam` of a WM_COPYDATA, which any program on the desktop may have sent.
BASALT_EXPORT std::vector<std::wstring> ReadHandedOffCommandLine(LPARAM lparam);

}  // namespace basalt
