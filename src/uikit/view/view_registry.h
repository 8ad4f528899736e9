#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "hv/frame.h"
#include "uikit/view/async_deleter.h"

// Owns views whose hosts keep nothing but the root frame.
template <typename View>
class ViewRegistry {
 public:
  void Add(std::shared_ptr<View> view) { views_.push_back(std::move(view)); }

  std::shared_ptr<View> Find(const IHVFrame* root) const {
    const auto found = std::ranges::find(views_, root, &RootOf);
    return root && found != views_.end() ? *found : nullptr;
  }

  // The view is destroyed after the current message. False when there is none.
  bool Remove(const IHVFrame* root) {
    const auto found = std::ranges::find(views_, root, &RootOf);
    if (found == views_.end()) return false;
    std::shared_ptr<View> view = std::move(*found);
    views_.erase(found);
    AsyncDeleter::GetInstance().DeleteLater(std::move(view));
    return true;
  }

  void Clear() {
    for (const std::shared_ptr<View>& view : std::exchange(views_, {})) view->Dispose();
  }

 private:
  static const IHVFrame* RootOf(const std::shared_ptr<View>& view) {
    return view->root_frame().Get();
  }

  std::vector<std::shared_ptr<View>> views_;
};
