#pragma once

#include "hv/window.h"

// Spreads a window over its monitor, and remembers what it takes to bring it back.
class FullScreenState {
 public:
  void Enter(const hv::Ref<IHVWin>& window);
  void Leave(const hv::Ref<IHVWin>& window);

 private:
  hv::Insets saved_border_insets_;
  ATL::CComPtr<IHVDrawing> saved_foreground_;
  WINDOWPLACEMENT normal_placement_ = {.length = sizeof(WINDOWPLACEMENT)};
};
