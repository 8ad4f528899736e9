#pragma once

#include <set>

#include "basalt/timer.h"
#include "uikit/render/overlapped_cache.h"
#include "uikit/render/overlapped_manager.h"
#include "uikit/render/render_cache.h"
#include "uikit/render/render_target.h"

// Knows what each key shows, and turns that into drawing steps: the background, the last video
// frame, the selection border and the elements over them.
class FrameComposer {
 public:
  class Delegate {
   public:
    // An element over the key's video may have changed, so what was composed before is outdated.
    virtual void OnOverlappedOutdated(RenderKey key) = 0;
    // It has, and its new picture is ready.
    virtual void OnOverlappedChanged(RenderKey key) = 0;

   protected:
    ~Delegate() = default;
  };

  FrameComposer(uikit::CallbackOwner owner, Delegate& delegate, const RenderConfig& config,
                RenderDraw& render_draw);

  VideoCache& video_cache() { return video_cache_; }
  size_t overlapped_key_count() const { return overlapped_manager_.size(); }

  bool AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity, float rotate);
  void ClearOverlapped(RenderKey key);
  // Brings the pictures of the key's elements up to date. Not while HV is painting.
  void CaptureOverlapped(RenderKey key);

  // Everything, in the window's coordinates. The list is empty while the key has no video frame.
  RenderDraw::WindowPiece ComposeForWindow(RenderKey key, const RenderTarget& target);
  // Without the elements that HV paints itself. `area` is in the window; the steps start there.
  DrawList ComposeForPaint(RenderKey key, const RenderTarget& target, const RECT& area);

  // Whether a repaint would draw more than the video and its border.
  bool HasOverlappedWithEffect(RenderKey key) const;

  // Drops all that belongs to the Direct2D device.
  void ReleaseBitmaps();

 private:
  enum class Overlapped { kAll, kOnlyWithEffect };

  // Tells `piece`, where given, which steps a repaint would draw.
  DrawList Compose(RenderKey key, const RenderTarget& target, POINT origin, const RECT& area,
                   Overlapped overlapped, RenderDraw::WindowPiece* piece = nullptr);
  void AppendOverlapPrimitives(RenderKey key, const OverlappedInfo& info, const RECT& rect,
                               DrawList& list);
  std::set<RenderKey> KeysWithVideoUnder(IHVFrame* frame) const;
  void OnOverlappedMessage(IHVFrame* frame);
  void ScheduleCapture(RenderKey key);
  void RecacheOverlappedFrames();

  const uikit::CallbackOwner owner_;
  Delegate& delegate_;
  const RenderConfig& config_;
  VideoCache video_cache_;
  OverlappedCache overlapped_cache_;
  OverlappedManager overlapped_manager_;
  std::set<RenderKey> keys_to_capture_;
  basalt::Timer capture_timer_;
};
