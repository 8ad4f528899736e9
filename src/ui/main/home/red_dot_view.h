#pragma once

#include "contract/avatar_red_dot.h"
#include "uikit/view/view_of.h"

// The badge on the home page's avatar. Its frame is built without a parent, for the owner to place.
class RedDotView : public ViewOf<contract::avatar_red_dot::Contract> {
 public:
  void ClearRedDot();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
};
