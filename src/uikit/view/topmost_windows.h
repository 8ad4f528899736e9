// While the meeting is in full screen it is a topmost window, and whatever is raised meanwhile has
// to become one too in order to be seen.
#pragma once

#include "hv/window.h"

// Raises the frame's window; while the topmost mode is on, it also becomes topmost.
void BringFrameWindowToTop(IHVFrame* frame, bool activate = true);

// Shows the window as it was before the user minimised it, if they did, and raises it with the
// activation: what the user opens again comes before them.
void ShowInFront(IHVWin* window);

// Making a window non-topmost does the same to its owner, so one with a topmost owner stays
// topmost.
void SetOwnedWindowTopmost(IHVWin* window, bool topmost);

// Shows an owned window that does not take the activation, or keeps it, just above its owner and
// beneath the owner's other windows, such as a dialog that is open: what the owner shows of itself
// does not cover what the user has opened over it. It is among the topmost windows while the owner
// is one, and one that its skin makes topmost simply comes to the top.
void ShowAboveOwner(IHVWin* window);

// Windows that are on screen already stay as they are until they are next raised.
void EnableTopmostWindows();
// Returns every window that the mode made topmost to the normal order.
void DisableTopmostWindows();

// Disables the mode and remembers whether it was on. These two do not nest.
void SuspendTopmostWindows();
void ResumeTopmostWindows();
