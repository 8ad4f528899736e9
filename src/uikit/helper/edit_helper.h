// What the forms do alike with their edits. All accept null.
#pragma once

#include "hv/edit.h"

namespace hv::helper {

// What a clear button does: the button hides itself, so the caret goes back into the edit.
void ClearAndFocus(const Ref<IHVEdit>& edit);

// Shows or masks the password, and opens or closes the eye on its button.
void TogglePasswordShown(const Ref<IHVEdit>& edit, const Ref<IHVFrame>& eye_button);

// Enter, pressed in an edit.
bool IsEnterKey(const Message& message);

}  // namespace hv::helper
