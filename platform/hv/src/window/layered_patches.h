#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "basalt/handles.h"
#include "xvisor/canvas.h"

namespace hv {

// Some systems copy the whole of a layered window each time that it is presented, however little
// has changed, so that a window over a whole screen takes longer than a frame for each stroke of a
// pen. Such a window can show small changes through patches instead: small layered windows just
// above it, which make what it shows look like its new picture until it is presented whole again.
class LayeredPatches {
 public:
  // A window smaller than this presents itself whole for each change.
  static constexpr long kLeastWindowArea = 1280 * 720;

  // `settle` presents the window whole, a moment after its last change.
  explicit LayeredPatches(std::function<void()> settle) : settle_(std::move(settle)) {}

  // Whether patches now show `changed` of `now`, the window's new picture, over what it last
  // presented. Not when they would grow too large, or when `changed` is more see-through than
  // before, which nothing over the window can show.
  bool Show(HWND window, const xvisor::Canvas& now, const RECT& changed);
  // What the patches show, for presenting it before they are hidden.
  RECT Patched() const;
  void Hide();
  // What the window presents from `now`.
  void Presented(const xvisor::Canvas& now, const RECT& rect);
  void Clear();

 private:
  struct Patch {
    basalt::UniqueWindow window;
    RECT rect = {};                          // In the window's pixels; empty while it is hidden.
    std::unique_ptr<xvisor::Canvas> pixels;  // What it shows, while it is shown.
  };

  // The patch to grow for `changed`, and what it then covers; null when none may.
  Patch* Choose(const RECT& changed, long most, RECT& covers);
  // Shows `rect` of the window through the patch, which then covers just that.
  bool Present(Patch& patch, HWND window, const xvisor::Canvas& now, const RECT& rect);
  // Shows `changed`, which the patch covers already, handing the system only that.
  bool Refresh(Patch& patch, const xvisor::Canvas& now, const RECT& changed);
  static void CALLBACK OnSettleTimer(HWND patch, UINT, UINT_PTR, DWORD);

  const std::function<void()> settle_;

  std::unique_ptr<xvisor::Canvas> shown_;  // What the window last presented, whole.
  std::vector<Patch> patches_;
};

// The premultiplied pixels that, laid over `shown`, look as `now` does over anything beneath:
// false when `now` is more see-through than `shown` somewhere.
bool MakePatch(xvisor::ConstPixels now, xvisor::ConstPixels shown, xvisor::Pixels patch);

}  // namespace hv
