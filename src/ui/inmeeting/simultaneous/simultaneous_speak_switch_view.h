#pragma once

#include "contract/interpretation.h"
#include "uikit/view/view_of.h"

// The switch with which an interpreter chooses the language of their pair that they speak.
class SimultaneousSpeakSwitchView : public ViewOf<contract::interpretation::SwitchContract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnSimultaneousSpeakSwitchInfo(const Variant& info);
  void OnClick();

  void Select(bool left);
  void FitLabels(IHVStatic* left, IHVStatic* right);
  void UpdateLabelColors();
};
