#pragma once

#include "core/element.h"

namespace hv {

// Switches the input method on only for an element that takes text, so that it does not swallow
// the keys of buttons and lists. `focused` may be null.
void EnableInputMethodFor(HWND hwnd, Element* focused);

// Moves the composition and its candidates to the element's caret.
void PlaceInputMethod(HWND hwnd, Element* focused);

}  // namespace hv
