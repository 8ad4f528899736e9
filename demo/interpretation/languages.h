#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/variant.h"

namespace demo {

// A language that the interpretation service offers.
struct Language {
  int64_t identifier;
  const char* code;
  const char* text_id;  // Its name.
};

// In the order in which the lists show them.
std::span<const Language> InterpretationLanguages();
// Null when the service has no such language.
const Language* FindLanguage(int64_t identifier);
const Language* FindLanguage(std::string_view code);
// As contract/interpretation.h describes a language.
framework::Variant DescribeLanguage(const Language& language);

}  // namespace demo
