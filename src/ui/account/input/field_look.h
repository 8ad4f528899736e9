// How the underlined fields of the account pages show the focus.
#pragma once

#include "hv/edit.h"

void PaintUnderline(IHVFrame* line, bool focused);

// For a change of the edit's text or focus. Leaving the edit hides the button, unless the pointer
// is on it: a click on it is then under way.
void UpdateClearButton(const hv::Ref<IHVControl>& button, const hv::Ref<IHVEdit>& edit,
                       bool focus_lost = false);
