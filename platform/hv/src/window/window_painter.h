#pragma once

#include <memory>

#include "core/element.h"
#include "window/dirty_area.h"
#include "window/layered_patches.h"
#include "window/native_window.h"

namespace hv {

// Paints what is invalid of a tree into a back buffer, and puts that on the screen: in answer to
// WM_PAINT for an opaque window, and in Flush for one with per-pixel alpha, which gets none.
class WindowPainter {
 public:
  // How the window mixes with what lies behind it.
  struct Blending {
    bool per_pixel_alpha = false;
    bool solid_to_pointer = false;  // Even on clear pixels.
    bool click_through = false;
    int opacity = 255;

    bool operator==(const Blending&) const = default;
  };

  WindowPainter(Element& root, NativeWindow& native) : root_(root), native_(native) {}

  const Blending& blending() const { return blending_; }
  // Makes the native window layered for just as long as that is needed.
  void SetBlending(const Blending& blending);

  void Invalidate(const RECT& rect);
  void OnPaintMessage();
  // Brings a window with per-pixel alpha up to date now.
  void Flush();
  // Before a hidden window is shown.
  void PrepareToShow();
  // Puts a window that has just been shown or resized on the screen, whatever its kind.
  void PaintNow();
  bool IsClearAt(POINT point) const;
  // A hidden window needs none.
  void DropBuffer();
  // Presents whole what patches show over a large window with per-pixel alpha, and hides them.
  void Settle();

 private:
  using Buffer = std::unique_ptr<xvisor::Canvas>;

  // The buffer is taken out while it is painted on, since a listener may cause a nested paint.
  Buffer TakeBuffer();
  void Render(xvisor::Canvas& canvas, const RECT& rect);
  // An empty `changed` stands for the whole window.
  void PresentLayered(const RECT& changed);

  Element& root_;
  NativeWindow& native_;
  Blending blending_;
  Buffer buffer_;
  DirtyArea dirty_;              // With per-pixel alpha; otherwise the system keeps it.
  HWND presented_to_ = nullptr;  // Since it was last made layered.
  LayeredPatches patches_{[this] { Settle(); }};
};

}  // namespace hv
