#pragma once

#include "basalt/diagnostics.h"
#include "framework/channel.h"
#include "uikit/render/frame_presenter.h"
#include "uikit/render/video_render.h"

// Keeps the targets and their bindings; the FramePresenter draws them.
class VideoRenderImpl final : public VideoRender,
                              public std::enable_shared_from_this<VideoRenderImpl> {
 public:
  VideoRenderImpl(const RenderConfig& config, RenderDraw::EndDrawFunction end_draw);
  ~VideoRenderImpl() override;

  bool AttachWindow(IHVWin* window) override;
  void DettachWindow() override;
  bool AttachRenderTarget(IHVFrame* frame, RenderKey key, ScaleType mode,
                          uint32_t background) override;
  void DettachRenderTarget(RenderKey key) override;

  bool SetZoomEffectiveness(RenderKey key, bool effective) override;
  bool UpdateOriginalStreamSize(RenderKey key, uint32_t edge, uint32_t other_edge) override;
  bool UpdateRenderArea(RenderKey key, const D2D_RECT_F& destination,
                        const D2D_RECT_F& source) override;

  bool BindD2DView(RenderKey key, const std::string& root_view_id,
                   const std::string& video_view_id) override;
  bool ReBindD2DView(RenderKey key, const std::string& video_view_id) override;
  bool UnbindD2DView(RenderKey key) override;
  bool IsTargetBound(RenderKey key) const override;
  std::optional<ViewIds> GetTargetInfo(RenderKey key) const override;

  bool UpdateSelectionState(RenderKey key, bool selected) override;
  bool UpdateRenderMode(RenderKey key, ScaleType mode) override;
  bool SetMirrorEffect(RenderKey key, bool mirror) override;
  bool UpdateBackgroundColor(RenderKey key, uint32_t color) override;

  bool AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity, float rotation) override;
  void ClearOverlapped(RenderKey key) override;

  std::optional<RenderKey> GetKeyByFrame(IHVFrame* frame) const override;
  IHVFrame* GetTargetFrame(RenderKey key) const override;

  void Refresh(RenderKey key) override;
  void Clear(RenderKey key) override;

 private:
  using Weight = RedrawScheduler::Weight;

  // Logs a missing one.
  RenderTargetManager::TargetPtr RequireTarget(RenderKey key) const;
  void MarkUpdated(RenderKey key, Weight weight);

  void OnEventVideoRenderRedraw(const framework::Variant& event);
  void OnTargetMessage(RenderKey key, hv::Message& message);
  void OnTargetDestroy(IHVElement* frame);

  basalt::LiveObject live_{"video render"};
  const RenderConfig config_;
  RenderStatistics statistics_;
  RenderDraw render_draw_;
  RenderTargetManager target_manager_;
  FramePresenter presenter_;
  framework::ChannelSubscriptions subscriptions_;
};
