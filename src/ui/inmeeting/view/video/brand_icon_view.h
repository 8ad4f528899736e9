#pragma once

#include "contract/brand_icon.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// Shows and hides "videoBrandMark" of the layout that hosts it.
class BrandIconView : public ViewOf<contract::brand_icon::Contract, WindowTypeAppView> {
 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
};
