#pragma once

#include "framework/variant.h"

namespace demo {

// The params of the two pages of contract/select_identity.h. The identity in use, or the one used
// last, is the recommended one.
framework::Variant DescribeIdentities();

}  // namespace demo
