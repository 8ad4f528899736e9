#pragma once

#include <cstdint>
#include <functional>

enum class TipsStyle { kNormal = 0, kGuide = 1 };

// As a model sends it, with all bits set.
inline constexpr int64_t kNoAutoHide = -1;

// How AppView::ShowTipsBubble shows a tip.
struct TipsOptions {
  bool up = false;  // The arrow points up, so the bubble lies below its anchor.
  TipsStyle style = TipsStyle::kNormal;
  bool only_in_foreground = false;  // Shows nothing while another program is in front.
  // A tip leaves the activation where it is: a window that shows tips only while it is active would
  // otherwise lose them to its own bubble, and the activation handed back when the bubble goes can
  // miss the window and fall to the desktop. One that the model puts up takes it, so that it goes
  // once the user turns to another window.
  bool activate = false;
  int64_t auto_hide_ms = kNoAutoHide;
  std::function<void()> on_click{};
  std::function<void()> on_close{};
};
