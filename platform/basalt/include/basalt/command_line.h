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
BASALT_EXPORT std::wstring QuoteArgument(std::wstring_view argument);

// Sends `line` as WM_COPYDATA, lets the receiver take the foreground, and waits up to two seconds.
BASALT_EXPORT void HandOffCommandLine(HWND receiver, const std::wstring& line);

// The arguments in the `lparam` of a WM_COPYDATA, which any program on the desktop may have sent.
BASALT_EXPORT std::vector<std::wstring> ReadHandedOffCommandLine(LPARAM lparam);

}  // namespace basalt
