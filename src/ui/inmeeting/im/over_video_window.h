#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "hv/window.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/element/timer_callback.h"

// Where a window over the meeting's video lies against the video's rectangle. Margins are logical
// pixels.
struct OverVideoPlacement {
  enum class Anchor { kBottomLeft, kTopCenter };
  Anchor anchor = Anchor::kBottomLeft;
  int side_margin = 0;  // From the left edge; kTopCenter ignores it.
  int edge_margin = 0;  // From the bottom edge, or from the top one for kTopCenter.
  // The frames of the video that a kBottomLeft window keeps clear of, such as the tiles' name
  // plates, by their name; and how much of the window, from its bottom, must stay clear of them.
  std::wstring_view clear_of;
  int clear_height = 0;
};

// The window's top left corner in device pixels, for the video's rectangle on the screen and the
// window's size, both in device pixels, at the display's `scale`. A kBottomLeft window rises from
// its place until the part of it that `clear_height` gives lies clear of every rectangle of
// `keep_clear`, and stays in its place when it would have to leave the video for that.
POINT PlaceOverVideo(const RECT& video, SIZE window, const OverVideoPlacement& placement,
                     float scale, const std::vector<RECT>& keep_clear = {});

// How far, in device pixels, a rectangle of `height` at the foot of `column` rises until it lies
// clear of every one of `keep_clear`, `gap` away from the one that it rose above; 0 where it would
// have to leave the column for that.
int LiftClearOf(const RECT& column, int height, const std::vector<RECT>& keep_clear, int gap);

// A see-through window of its own over the meeting window's video, which that window owns. What
// floats there is composed by the system, so the video's tiles draw no layer for it and the
// meeting window repaints nothing when it changes. The window shows only while its content wants
// it and the video is on the screen, and follows the meeting window as it moves, resizes,
// minimises and goes full screen.
class OverVideoWindow {
 public:
  OverVideoWindow() = default;
  OverVideoWindow(const OverVideoWindow&) = delete;
  OverVideoWindow& operator=(const OverVideoWindow&) = delete;

  // Watches `video`, a frame of the meeting window, and places `window` over it. `window` is
  // owned by the meeting window, as a skin that names a frame of it as parent makes it.
  void Attach(IHVWin* window, IHVFrame* video, const OverVideoPlacement& placement);
  void Detach();

  // Whether the content has anything to show.
  void SetWanted(bool wanted);
  bool wanted() const { return wanted_; }

  // Places and shows or hides the window as the video stands now.
  void Update();

  // In device pixels, those of the frames to keep clear of that show.
  std::vector<RECT> FramesToKeepClearOf();

 private:
  bool IsVideoOnScreen();
  void Place();
  // Where the frames that it keeps clear of have moved, while it shows.
  void PlaceAgain();
  void ShowInBand();
  void KeepInBand();

  hv::Ref<IHVWin> window_;
  hv::Ref<IHVFrame> video_;
  hv::Ref<IHVWin> meeting_;
  OverVideoPlacement placement_;
  bool wanted_ = false;
  CHVMessageListenerHelper<OverVideoWindow> messages_{this};
  CZRAsyncCallbackPtr<OverVideoWindow> keep_in_band_{this, &OverVideoWindow::KeepInBand};
  CZRAsyncCallbackPtr<OverVideoWindow> place_again_{this, &OverVideoWindow::PlaceAgain};
};
