#pragma once

#include <type_traits>

namespace framework {

// The number of a model, property, action, state, channel or event. Interfaces take an Id so that
// callers pass the contract's enumerators as they are, without a cast.
struct Id {
  explicit constexpr Id(int number) : value(number) {}

  template <class Enum>
    requires std::is_enum_v<Enum>
  constexpr Id(Enum enumerator) : value(static_cast<int>(enumerator)) {}

  friend constexpr bool operator==(Id, Id) = default;

  int value;
};

}  // namespace framework
