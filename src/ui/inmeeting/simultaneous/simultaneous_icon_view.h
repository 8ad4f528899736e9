#pragma once

#include "contract/interpretation.h"
#include "uikit/view/view_of.h"

// Dresses "simButton" of the host frame. Its clicks are the toolbar's.
class SimultaneousIconView : public ViewOf<contract::interpretation::IconContract> {
 public:
  bool IsEnabled() const { return enabled_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnSimultaneousIconInfo(const Variant& info);

  hv::Ref<IHVButton> button_;
  bool enabled_ = false;
};
