#pragma once

#include <optional>
#include <string_view>

#include "framework/variant.h"

namespace demo {

// The reverse of framework::VariantToString. Empty for malformed or absurdly nested text.
std::optional<framework::Variant> ParseJson(std::string_view text);

}  // namespace demo
