#pragma once

#include <windows.h>

#include <string>

namespace hv {

// "arrow", "hand", "ibeam" or the path of a cursor file; anything else gives the arrow.
HCURSOR FindCursor(const std::wstring& name);

}  // namespace hv
