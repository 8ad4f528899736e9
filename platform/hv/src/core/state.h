#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace hv {

// What an element's look depends on. A higher bit wins over all lower ones.
enum State : unsigned {
  kNormal = 0,
  kHover = 1 << 0,
  kPressed = 1 << 1,
  kFocused = 1 << 2,
  kChecked = 1 << 3,
  kDisabled = 1 << 4,
};
using States = unsigned;

// A value that may differ by state, such as a background. Most values have no states, and are
// kept without a list of their own.
template <typename T>
class Stateful {
 public:
  Stateful() = default;
  explicit Stateful(T normal) { Set(kNormal, std::move(normal)); }

  void Set(States states, T value) {
    if (states == kNormal) {
      normal_ = std::move(value);
      has_normal_ = true;
      return;
    }
    Remove(states);
    const auto weaker =
        std::ranges::find_if(values_, [states](const auto& entry) { return entry.first < states; });
    values_.emplace(weaker, states, std::move(value));
  }

  void Remove(States states) {
    if (states == kNormal) {
      normal_ = T{};
      has_normal_ = false;
      return;
    }
    std::erase_if(values_, [states](const auto& entry) { return entry.first == states; });
  }

  // The strongest value all of whose states hold; T{} when there is none.
  T Get(States current = kNormal) const {
    for (const auto& [states, value] : values_) {
      if ((states & ~current) == 0) return value;
    }
    return has_normal_ ? normal_ : T{};
  }

  bool DependsOnState() const { return !values_.empty(); }

 private:
  std::vector<std::pair<States, T>> values_;  // Those with states, strongest first.
  T normal_{};
  bool has_normal_ = false;
};

}  // namespace hv
