#pragma once

#include <memory>

#include "contract/toolbar_menus.h"
#include "uikit/view/view_of.h"

// One opening of the menu at a button of the toolbar or of the whiteboard's, made as a child with
// its params, which its model is attached with too. Its owner disposes it on
// ToolbarEvent::kItemMenuClosed.
//
//   const Variant params = ToolbarItemMenuView::ParamsOf(Kind::kRecordButton, MenuType::kBottom);
//   menu_ = MakeChild<ToolbarItemMenuView>(model_id, host, params, ModelContext{params},
//                                          Kind::kRecordButton);
//   menu_->NotifyParent();
class ToolbarItemMenuView : public ViewOf<contract::toolbar_item_menu::Contract> {
 public:
  using Kind = contract::toolbar_item_menu::Kind;
  using MenuType = contract::toolbar_menu::MenuType;

  // `top` is the top toolbar's frame, which a menu of MenuType::kTop hangs from.
  explicit ToolbarItemMenuView(Kind kind, IHVFrame* top = nullptr) : kind_(kind), top_frame_(top) {}

  // Its params: the kind, and the bar whose button it opens at. The model's rows, which arrive
  // as it is made, build the menu.
  static Variant ParamsOf(Kind kind, MenuType menu_type);
  // For an owner that has no model, and gives the rows itself once the menu is made.
  void CreateItemFrame(const Variant& rows);
  // Tells the parent and pops the menu up. Nothing without rows or without its button.
  void NotifyParent();

  // Null before the rows have come.
  const hv::Ref<IHVMenu>& GetMenuFrame() const { return menu_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;

  void AddRow(const Variant& row);
  void DressRow(const hv::Ref<IHVMenuItem>& item, const Variant& row) const;
  hv::Ref<IHVButton> FindAnchorButton() const;
  void PopupAtButton(IHVFrame* anchor);

  void OnItemsChanged(const Variant& rows);
  void CloseMenu();
  void OnMenuItemClicked(const Variant& choice);
  void OnMenuClosed();

  const Kind kind_;
  MenuType menu_type_ = MenuType::kTop;
  hv::Ref<IHVFrame> top_frame_;
  hv::Ref<IHVMenu> menu_;
};
