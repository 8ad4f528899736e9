#pragma once

#include "contract/toolbar_menus.h"
#include "uikit/view/app_view.h"

// The security menu at "safetyButton" of the host frame, or at "safetyButtonTop" of the top bar
// when the params' "menu_type" says so. What it offers is up to the model.
class SafetyMenuView : public AppView {
 public:
  void SetHostFrame(IHVFrame* top) { top_frame_ = top; }

  // With the latest rows.
  void Popup();

 private:
  using MenuType = contract::toolbar_menu::MenuType;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  IHVWin* GetTopFrameWindow() override;

  hv::Ref<IHVMenu> CreateMenu(IHVFrame* bar);
  void CreateMenuItem(IHVMenu* menu, const Variant& row);

  MenuType menu_type_ = MenuType::kBottom;
  hv::Ref<IHVFrame> top_frame_;
  Variant rows_;
};
