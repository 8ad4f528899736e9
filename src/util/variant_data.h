// Between the view models' Variant and the data containers of Basalt and HV. The two directions are
// not symmetric. Each function is false, and leaves `out` alone, when its arguments are unusable; a
// single value that has no counterpart is logged and left out.
#pragma once

#include <string_view>

#include "basalt/data.h"
#include "framework/variant.h"

namespace hv::helper {

// Adds the booleans (as the integers 0 and 1), integers and strings of `data` to the object `out`.
bool ZRDataToVarint(const IZRData* data, framework::Variant* out);

// Everything but pointers is converted, to any depth. Integers become 64 bits wide.
bool VarintToZRData(const framework::Variant& object, IZRData* out);
bool VarintToZRArray(const framework::Variant& array, IZRArray* out);

}  // namespace hv::helper

// The bytes of a file or a resource; null when it cannot be read.
ATL::CComPtr<IZRBuffer> ReadFileToZRBuffer(std::wstring_view path);
