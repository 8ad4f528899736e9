#include "uikit/render/render_view.h"

#include <utility>

#include "contract/render_view.h"

using namespace contract::render_view;

// The base's destructor would destroy the frame, which belongs to the owner.
RenderView::~RenderView() { AdoptFrame(nullptr); }

// The model tells of the mirroring when it attaches, which is before its owner has the render.
void RenderView::SetRender(std::shared_ptr<VideoRender> render) {
  render_ = std::move(render);
  ApplyMirror();
}

void RenderView::SetStreamId(const std::string& stream_id) {
  SendAction(Action::kSetStream, Variant::Object({{kStreamId, stream_id}}));
}

void RenderView::SubscribeProperties(framework::StatefulViewModel* model) {
  Subscribe(model, Property::kMirror, &RenderView::OnMirrorChanged);
}

hv::Ref<IHVFrame> RenderView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  return FindChild<IHVFrame>(parent_frame(), params.GetWStr(kFrameName));
}

void RenderView::OnDeactivate() { render_.reset(); }

void RenderView::OnMirrorChanged(const Variant& mirror) {
  mirror_ = mirror.AsBool();
  ApplyMirror();
}

void RenderView::ApplyMirror() {
  if (!render_ || !mirror_) return;
  if (const auto key = render_->GetKeyByFrame(root_frame())) {
    render_->SetMirrorEffect(*key, *mirror_);
  }
}
