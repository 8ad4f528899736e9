#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// Owns a view, and disposes it when it is replaced, reset or goes out of scope. A view may be reset
// from inside its own handlers: whoever is calling it keeps the object alive until they return.
template <typename View>
class ViewHolder {
 public:
  ViewHolder() = default;
  ViewHolder(std::nullptr_t) {}
  template <typename Derived>
  ViewHolder(std::shared_ptr<Derived> view) : view_(std::move(view)) {}
  ViewHolder(ViewHolder&& other) noexcept = default;
  ~ViewHolder() { Reset(); }

  // The holder has its new value before the old view hears of its end.
  ViewHolder& operator=(ViewHolder other) noexcept {
    view_.swap(other.view_);
    return *this;
  }

  void Reset() {
    if (const std::shared_ptr<View> view = Release()) view->Dispose();
  }

  // Gives the view up without disposing it.
  std::shared_ptr<View> Release() { return std::exchange(view_, nullptr); }

  explicit operator bool() const { return view_ != nullptr; }
  // False also when the view has lost its frame, as when the user has closed its window.
  bool HasFrame() const { return view_ && view_->root_frame(); }

  View* get() const { return view_.get(); }
  const std::shared_ptr<View>& shared() const { return view_; }
  // A copy, so that the view outlives a call that ends in resetting this holder.
  std::shared_ptr<View> operator->() const { return view_; }

 private:
  std::shared_ptr<View> view_;
};
