#pragma once

#include "core/element.h"

namespace hv {

// An animation moves or resizes the element now.
bool IsSliding(const Element* element);

}  // namespace hv
