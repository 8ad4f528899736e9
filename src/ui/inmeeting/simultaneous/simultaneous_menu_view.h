#pragma once

#include "uikit/view/app_view.h"

// The menu of interpretation channels at "simButton" of the host frame.
class SimultaneousMenuView : public AppView {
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
