#pragma once

#include <windows.h>

#include <string_view>

#include "hv/export.h"

namespace hv::clipboard {

// Puts `text` on the clipboard as Unicode text, as the edits' Copy does, waiting a little while
// another program holds it open. False when it could not: the clipboard then holds what it held.
HV_EXPORT bool PutText(HWND owner, std::wstring_view text);

}  // namespace hv::clipboard
