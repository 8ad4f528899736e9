#include "ui/inmeeting/simultaneous/simultaneous_menu_view.h"

#include "contract/interpretation.h"
#include "ui/inmeeting/view/toolbar/menu_rows.h"

namespace {

using namespace contract::interpretation;
using namespace contract::toolbar_menu;

std::wstring_view SkinOf(std::string_view type) {
  if (type == kTitle) return L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemTitle";
  if (type == kSeparator) return L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemSeperator";
  if (type != kCheck && type != kButton) return {};
  return L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItem";
}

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
  const hv::Ref<IHVMenuItem> item =
      toolbar_menu::AppendRow(menu, SkinOf(row.GetStr(kRowType)), row);
  item->SetChecked(row.GetBool(kChecked));
  On(item, hv::event::kMenuItemChosen, [this, id = row.GetInt32(kId)] { OnMenuItemClick(id); });
}

void SimultaneousMenuView::OnMenuItemClick(int id) {
  SendAction(Action::kChoose, Variant::Object({{kId, id}}));
}
