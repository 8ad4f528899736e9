#pragma once

#include <string>
#include <vector>

#include "hv/window.h"

// What a tool needs to see the screen as a user does. A null frame gives false or nothing.
namespace hv::inspect {

// Every window that has a handle, hidden ones too, from the top of the screen's stack downwards.
HV_EXPORT std::vector<ATL::CComPtr<IHVWin>> GetWindows();
// The frame that a press at that point would hit; null outside HV's windows.
HV_EXPORT IHVFrame* FrameAt(POINT screen_point);

// Neither it, nor an ancestor, nor its native window is disabled.
HV_EXPORT bool IsEnabledInTree(IHVFrame* frame);
// An animation moves it or one of its ancestors, so that it will not stay under the pointer.
HV_EXPORT bool IsMoving(IHVFrame* frame);
// It takes clicks or the focus.
HV_EXPORT bool IsControl(IHVFrame* frame);
// Its own text, whatever its kind; a window's title.
HV_EXPORT std::wstring GetText(IHVFrame* frame);
// Its text does not fit, and no ellipsis says so.
HV_EXPORT bool HasClippedText(IHVFrame* frame);

}  // namespace hv::inspect
