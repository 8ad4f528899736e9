#pragma once

#include <memory>
#include <optional>
#include <string>

#include "contract/render_view.h"
#include "uikit/render/video_render.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// A preview in a frame of its owner's skin, which "name" of the params names. The owner attaches
// and binds that frame; this view tells its model which stream is shown and follows its mirroring.
class RenderView : public ViewOf<contract::render_view::Contract> {
 public:
  // In the params: the name of the owner's element in which the preview is drawn.
  static constexpr char kFrameName[] = "name";

  ~RenderView() override;

  void SetRender(std::shared_ptr<VideoRender> render);
  void SetStreamId(const std::string& stream_id);

 private:
  void SubscribeProperties(framework::StatefulViewModel* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  // The frame is only borrowed.
  void DestroyFrame() override {}
  void OnDeactivate() override;

  void OnMirrorChanged(const Variant& mirror);
  void ApplyMirror();

  std::shared_ptr<VideoRender> render_;
  std::optional<bool> mirror_;  // None until the model has told.
};
