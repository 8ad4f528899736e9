#pragma once

#include "contract/ruvion_binding_confirm.h"
#include "ui/account/form_view.h"

// The page that asks before a new Ruvion account is bound. The bar's Back button declines.
class RuvionBindingComfirmView : public FormViewOf<contract::ruvion_binding_confirm::Contract> {
 public:
  explicit RuvionBindingComfirmView(Variant params) : page_params_(std::move(params)) {}

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  const Variant page_params_;
};
