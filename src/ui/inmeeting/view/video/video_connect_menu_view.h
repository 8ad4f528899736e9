#pragma once

#include "contract/video_connect_menu.h"
#include "hv/owned.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The menu of the toolbar's "videoMoreBtn" or "videoMoreBtnTop", which lies in its host frame. The
// toolbar may dispose it as soon as it hears that the menu has closed.
class VideoConnectMenuView : public ViewOf<contract::video_connect_menu::Contract> {
 public:
  ~VideoConnectMenuView() override;

  // The owner of the top toolbar's menu.
  // `top` is the top bar, for a menu that opens there.
  explicit VideoConnectMenuView(IHVFrame* top = nullptr) : top_parent_frame_(top) {}
  void ShowMenu();

 protected:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override { DestroyMenu(); }

 private:
  using MenuType = contract::video_connect_menu::MenuType;

  bool from_bottom() const { return menu_type_ == MenuType::kBottomToolbar; }

  void BuildMenu();
  void CreateMenuItem(const Variant& description);
  void DestroyMenu();
  void PlaceNewHint();

  void OnMenuItemsChanged(const Variant& items);
  void OnNewHintChanged(const Variant& shown);
  void OnMenuHidden();

  MenuType menu_type_ = MenuType::kTopToolbar;
  hv::Ref<IHVFrame> top_parent_frame_;
  hv::OwnedMenu menu_;
  hv::Ref<IHVMenuItem> hinted_item_;
  Variant items_;
  bool shows_new_hint_ = false;
};
