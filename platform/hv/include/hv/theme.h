#pragma once

#include <string_view>

#include "hv/drawing.h"
#include "hv/export.h"

// What theme.xml names, for code that draws or computes with it.
namespace hv::theme {

// An unknown name is reported and gives black.
HV_EXPORT Color GetColor(std::string_view name);
// A new font object each time. An unknown name is reported and gives the default font.
HV_EXPORT ATL::CComPtr<IHVFont> GetFont(std::string_view name);

}  // namespace hv::theme
