#pragma once

#include <optional>
#include <string_view>

#include "framework/variant.h"

struct IHVFrame;

namespace home {

struct PageToShow {
  std::string_view scheme;
  framework::Variant params;
};

// The page that a value of contract::home::Property::kOpenPage asks for, if it is one that a row
// can lead to. `one_occurrence` makes the schedule page change one date of a recurring meeting.
std::optional<PageToShow> ResolveRowPage(const framework::Variant& request, IHVFrame* home_frame,
                                         bool one_occurrence);

}  // namespace home
