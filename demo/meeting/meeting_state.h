// The plain values that a meeting holds beside its members. Each starts afresh with a meeting.
#pragma once

#include <cstdint>
#include <string>

#include "contract/video_item.h"

namespace demo {

struct ScreenShare {
  bool active() const { return !member_id.empty(); }
  bool operator==(const ScreenShare&) const = default;

  std::string member_id;  // Who shares; empty when nobody does.
  bool paused = false;
  bool with_sound = false;
  uint64_t window = 0;     // The handle of the one window that is shared; 0 for a whole screen.
  std::string monitor_id;  // The device name of the screen that is shared, if a whole one is.
};

struct Recording {
  enum class State { kOff, kRunning, kPaused };

  bool operator==(const Recording&) const = default;

  State state = State::kOff;
  bool in_cloud = false;
};

struct Security {
  bool operator==(const Security&) const = default;

  bool locked = false;
  bool signed_in_only = false;  // Who comes without an account is turned away.
  bool internal_only = false;   // Only the company's own people come in.
  bool waiting_room = false;
  bool watermark = false;
  contract::video_item::WatermarkType watermark_type = contract::video_item::WatermarkType::kTiled;
  bool attendees_may_share = true;
  bool attendees_may_annotate = true;
  bool attendees_may_chat = true;
  bool attendees_may_unmute = true;
  bool attendees_may_record = false;
};

// How the user wants to see the others. A screen that a member shares takes the presenter layout
// whatever is chosen here.
struct Layout {
  enum class Kind { kGrid, kPresenter };
  enum class Strip { kRight, kTop };

  bool operator==(const Layout&) const = default;

  Kind kind = Kind::kGrid;
  Strip strip = Strip::kTop;
  int tiles_per_page = 9;
  std::string stored_id;  // The stored layout that arranges the grid, if any.
  bool hides_members_without_video = false;
  std::string locked_member_id;  // Stays in the presenter layout's big tile.
};

// What the main meeting window has reported of itself.
struct WindowState {
  bool operator==(const WindowState&) const = default;

  bool full_screen = false;
  bool has_secondary = false;  // Set it to open or close the second window.
};

}  // namespace demo
