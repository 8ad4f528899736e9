#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contract/interpretation.h"
#include "framework/variant.h"

namespace test {

// A language as the interpretation models give it, whose code is "l" and its identifier.
inline framework::Variant Language(int64_t identifier, std::string_view name) {
  namespace interpretation = contract::interpretation;
  return framework::Variant::Object({{interpretation::kIdentifier, identifier},
                                     {interpretation::kLanguage, "l" + std::to_string(identifier)},
                                     {interpretation::kName, name}});
}

}  // namespace test
