#pragma once

#include <d2d1.h>

#include <cstdint>
#include <string>

#include "contract/media_engine.h"
#include "hv/frame.h"
#include "uikit/render/target_size.h"

// One video area, and how its stream is shown.
struct RenderTarget {
  struct Zoom {
    bool effective = false;
    D2D1_RECT_F destination = {};  // In the window.
    D2D1_RECT_F source = {};
    uint32_t stream_edge = kDefaultTargetLevel;  // The larger one.
  };

  bool IsBound() const { return !root_view_id.empty(); }
  // In the window.
  RECT DeviceRect() const;
  // The size at which the media engine draws.
  SIZE PictureSize() const;

  ATL::CComPtr<IHVFrame> frame;
  std::string name;
  contract::media_engine::ScaleType mode = {};
  uint32_t background = 0;
  bool selected = false;
  bool mirror = false;
  std::string root_view_id;
  std::string video_view_id;
  Zoom zoom;
  uint32_t level = kDefaultTargetLevel;
};

// In the window, whatever units the caller speaks.
RECT DeviceRectOf(IHVFrame* frame);
