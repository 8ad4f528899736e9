// Small pictures of windows and monitors: still captures, and live ones that the Desktop Window
// Manager draws.
#pragma once

#include <windows.h>

#include <dwmapi.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "basalt/handles.h"

namespace util {

struct ThumnailInfo {
  std::shared_ptr<std::vector<uint8_t>> data;  // A whole BMP file, 24 bits to a pixel.
  int width = 0;
  int height = 0;
};

// Captures `window`, or `screen_area` when that is null, shrunk to the limits unless one of them is
// 0. Neither the result nor its data is null; what has no area gives empty data.
std::shared_ptr<ThumnailInfo> CaptureWindowThumbnail(HWND window, const RECT& screen_area,
                                                     int max_width, int max_height);

// Never enlarges.
SIZE FitSizeKeepAspect(int width, int height, int max_width, int max_height);

// Where the `visible` part of `window` lies when the whole window is shown in `destination`.
RECT CalcVisibleThumbnailRect(const RECT& window, const RECT& visible, const RECT& destination);

void UnregisterThumbnail(HTHUMBNAIL thumbnail);
using UniqueThumbnail = basalt::Unique<HTHUMBNAIL, UnregisterThumbnail>;

// Empty when there is no window manager or it refuses.
UniqueThumbnail RegisterThumbnail(HWND destination, HWND source);
// Zero when it is not known.
SIZE QueryThumbnailSourceSize(HTHUMBNAIL thumbnail);
// The rectangles count only for a visible thumbnail.
void UpdateThumbnailProperties(const RECT& source, const RECT& destination, HTHUMBNAIL thumbnail,
                               bool visible);

}  // namespace util
