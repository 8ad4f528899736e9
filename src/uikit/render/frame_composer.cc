/*
 * Turns what a key shows into drawing steps, for the whole target in window coordinates or for a
 * painted area, both by way of Compose. Elements over the video are listed in overlapped_manager_
 * and their pictures held in overlapped_cache_. A message from an element marks its picture stale,
 * tells the delegate that earlier compositions are outdated and queues a capture on
 * capture_timer_. The capture then tells the delegate again, but only where the new picture looks
 * different.
 */
#include "uikit/render/frame_composer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/render_log.h"

namespace {

using draw_primitive::Bitmap;
using draw_primitive::Fill;
using draw_primitive::Stroke;
using draw_primitive::Transform;
using hv::helper::IsFrameHidden;

constexpr uint32_t kSelectionColor = 0x3940EE;
constexpr float kSelectionWidth = 2;

// Moves the rectangle so that `origin` becomes (0, 0) and keeps its size: with origin (100, 50), a
// left of 120 becomes 20 and a top of 80 becomes 30.
D2D1_RECT_F RelativeTo(POINT origin, const D2D1_RECT_F& rect) {
  const auto x = static_cast<float>(origin.x);
  const auto y = static_cast<float>(origin.y);
  return {rect.left - x, rect.top - y, rect.right - x, rect.bottom - y};
}

// Clockwise on the screen, as Direct2D turns.
D2D1_MATRIX_3X2_F RotationAboutCenter(float degrees, const D2D1_RECT_F& rect) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  const float x = (rect.left + rect.right) / 2;
  const float y = (rect.top + rect.bottom) / 2;
  D2D1_MATRIX_3X2_F matrix = {};
  matrix._11 = cos;
  matrix._12 = sin;
  matrix._21 = -sin;
  matrix._22 = cos;
  // The last row shifts the turned plane so that the center stays in place. For the rectangle (0,
  // 0, 40, 20) at 90 degrees, cos is 0 and sin is 1, the center is (20, 10), and the shift is (30,
  // -10): the center maps to (-10 + 30, 20 - 10), which is (20, 10) again.
  matrix._31 = x - cos * x + sin * y;
  matrix._32 = y - sin * x - cos * y;
  return matrix;
}

}  // namespace

FrameComposer::FrameComposer(uikit::CallbackOwner owner, Delegate& delegate,
                             const RenderConfig& config, RenderDraw& render_draw)
    : owner_(owner),
      delegate_(delegate),
      config_(config),
      overlapped_cache_(render_draw),
      overlapped_manager_(owner, [this](IHVFrame* frame) { OnOverlappedMessage(frame); }) {}

bool FrameComposer::AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity,
                                       float rotate) {
  if (!frame) {
    RENDER_LOG(Error, key) << "can't find overlap info overlapped_frame[" << frame << "] ";
    return false;
  }
  if (config_.traces_timing()) {
    RENDER_LOG(Trace, key) << "is_hidden = " << IsFrameHidden(frame) << " rotate = " << rotate
                           << " overlapped_frame[" << frame << "] ";
  }
  overlapped_manager_.AddOverlappedFrame(key, frame, opacity, rotate);
  // With no video frame there is nothing to lay the element on yet. The capture that goes with
  // rendering the first frame will take its picture.
  if (video_cache_.Has(key)) ScheduleCapture(key);
  return true;
}

void FrameComposer::ClearOverlapped(RenderKey key) {
  RENDER_LOG(Trace, key);
  // Pictures are held by frame and not by key, so the manager's answer decides which of them go.
  for (const auto& frame : overlapped_manager_.Clear(key)) overlapped_cache_.Erase(frame);
}

void FrameComposer::CaptureOverlapped(RenderKey key) {
  for (const OverlappedInfo& info : overlapped_manager_.GetFramesOfKey(key)) {
    // The hidden check comes first, so a hidden element is not printed and its entry is left as it
    // was. Cache answers false for a picture that looks the same, which keeps an unchanged element
    // from causing a redraw.
    if (IsFrameHidden(info.frame) || !overlapped_cache_.Cache(info.frame)) continue;
    // One element can lie over several keys, and its picture is shared, so all those with video
    // are told, not just the key being captured.
    for (const RenderKey under : KeysWithVideoUnder(info.frame)) {
      delegate_.OnOverlappedChanged(under);
    }
  }
}

RenderDraw::WindowPiece FrameComposer::ComposeForWindow(RenderKey key, const RenderTarget& target) {
  RenderDraw::WindowPiece piece = {.key = key, .rect = target.DeviceRect()};
  // The empty origin leaves the steps in window coordinates. Passing the piece makes Compose fill
  // in its overlays and its count of repainted steps too.
  piece.list = Compose(key, target, /*origin=*/{}, piece.rect, Overlapped::kAll, &piece);
  return piece;
}

DrawList FrameComposer::ComposeForPaint(RenderKey key, const RenderTarget& target,
                                        const RECT& area) {
  return Compose(key, target, hv::OriginOf(area), area, Overlapped::kOnlyWithEffect);
}

bool FrameComposer::HasOverlappedWithEffect(RenderKey key) const {
  return std::ranges::any_of(
      overlapped_manager_.GetFramesOfKey(key),
      [](const OverlappedInfo& info) { return info.HasEffect() && !IsFrameHidden(info.frame); });
}

void FrameComposer::ReleaseBitmaps() {
  video_cache_.ReleaseAll();
  // The pictures themselves survive this, and FindBitmap uploads them again when a drawing next
  // asks.
  overlapped_cache_.ReleaseBitmaps();
}

DrawList FrameComposer::Compose(RenderKey key, const RenderTarget& target, POINT origin,
                                const RECT& area, Overlapped overlapped,
                                RenderDraw::WindowPiece* piece) {
  const RECT frame_rect = target.DeviceRect();
  const VideoCache::Entry video = video_cache_.Get(key);
  // Without video not even the background is drawn. Callers take the empty list to mean that there
  // is nothing to show.
  if (!video.bitmap) return {};
  if (config_.traces_geometry()) {
    RENDER_LOG(Trace, key) << "video bitmap size: " << video.size.cx << "x" << video.size.cy
                           << " draw to: frame_in_wnd_rect.left = " << frame_rect.left
                           << " frame_in_wnd_rect.top = " << frame_rect.top
                           << " frame_in_wnd_rect.Width() = " << hv::Width(frame_rect)
                           << " frame_in_wnd_rect.Height() = " << hv::Height(frame_rect) << " ["
                           << video.bitmap.Get() << "]";
  }

  const D2D1_RECT_F rect = RelativeTo(origin, ToRectF(frame_rect));
  DrawList list;
  if (const RenderTarget::Zoom& zoom = target.zoom; zoom.effective) {
    // The fill goes beneath the picture, so that what the zoom's destination leaves uncovered
    // shows the background.
    list.push_back(Fill{rect, ToColorF(target.background)});
    list.push_back(Bitmap{video.bitmap, RelativeTo(origin, zoom.destination), zoom.source});
  } else {
    list.push_back(Bitmap{video.bitmap, rect, ToRectF(hv::MakeRect({}, video.size))});
  }
  // Comes after the video, to lie on top of it, and before the elements, which may cover it.
  if (target.selected) list.push_back(Stroke{rect, ToColorF(kSelectionColor), kSelectionWidth});

  // HV paints the plain elements itself, so a repaint draws the steps up to here, unless an
  // element with an effect lies among them.
  if (piece) piece->repainted_steps = list.size();
  for (const OverlappedInfo& info : overlapped_manager_.GetFramesOfKey(key)) {
    if (IsFrameHidden(info.frame)) continue;
    if (overlapped == Overlapped::kOnlyWithEffect && !info.HasEffect()) continue;
    const RECT place = DeviceRectOf(info.frame);
    // `place` is where the element lies before it is turned. A turned one can reach into the area
    // from outside, so only unturned ones are left out. Both rectangles are still in window
    // coordinates here.
    if (info.rotate == 0 && hv::IsEmpty(hv::Intersect(place, area))) continue;
    // The count stands for an unbroken run of first steps. With video and border it is 2, but once
    // an element with an effect is in the list, a repaint needs a later step as well, and no count
    // can say that.
    if (piece && info.HasEffect()) piece->repainted_steps.reset();
    if (piece) piece->overlays.push_back({overlapped_cache_.FindPicture(info.frame), place});
    // Subtracts the origin, as RelativeTo does for the video: a left of 130 with an origin of 100
    // becomes 30.
    AppendOverlapPrimitives(key, info, hv::Offset(place, POINT{} - origin), list);
  }
  if (piece && !piece->repainted_steps) piece->overlays.clear();
  return list;
}

void FrameComposer::AppendOverlapPrimitives(RenderKey key, const OverlappedInfo& info,
                                            const RECT& rect, DrawList& list) {
  // May upload the picture now, if this is the first drawing to need it since it was taken or
  // since the bitmaps were released.
  const auto bitmap = overlapped_cache_.FindBitmap(info.frame);
  if (!bitmap) return;

  const D2D1_RECT_F destination = ToRectF(rect);
  const D2D1_SIZE_F size = bitmap->GetSize();
  if (info.rotate != 0) list.push_back(Transform{RotationAboutCenter(info.rotate, destination)});
  list.push_back(Bitmap{bitmap, destination, {0, 0, size.width, size.height}, info.opacity});
  // A transform holds until the next one, so without this reset the following elements would be
  // turned as well.
  if (info.rotate != 0) list.push_back(Transform{D2D1::Matrix3x2F::Identity()});

  if (!config_.traces_geometry()) return;
  RENDER_LOG(Trace, key) << info.name << " overlapFramRect.left = " << rect.left
                         << " overlapFramRect.top = " << rect.top
                         << " overlapFramRect.Width() = " << hv::Width(rect)
                         << " overlapFramRect.Height() = " << hv::Height(rect);
}

std::set<RenderKey> FrameComposer::KeysWithVideoUnder(IHVFrame* frame) const {
  std::set<RenderKey> keys = overlapped_manager_.GetKeysOfFrame(frame);
  std::erase_if(keys, [this](RenderKey key) { return !video_cache_.Has(key); });
  return keys;
}

void FrameComposer::OnOverlappedMessage(IHVFrame* frame) {
  // Printing an element paints it. Taking that for a change would mark the picture stale and
  // schedule another capture, over and over.
  if (overlapped_cache_.is_capturing()) return;
  // A hidden element loses its entry. When it is captured again, it gets a new one, which starts
  // out stale.
  IsFrameHidden(frame) ? overlapped_cache_.Erase(frame) : overlapped_cache_.MarkStale(frame);
  for (const RenderKey key : KeysWithVideoUnder(frame)) {
    delegate_.OnOverlappedOutdated(key);
    ScheduleCapture(key);
  }
}

// The message comes from the middle of HV's painting or layout, where nothing can be printed.
void FrameComposer::ScheduleCapture(RenderKey key) {
  // Added before the timer is looked at, so that a run already waiting takes this key along. Being
  // a set, it turns ten messages for one key into a single capture.
  keys_to_capture_.insert(key);
  if (capture_timer_.IsRunning()) return;
  capture_timer_.StartOnce(0, [this] { owner_.Run([this] { RecacheOverlappedFrames(); }); });
}

void FrameComposer::RecacheOverlappedFrames() {
  // The set is emptied before the loop, so keys scheduled during a capture go to the next run and
  // do not alter the set being walked.
  for (const RenderKey key : std::exchange(keys_to_capture_, {})) CaptureOverlapped(key);
}
