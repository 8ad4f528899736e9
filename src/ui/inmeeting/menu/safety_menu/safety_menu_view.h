#pragma once

#include "contract/safety_menu.h"
#include "contract/toolbar_menus.h"
#include "uikit/view/view_of.h"

// The security menu at "safetyButton" of the host frame, or at "safetyButtonTop" of the top bar
// when the params' "menu_type" says so. What it offers is up to the model.
class SafetyMenuView : public ViewOf<contract::safety_menu::Contract> {
 public:
  // `top` is the top bar, for a menu that opens there.
  explicit SafetyMenuView(IHVFrame* top) : top_frame_(top) {}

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
