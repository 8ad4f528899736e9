#pragma once

#include "uikit/view/app_view.h"

// The badge on the home page's avatar. Its frame is built without a parent, for the owner to place.
class RedDotView : public AppView {
 public:
  void ClearRedDot();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
};
