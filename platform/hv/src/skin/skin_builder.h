#pragma once

#include <string_view>

#include "core/element.h"

namespace hv {

// Gives `element` the attributes and children of `skin` ("platformxtml:File.xml|Name") and creates
// it under `parent`. A name that it has already is kept.
HRESULT LoadSkinInto(std::wstring_view skin, Element& element, IHVElement* parent);

}  // namespace hv
