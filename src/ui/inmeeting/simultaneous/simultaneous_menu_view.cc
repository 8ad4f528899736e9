#include "ui/inmeeting/simultaneous/simultaneous_menu_view.h"

#include "contract/interpretation.h"
#include "ui/inmeeting/view/toolbar/menu_rows.h"

namespace {

using contract::interpretation::kCheck;
using contract::interpretation::kChecked;
using contract::interpretation::kId;
using contract::toolbar_menu::kButton;
using contract::toolbar_menu::kSeparator;
using contract::toolbar_menu::kTitle;
using contract::toolbar_menu::MenuType;

// The audio menu's looks.
constexpr toolbar_menu::RowSkin kRowSkins[] = {
    {kTitle, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemTitle"},
    {kSeparator, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemSeperator"},
    {kCheck, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItem"},
    {kButton, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItem"},
};

}  // namespace

hv::Ref<IHVFrame> SimultaneousMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  return nullptr;
}

void SimultaneousMenuView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, [this](const Variant& rows) { rows_ = rows; });
}

void SimultaneousMenuView::PopupAtButton() {
  DestroyFrame();
  const hv::Ref<IHVMenu> menu =
      LoadSkin<IHVMenu>(L"platformxtml:AudioConnectMenu.xml|audioConnectMenu", parent_frame());
  for (const Variant& row : rows_.AsArray()) CreateMenuItem(menu, row);
  menu->PopupAt(FindChildFrame(parent_frame(), L"simButton"), {},
                toolbar_menu::PlacementOf(MenuType::kBottom));
}

void SimultaneousMenuView::CreateMenuItem(IHVMenu* menu, const Variant& row) {
  const hv::Ref<IHVMenuItem> item = toolbar_menu::AppendRow(menu, kRowSkins, row);
  if (!item) return;
  item->SetChecked(row.GetBool(kChecked));
  On(item, hv::event::kMenuItemChosen, [this, id = row.GetInt32(kId)] { OnMenuItemClick(id); });
}

void SimultaneousMenuView::OnMenuItemClick(int id) {
  SendAction(Action::kChoose, Variant::Object({{kId, id}}));
}
