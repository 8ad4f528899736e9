#include "ui/controller/page_params.h"

#include "contract/pages.h"
#include "uikit/view/app_base_view.h"

std::string ServingScheme(std::string_view scheme) {
  return std::string(scheme == contract::page::kHome ? contract::page::kMain : scheme);
}

void SetFramesOfView(int64_t view_context, framework::Variant& params) {
  const auto* view = dynamic_cast<AppBaseView*>(framework::ViewIdentity::FromContext(view_context));
  params.Set(contract::param::kFrame, view ? view->root_frame().Get() : nullptr);
  params.Set(contract::param::kParentFrame, view ? view->parent_frame().Get() : nullptr);
}

HeldFrames::HeldFrames(const framework::Variant& params)
    : frame_(params.GetPtr<IHVFrame>(contract::param::kFrame)),
      parent_frame_(params.GetPtr<IHVFrame>(contract::param::kParentFrame)) {}

framework::Variant HeldFrames::WithoutDestroyed(framework::Variant params) const {
  constexpr IHVFrame* kNone = nullptr;
  if (frame_ && frame_->IsDestroyed()) params.Set(contract::param::kFrame, kNone);
  if (parent_frame_ && parent_frame_->IsDestroyed()) {
    params.Set(contract::param::kParentFrame, kNone);
  }
  return params;
}
