#pragma once

#include <d2d1.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "contract/media_engine.h"
#include "hv/window.h"
#include "uikit/render/render_key.h"

// Puts the media engine's video on one top-level window. Windows get theirs from a
// VideoRenderHelper. Main thread only; a `bool` result tells of success.
//
//   render->AttachRenderTarget(video_frame, key, ScaleType::kFit, /*background=*/0);
//   render->AddOverlappedFrame(key, name_plate);
//   render->BindD2DView(key, std::to_string(key), stream_id);
//
// Video goes straight onto the window and covers whatever HV has painted there, so every element
// that lies over a target has to be added as an overlapped frame.
class VideoRender {
 public:
  using ScaleType = contract::media_engine::ScaleType;

  // Both are empty while the target is not bound.
  struct ViewIds {
    std::string root_view_id;
    std::string video_view_id;
  };

  static std::shared_ptr<VideoRender> Create();

  virtual ~VideoRender() = default;

  virtual bool AttachWindow(IHVWin* window) = 0;
  // Nothing is drawn after it has returned.
  virtual void DettachWindow() = 0;

  // `background` is 0xRRGGBB. False when the element is a target already. Destroying the element
  // detaches it.
  virtual bool AttachRenderTarget(IHVFrame* frame, RenderKey key, ScaleType mode,
                                  uint32_t background) = 0;
  virtual void DettachRenderTarget(RenderKey key) = 0;

  // While zoom is in effect, the stream lies in the middle of a square of its larger edge, and the
  // part `source` of that square is drawn at `destination`, in device pixels of the window. None of
  // the three redraws; Refresh does.
  virtual bool SetZoomEffectiveness(RenderKey key, bool effective) = 0;
  virtual bool UpdateOriginalStreamSize(RenderKey key, uint32_t edge, uint32_t other_edge) = 0;
  virtual bool UpdateRenderArea(RenderKey key, const D2D_RECT_F& destination,
                                const D2D_RECT_F& source) = 0;

  virtual bool BindD2DView(RenderKey key, const std::string& root_view_id,
                           const std::string& video_view_id) = 0;
  virtual bool ReBindD2DView(RenderKey key, const std::string& video_view_id) = 0;
  // The last frame stays until Clear.
  virtual bool UnbindD2DView(RenderKey key) = 0;
  virtual bool IsTargetBound(RenderKey key) const = 0;
  virtual std::optional<ViewIds> GetTargetInfo(RenderKey key) const = 0;

  virtual bool UpdateSelectionState(RenderKey key, bool selected) = 0;
  virtual bool UpdateRenderMode(RenderKey key, ScaleType mode) = 0;
  virtual bool SetMirrorEffect(RenderKey key, bool mirror) = 0;
  virtual bool UpdateBackgroundColor(RenderKey key, uint32_t color) = 0;

  // Frames are drawn in the order of adding; `rotation` is in degrees. An opaque, upright frame
  // belongs above the target in the skin. Any other belongs below it, or HV would show it too, and
  // without the effect.
  virtual bool AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity = 1,
                                  float rotation = 0) = 0;
  virtual void ClearOverlapped(RenderKey key) = 0;

  virtual std::optional<RenderKey> GetKeyByFrame(IHVFrame* frame) const = 0;
  virtual IHVFrame* GetTargetFrame(RenderKey key) const = 0;

  // Draws the key again soon.
  virtual void Refresh(RenderKey key) = 0;
  // Forgets the key's last frame and every draw that is due. The pixels stay on the window until
  // the caller invalidates them.
  virtual void Clear(RenderKey key) = 0;
};
