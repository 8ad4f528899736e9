#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace hv {

// A list that keeps its first `kInline` items without an allocation, for the short lists that
// every layout pass and every message makes anew.
template <typename T, size_t kInline>
class InlineList {
 public:
  void push_back(T item) {
    if (size_ < kInline) {
      inline_[size_++] = std::move(item);
      return;
    }
    if (more_.empty()) more_.assign(inline_.begin(), inline_.end());
    more_.push_back(std::move(item));
  }

  std::span<const T> items() const {
    return more_.empty() ? std::span<const T>(inline_.data(), size_) : std::span<const T>(more_);
  }

 private:
  std::array<T, kInline> inline_;
  size_t size_ = 0;
  std::vector<T> more_;
};

}  // namespace hv
