#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace hv::clipboard {

bool HasText();
// Empty when there is no text, or when another program keeps the clipboard open.
std::wstring ReadText(HWND owner);
bool WriteText(HWND owner, std::wstring_view text);

}  // namespace hv::clipboard
