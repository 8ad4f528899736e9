#pragma once

#include "contract/toolbar_menus.h"
#include "uikit/view/view_of.h"

// The menu of microphones and speakers at "audioMoreBtn" of the host frame, or at "audioMoreBtnTop"
// of the top bar when the params' "menu_type" says so.
class AudioConnectMenuView : public ViewOf<contract::audio_connect_menu::Contract> {
 public:
  // `top` is the top bar, for a menu that opens there.
  explicit AudioConnectMenuView(IHVFrame* top) : top_frame_(top) {}

  // With the latest rows.
  void Popup();

 private:
  using MenuType = contract::toolbar_menu::MenuType;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void CreateMenuItem(IHVMenu* menu, const Variant& row);

  MenuType menu_type_ = MenuType::kBottom;
  hv::Ref<IHVFrame> top_frame_;
  Variant rows_;
};
