#pragma once

namespace contract {

// Which of the two meeting windows a view lies in.
enum class WindowType {
  kMain = 0,
  kSecondary = 1,
};

// In the params of a meeting window's views, and in the context that their models are attached
// with.
inline constexpr char kWindowType[] = "window_type";

}  // namespace contract
