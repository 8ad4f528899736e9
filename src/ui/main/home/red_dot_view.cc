/*
 * Loads the badge's frame and shows or hides it as the model's kShown value changes; ClearRedDot
 * only sends an action and leaves the hiding to that subscription.
 */
#include "ui/main/home/red_dot_view.h"

#include "contract/avatar_red_dot.h"
#include "util/log.h"

using namespace contract::avatar_red_dot;

void RedDotView::ClearRedDot() { SendDoAction(Action::kClear); }

hv::Ref<IHVFrame> RedDotView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  if (!LoadSkin(L"platformxtml:HomeView.xml|redDot", nullptr)) {
    ORVANE_LOG(Error) << "create red_dot_frame failed!";
  }
  return root_frame();
}

void RedDotView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kShown,
            [this](const Variant& shown) { root_frame()->SetHidden(!shown.AsBool()); });
}
