/*
 * Brings frames to the window in ticks driven by the scheduler, or into HV's canvas when an
 * element is painted. TryRender has the engine draw into the key's surface, caches the result and
 * composes a piece with a ticket; FinishDrawing then groups the pieces by window and presents
 * them, on the worker if there is one. The tickets in pending_draws_ tie the paths together:
 * hiding, clearing, repainting or stopping cancels them, and a piece without a good ticket is not
 * shown. A lost device ends in RecreateTargetsAndRebind, whichever path meets it.
 */
#include "uikit/render/frame_presenter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "hv/window.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/debug_marks.h"
#include "uikit/render/media_engine_link.h"
#include "uikit/render/render_log.h"
#include "xvisor/canvas.h"

namespace {

using hv::helper::IsFrameHidden;
using Readiness = RedrawScheduler::Readiness;
using Weight = RedrawScheduler::Weight;

constexpr auto kDeviceLost = static_cast<HRESULT>(D2DERR_RECREATE_TARGET);

bool IsOnScreen(IHVWin* window) {
  // A minimized window keeps WS_VISIBLE, so the style alone would not tell.
  return (GetWindowLongW(window->GetHwnd(), GWL_STYLE) & WS_VISIBLE) &&
         window->GetWindowState() != hv::WindowState::kMinimized;
}

bool IsLayered(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED; }

}  // namespace

FramePresenter::FramePresenter(uikit::CallbackOwner owner, const RenderConfig& config,
                               RenderDraw& render_draw, RenderTargetManager& targets,
                               RenderStatistics& statistics)
    : owner_(owner),
      config_(config),
      render_draw_(render_draw),
      targets_(targets),
      statistics_(statistics),
      scheduler_(owner, *this, config, statistics),
      composer_(owner, *this, config, render_draw) {}

FramePresenter::~FramePresenter() { Stop(); }

void FramePresenter::Start() {
  if (config_.uses_worker()) worker_ = std::make_unique<framework::Thread>();
}

void FramePresenter::Stop() {
  // The order matters. With the scheduler stopped no new tick begins, and with the tickets
  // cancelled the queued tasks find nothing to draw. Bitmaps are released only once the worker,
  // which draws with them, is gone.
  scheduler_.Stop();
  pending_draws_.CancelAll();
  composed_.clear();
  worker_.reset();
  composer_.ReleaseBitmaps();
  // Makes a recovery that the worker has already posted return without recreating anything.
  ++*device_generation_;
}

ATL::CComPtr<ID2D1BitmapRenderTarget> FramePresenter::UpdateSurface(RenderKey key,
                                                                    const RenderTarget& target,
                                                                    bool engine_has_none) {
  const auto [surface, replaced] =
      render_draw_.GetVideoRenderTarget(key, hv::SizeOf(target.DeviceRect()), target.level);
  // An engine that already has this very surface is not told again, and a null surface is not
  // sent.
  if (surface && (replaced || engine_has_none)) media_engine_link::SendSurface(target, surface);
  return surface;
}

void FramePresenter::OnTargetOnPaint(RenderKey key, const RenderTarget& target,
                                     const hv::Message& paint) {
  // The element may have been moved by an ancestor, of which it hears in no other way.
  RenewPendingDraw(key);
  // Checked only after the renewal above, so a waiting draw is replaced even when this paint
  // itself draws nothing.
  if (IsFrameHidden(target.frame) || !config_.shows_frames()) return;

  const RECT frame_rect = target.DeviceRect();
  // The update rectangle is relative to the element, while the composer wants window coordinates.
  // For an element at (100, 50), the update (10, 10, 60, 40) becomes (110, 60, 160, 90). The
  // canvas below is relative to the element again, hence the unshifted origin there.
  const RECT area = hv::Offset(paint.update_rect, hv::OriginOf(frame_rect));
  const DrawList list = composer_.ComposeForPaint(key, target, area);
  if (list.empty()) return;
  ++statistics_[key].paints;

  // The worker kept what it showed beneath the plain elements; copying that saves waiting for it.
  xvisor::Canvas piece(hv::Width(area), hv::Height(area));
  const RECT bounds = hv::MakeRect({}, piece.size());
  // The kept copy lacks the elements with effects, so it serves only when there are none. If there
  // is no copy to be had, Direct2D draws the steps instead.
  if (composer_.HasOverlappedWithEffect(key) ||
      !render_draw_.CopyPresented(key, frame_rect, area, piece)) {
    // Direct2D ignores the origin and the clip of a device context, so it gets one without either.
    const HRESULT result = render_draw_.DrawCanvasToDC(key, piece.Handle(), bounds, list);
    if (result != S_OK) return RecoverFrom(result);
    piece.RestoreAlpha(bounds);
  }
  paint.canvas->DrawCanvas(piece, hv::OriginOf(paint.update_rect));

  if (!config_.traces_frames()) return;
  RENDER_LOG(Trace, key) << target.name << ": crc_client.Width() = " << hv::Width(frame_rect)
                         << " crc_client.Height() = " << hv::Height(frame_rect);
}

void FramePresenter::RenewPendingDraw(RenderKey key) {
  // Only a key that had a draw waiting is marked, so painting an idle one does not start a redraw.
  if (pending_draws_.Cancel(key)) scheduler_.MarkDirtyKey(key, Weight::kVideo);
}

void FramePresenter::Clear(RenderKey key) {
  // Cancelled first, since a draw still waiting could otherwise present the key again after its
  // traces were forgotten.
  pending_draws_.Cancel(key);
  render_draw_.ForgetPresented(key);
  composer_.video_cache().Erase(key);
  scheduler_.ClearDirtyKey(key);
}

RedrawScheduler::Readiness FramePresenter::PrepareToDraw() {
  IHVWin* const window = render_draw_.window();
  if (!window) {
    ORVANE_LOG(Failure) << "missing target window";
    return Readiness::kUnseen;
  }
  if (!IsOnScreen(window)) {
    // What was composed for a visible window must not turn up later.
    pending_draws_.CancelAll();
    return Readiness::kUnseen;
  }
  // Each window's task counts by itself: after a tick with two windows the count is 2, and the
  // answer stays kBusy until both tasks have finished.
  return presenting_ > 0 ? Readiness::kBusy : Readiness::kReady;
}

bool FramePresenter::TryRender(RenderKey key) {
  const auto target = targets_.Find(key);
  if (!target) {
    ORVANE_LOG(Error) << "an error occurred.";
    return false;
  }
  if (IsFrameHidden(target->frame) || hv::IsEmpty(target->DeviceRect())) {
    if (config_.traces_frames()) {
      RENDER_LOG(Trace, key) << "target_info.root_view_id = " << target->root_view_id << " hidden";
    }
    // A draw composed while the element was visible would otherwise still appear.
    pending_draws_.Cancel(key);
    return false;
  }
  const auto surface = UpdateSurface(key, *target);
  if (!surface) {
    ORVANE_LOG(Error) << "failed to get video render target for key: " << key;
    return false;
  }

  const SIZE size = target->PictureSize();
  const HRESULT result = DrawVideoToBitmap(*surface, *target, size);
  if (config_.traces_frames()) {
    RENDER_LOG(Trace, key) << "target_info.root_view_id = " << target->root_view_id
                           << " hr = " << result;
  }
  if (FAILED(result)) {
    RecoverFrom(result);
    return false;
  }
  // Must come before RenderImmediately, which composes from this cache and not from the surface.
  // Paints use the cached frame too, without asking the engine to draw again.
  composer_.video_cache().CacheToD2DBitmap(key, *surface, size);
  statistics_.CountEngineDraw(key);
  RenderImmediately(key);
  return true;
}

void FramePresenter::OnOverlappedChanged(RenderKey key) {
  // Only marks the key. CaptureOverlapped also calls this from within RenderImmediately, where
  // composing at once would nest one render in another.
  scheduler_.MarkDirtyKey(key, Weight::kOverlappedFrame);
}

HRESULT FramePresenter::DrawVideoToBitmap(ID2D1BitmapRenderTarget& surface,
                                          const RenderTarget& target, SIZE size) {
  const DrawList marks =
      config_.use_debug_frame ? NextDebugMarks(hv::SizeOf(target.DeviceRect())) : DrawList();
  const HRESULT result = render_draw_.DrawOnVideoTarget(surface, size, target.background, [&] {
    // The engine draws first, so that the debug marks lie over the video.
    media_engine_link::Draw(target);
    RunDrawList(marks, surface);
  });
  if (FAILED(result)) {
    ORVANE_LOG(Error) << "root_view_id = " << target.root_view_id << " hr = " << result;
  }
  return result;
}

void FramePresenter::RenderImmediately(RenderKey key) {
  composer_.CaptureOverlapped(key);
  // Looked up only after the capture, because printing elements calls out to other code, which may
  // remove the target.
  const auto target = targets_.Find(key);
  if (!target) return;
  const HWND window = target->frame->GetHwnd();
  // The frame reaches a layered window through OnTargetOnPaint, which this brings about, so no
  // piece is composed and no ticket issued.
  if (IsLayered(window)) return target->frame->Invalidate();

  RenderDraw::WindowPiece piece = composer_.ComposeForWindow(key, *target);
  if (piece.list.empty()) return;
  statistics_.CountComposedFrame(key);
  if (!config_.shows_frames()) return;

  // Keeps one piece for each key, the latest. DrawClaimed finds pieces by key and relies on this.
  std::erase_if(composed_, [key](const Composed& each) { return each.claim.key == key; });
  composed_.push_back({window, {key, pending_draws_.Issue(key)}, std::move(piece)});
}

void FramePresenter::FinishDrawing() {
  std::vector<Composed> composed = std::exchange(composed_, {});
  // One round for each window, keeping the order of drawing within it. Pieces for windows A, B, A
  // give one Present with both of A's and then one with B's.
  while (!composed.empty()) {
    const HWND window = composed.front().window;
    std::vector<PendingDraws::Claim> claims;
    std::vector<RenderDraw::WindowPiece> pieces;
    for (Composed& each : composed) {
      if (each.window != window) continue;
      claims.push_back(each.claim);
      pieces.push_back(std::move(each.piece));
    }
    std::erase_if(composed, [window](const Composed& each) { return each.window == window; });
    Present(window, std::move(claims), std::move(pieces));
  }
}

// The task does not hold the render, which would let the worker be the one to destroy it. It need
// not: Stop ends the worker before anything that the task uses is gone.
void FramePresenter::Present(HWND window, std::vector<PendingDraws::Claim> claims,
                             std::vector<RenderDraw::WindowPiece> pieces) {
  // S_FALSE, for nothing left to draw, passes through RecoverFrom without effect.
  if (!worker_) return RecoverFrom(DrawClaimed(window, claims, pieces));

  // Holds the generation as it was when the task was queued. If two tasks of generation 3 both
  // report a lost device, the first recovery raises it to 4 and the second one returns. The weak
  // pointer is checked first, since `this` may be gone by then.
  const auto recover = [this, current = std::weak_ptr(device_generation_),
                        generation = *device_generation_] {
    if (current.expired() || *device_generation_ != generation) return;
    owner_.Run([this] { RecreateTargetsAndRebind(); });
  };
  // Raised before the task is queued, as the worker may finish it before enqueue returns.
  ++presenting_;
  worker_->enqueue([this, window, recover, claims = std::move(claims), pieces = std::move(pieces)] {
    const HRESULT result = DrawClaimed(window, claims, pieces);
    --presenting_;
    if (result != kDeviceLost) return;
    // Tasks still queued hold bitmaps of the lost device; without tickets they draw nothing. The
    // recovery is posted because it changes composed_ and the composer, which are not the worker's
    // to touch.
    pending_draws_.CancelAll();
    basalt::Post(recover);
  });
}

HRESULT FramePresenter::DrawClaimed(HWND window, const std::vector<PendingDraws::Claim>& claims,
                                    const std::vector<RenderDraw::WindowPiece>& pieces) {
  // A repaint waits for the pieces of its key only while they are copied to the window, not
  // while they are drawn; so the tickets are looked at before drawing and redeemed after it.
  const std::vector<PendingDraws::Claim> good = pending_draws_.StillGood(claims);
  if (good.empty()) return S_FALSE;
  std::vector<RenderDraw::WindowPiece> drawn;
  for (const PendingDraws::Claim& claim : good) {
    // The search cannot fail, since FinishDrawing adds a claim and its piece together.
    drawn.push_back(*std::ranges::find(pieces, claim.key, &RenderDraw::WindowPiece::key));
  }
  const HRESULT result =
      render_draw_.DrawCompatibleToDC(window, drawn, [&](const RenderDraw::Reveal& reveal) {
        // A ticket may be cancelled while the pieces are being drawn. If keys 1 and 2 were good
        // before and 1 has been cancelled since, both are drawn but only 2 is revealed.
        pending_draws_.Redeem(good, [&](const std::vector<PendingDraws::Claim>& redeemed) {
          std::vector<RenderKey> keys;
          for (const PendingDraws::Claim& claim : redeemed) keys.push_back(claim.key);
          reveal(keys);
        });
      });
  // A draw that failed has used up its tickets all the same.
  pending_draws_.Redeem(good, [](const std::vector<PendingDraws::Claim>&) {});
  return result;
}

void FramePresenter::RecoverFrom(HRESULT result) {
  if (result == kDeviceLost) RecreateTargetsAndRebind();
}

void FramePresenter::RecreateTargetsAndRebind() {
  // Raised first, so that later reports of the same loss no longer match.
  ++*device_generation_;
  const auto targets = targets_.Snapshot();
  // No draw with the old device's bitmaps may be under way when the new device appears.
  for (const auto& [key, target] : targets) pending_draws_.Cancel(key);
  composed_.clear();
  composer_.ReleaseBitmaps();
  // On failure the engine is not told of any new surface; the old bitmaps are already released.
  if (!render_draw_.ReCreateRenderTargets()) return;

  for (const auto& [key, target] : targets) {
    // The engine's surface belonged to the old device, so it is sent the new one whether or not it
    // counts as replaced.
    if (target->IsBound()) UpdateSurface(key, *target, /*engine_has_none=*/true);
  }
}
