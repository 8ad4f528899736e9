#pragma once

#include "contract/interpretation.h"
#include "uikit/view/view_of.h"

// The menu of interpretation channels at "simButton" of the host frame.
class SimultaneousMenuView : public ViewOf<contract::interpretation::MenuContract> {
 public:
  // With the latest rows.
  void PopupAtButton();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void CreateMenuItem(IHVMenu* menu, const Variant& row);
  void OnMenuItemClick(int id);

  Variant rows_;
};
