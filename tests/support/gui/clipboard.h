#pragma once

#include <string>

namespace test {

// The Unicode text on the clipboard: empty when it holds none, and a note when it is busy.
std::wstring ClipboardText();

}  // namespace test
