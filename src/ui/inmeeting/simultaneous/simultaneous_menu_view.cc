/*
 * Opens the menu of channels at simButton, built anew from the rows that the model sent last. New
 * rows only replace the stored ones, so they show at the next opening. CreateMenuItem gives each
 * row its skin by type, then its check mark, style and click handler. A choice goes to the model
 * as the row's id, and the check marks wait for its next rows.
 */
#include "ui/inmeeting/simultaneous/simultaneous_menu_view.h"

#include "contract/interpretation.h"
#include "hv/dpi.h"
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

// With a gap of 4, a button from 100 to 130 gives a target from 102 to 132, and the menu's body
// starts at 132 + 4 = 136, which is 6 below the button. Both edges move alike, so the target keeps
// the button's height.
RECT ListeningMenuTarget(const RECT& button, int anchor_gap) {
  const int down = kMenuDrop - anchor_gap;
  return {button.left, button.top + down, button.right, button.bottom + down};
}

// A title or a button that opens the menu heads it; the channel listened to, below the first row,
// shows in the accent of its check mark.
std::wstring_view ListeningRowStyle(std::string_view type, int position, bool checked) {
  // Only the first row can be a heading: a title further down keeps its skin's look, and so does a
  // checked channel at position 0.
  if (position == 0 && (type == kTitle || type == kButton)) return L"stage-menu-heading";
  if (position > 0 && type == kCheck && checked) return L"stage-menu-current";
  return {};
}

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
  int position = 0;
  // Positions count the rows sent, so one for which AppendRow yields no item still moves the later
  // ones on.
  for (const Variant& row : rows_.AsArray()) CreateMenuItem(menu, row, position++);
  const hv::Ref<IHVFrame> button = FindChildFrame(parent_frame(), L"simButton");
  const RECT target =
      ListeningMenuTarget(button->GetScreenRect(), hv::dpi::Scale(hv::kMenuAnchorGap));
  menu->PopupAt(button, target, hv::MenuPlacement::kBelowCentered);
}

void SimultaneousMenuView::CreateMenuItem(IHVMenu* menu, const Variant& row, int position) {
  const hv::Ref<IHVMenuItem> item = toolbar_menu::AppendRow(menu, kRowSkins, row);
  if (!item) return;
  const std::string type = row.GetStr(contract::toolbar_menu::kRowType);
  const bool checked = row.GetBool(kChecked);
  item->SetChecked(checked);
  if (const std::wstring_view style = ListeningRowStyle(type, position, checked); !style.empty()) {
    item->SetStyle(style);
  }
  if (type == kTitle) return item->SetEnabled(false);
  // The id is copied into the handler, since rows_ may be replaced while the menu is open.
  On(item, hv::event::kMenuItemChosen, [this, id = row.GetInt32(kId)] { OnMenuItemClick(id); });
}

void SimultaneousMenuView::OnMenuItemClick(int id) {
  SendAction(Action::kChoose, Variant::Object({{kId, id}}));
}
