#pragma once

#include "hv/window.h"

// Shows one of the status bar's own windows and gives it the keyboard. Its body hangs from the
// bottom of `anchor`, and begins `reach` logical pixels left of the anchor's right edge. Without an
// anchor on the screen it opens at the pointer.
void ShowDropDown(IHVWin* window, IHVFrame* anchor, int reach);
