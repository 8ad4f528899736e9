#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace test {

// The Unicode text on the clipboard: empty when it holds none, and a note when it is busy.
std::wstring ClipboardText();
// As another program does: the bytes in memory of their own, in that format alone. False when the
// clipboard cannot be opened.
bool PutOnClipboard(UINT format, std::span<const uint8_t> bytes);

}  // namespace test
