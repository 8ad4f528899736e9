#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct Country {
  std::string code;  // Without a plus sign.
  std::string name;  // In the user's language.
};

// The countries whose code starts with `prefix`, the most used first.
std::vector<Country> FindCountries(std::string_view prefix);

}  // namespace demo
