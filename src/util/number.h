#pragma once

#include <algorithm>
#include <cmath>

namespace util {

// `value` kept within [low, high]. A value that is not a number, which std::clamp would pass
// through and a cast to an integer would make anything, is `fallback`.
inline double ClampNumber(double value, double low, double high, double fallback) {
  return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace util
