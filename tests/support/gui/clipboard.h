#pragma once

#include <string>

namespace test {

// The Unicode text on the clipboard; empty when it holds none.
std::wstring ClipboardText();

}  // namespace test
