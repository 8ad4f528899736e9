// What this process has on the screen.
#pragma once

#include <string>
#include <vector>

#include "hv/frame.h"
#include "xvisor/texture.h"

namespace test {

using Frames = std::vector<ATL::CComPtr<IHVFrame>>;

// The HV windows that are shown, topmost first.
Frames ShownWindows();

// `root` and its descendants that are not hidden, shallowest first.
Frames ShownSubtree(IHVFrame* root);

// The part of `frame` that its ancestors do not cut off, on the screen.
RECT UnclippedScreenRect(IHVFrame* frame);

// For messages: the names down to the element, and its text.
std::string Describe(IHVFrame* frame);

// Texts that are cut without an ellipsis, and controls that reach beyond their window.
std::vector<std::string> FindLayoutFaults();

// The screen's real pixels.
xvisor::TexturePtr CaptureScreen(const RECT& rect);

// The part of the screen that holds all shown windows, with a margin.
RECT ShownWindowsArea();

}  // namespace test
