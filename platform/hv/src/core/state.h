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

// A value that may differ by state, such as a background.
template <typename T>
class Stateful {
 public:
  Stateful() = default;
  explicit Stateful(T normal) { Set(kNormal, std::move(normal)); }

  void Set(States states, T value) {
    Remove(states);
    const auto weaker =
        std::ranges::find_if(values_, [states](const auto& entry) { return entry.first < states; });
    values_.emplace(weaker, states, std::move(value));
  }

  void Remove(States states) {
    std::erase_if(values_, [states](const auto& entry) { return entry.first == states; });
  }

  // The strongest value all of whose states hold; T{} when there is none.
  T Get(States current = kNormal) const {
    for (const auto& [states, value] : values_) {
      if ((states & ~current) == 0) return value;
    }
    return T{};
  }

  bool DependsOnState() const { return !values_.empty() && values_.front().first != kNormal; }

 private:
  std::vector<std::pair<States, T>> values_;  // Strongest first.
};

}  // namespace hv
