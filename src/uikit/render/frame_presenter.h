#pragma once

#include <atomic>
#include <memory>

#include "hv/message.h"
#include "uikit/render/frame_composer.h"
#include "uikit/render/pending_draws.h"
#include "uikit/render/redraw_scheduler.h"
#include "uikit/render/render_draw.h"
#include "uikit/render/render_target_manager.h"
#include "uikit/render/worker_thread.h"

// Takes each frame from the media engine to the screen: on the worker, on the main thread, or as a
// part of HV's painting, which is the only way into a layered window.
class FramePresenter final : RedrawScheduler::Delegate, FrameComposer::Delegate {
 public:
  FramePresenter(uikit::CallbackOwner owner, const RenderConfig& config, RenderDraw& render_draw,
                 RenderTargetManager& targets, RenderStatistics& statistics);
  ~FramePresenter();

  RedrawScheduler& scheduler() { return scheduler_; }
  FrameComposer& composer() { return composer_; }

  // While a window is attached. Nothing is drawn after Stop has returned.
  void Start();
  void Stop();

  // The key's Direct2D target. The media engine is told when it replaces the one that the engine
  // has, or whenever it has none that is of use (after a lost device).
  ATL::CComPtr<ID2D1BitmapRenderTarget> UpdateSurface(RenderKey key, const RenderTarget& target,
                                                      bool engine_has_none = false);

  // Draws the last frame into HV's canvas.
  void OnTargetOnPaint(RenderKey key, const RenderTarget& target, const hv::Message& paint);
  // Replaces a waiting draw, which was composed for how things were, by a new one.
  void RenewPendingDraw(RenderKey key);
  void Clear(RenderKey key);

 private:
  RedrawScheduler::Readiness PrepareToDraw() override;
  bool TryRender(RenderKey key) override;
  void FinishDrawing() override;
  void OnOverlappedOutdated(RenderKey key) override { RenewPendingDraw(key); }
  void OnOverlappedChanged(RenderKey key) override;

  HRESULT DrawVideoToBitmap(ID2D1BitmapRenderTarget& surface, const RenderTarget& target,
                            SIZE size);
  void RenderImmediately(RenderKey key);
  // On the worker when there is one. Only the pieces whose tickets are still good are drawn.
  void Present(HWND window, std::vector<PendingDraws::Claim> claims,
               std::vector<RenderDraw::WindowPiece> pieces);
  HRESULT DrawClaimed(HWND window, const std::vector<PendingDraws::Claim>& claims,
                      const std::vector<RenderDraw::WindowPiece>& pieces);
  void RecoverFrom(HRESULT result);
  void RecreateTargetsAndRebind();

  const uikit::CallbackOwner owner_;
  const RenderConfig& config_;
  RenderDraw& render_draw_;
  RenderTargetManager& targets_;
  RenderStatistics& statistics_;
  RedrawScheduler scheduler_;
  FrameComposer composer_;
  PendingDraws pending_draws_;
  // What this tick has composed, in the order of drawing, with their tickets.
  struct Composed {
    HWND window;
    PendingDraws::Claim claim;
    RenderDraw::WindowPiece piece;
  };
  std::vector<Composed> composed_;
  // Counts the recreations, so that one lost device is answered once however many draws report it.
  // Shared, so that the worker's report can tell whether this object is still there.
  const std::shared_ptr<int> device_generation_ = std::make_shared<int>();
  std::unique_ptr<framework::Thread> worker_;
  // While the worker shows a tick's frames, the next tick would only wait for it, and keep the
  // main thread from its input meanwhile.
  std::atomic<int> presenting_ = 0;
};
