/*
 * Shows the security menu from the rows the model last supplied and sends the chosen row back as
 * an action. The view has no frame of its own: each Popup builds a new menu on the bar that the
 * menu type selects. The parent view is told when the menu opens and closes, along with that type.
 */
#include "ui/inmeeting/menu/safety_menu/safety_menu_view.h"

#include "contract/safety_menu.h"
#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::safety_menu;
using namespace contract::toolbar_menu;

// Plain rows and button rows share one skin.
constexpr toolbar_menu::RowSkin kRowSkins[] = {
    {kTitle, L"platformxtml:SafetyMenu.xml|safetyMenuItemTitle"},
    {kSeparator, L"platformxtml:SafetyMenu.xml|safetyMenuItemSeperator"},
    {kContent, L"platformxtml:SafetyMenu.xml|safetyMenuItem"},
    {kButton, L"platformxtml:SafetyMenu.xml|safetyMenuItem"},
};

// A value outside the listed types gives an empty icon path.
std::wstring_view IconOf(TitleType type) {
  switch (type) {
    case TitleType::kMeetingControl:
      return L"platformres:app\\menu_Wnd\\menu_icon_meetingcontrol_default.png";
    case TitleType::kAuthority:
      return L"platformres:app\\menu_Wnd\\menu_icon_authority_default.png";
    case TitleType::kRecord:
      return L"platformres:app\\menu_Wnd\\menu_icon_record_default.png";
  }
  return {};
}

}  // namespace

hv::Ref<IHVFrame> SafetyMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  menu_type_ = params.GetEnum(kMenuType, MenuType::kBottom);
  // Nothing to build yet; the params only settle which bar the menu belongs to, the bottom one by
  // default.
  return nullptr;
}

void SafetyMenuView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, [this](const Variant& rows) {
    // A null value keeps the previous rows. New rows show at the next Popup, as a menu already
    // open is not rebuilt.
    if (!rows.IsNull()) rows_ = rows;
  });
}

IHVWin* SafetyMenuView::GetTopFrameWindow() {
  return hv::helper::GetTopFrameWindow(parent_frame());
}

void SafetyMenuView::Popup() {
  // Holds the view until the end of the call, so that a handler which drops the last other
  // reference cannot destroy it halfway.
  const auto alive = shared_from_this();
  const bool at_bottom = menu_type_ == MenuType::kBottom;
  const hv::Ref<IHVFrame> bar = at_bottom ? parent_frame() : top_frame_;
  const hv::Ref<IHVMenu> menu = CreateMenu(bar);
  SendViewEvent(ToolbarEvent::kSafetyMenuOpened, menu_type_);

  const auto button = FindChildButton(bar, at_bottom ? L"safetyButton" : L"safetyButtonTop");
  if (button) menu->PopupAt(button, {}, toolbar_menu::PlacementOf(menu_type_));
}

hv::Ref<IHVMenu> SafetyMenuView::CreateMenu(IHVFrame* bar) {
  DestroyFrame();
  const hv::Ref<IHVMenu> menu = LoadSkin<IHVMenu>(
      menu_type_ == MenuType::kBottom ? L"platformxtml:SafetyMenu.xml|safetyMenu"
                                      : L"platformxtml:SafetyMenu.xml|safetyMenuTop",
      bar);
  On(menu, hv::event::kMenuClosed,
     [this] { SendViewEvent(ToolbarEvent::kSafetyMenuClosed, menu_type_); });
  for (const Variant& row : rows_.AsArray()) CreateMenuItem(menu, row);
  return menu;
}

void SafetyMenuView::CreateMenuItem(IHVMenu* menu, const Variant& row) {
  const hv::Ref<IHVMenuItem> item = toolbar_menu::AppendRow(menu, kRowSkins, row);
  if (!item) return;
  if (row.GetStr(kRowType) == kTitle) item->SetIcon(IconOf(row.GetEnum<TitleType>(kTitleType)));
  // The choice is described now and captured by value, so it still matches the row the user saw if
  // rows_ is replaced while the menu is open.
  On(item, hv::event::kMenuItemChosen,
     [this, choice = toolbar_menu::DescribeChoice(row)] { SendAction(Action::kChoose, choice); });
}
