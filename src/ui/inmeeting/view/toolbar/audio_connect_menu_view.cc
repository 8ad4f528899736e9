/*
 * Builds a menu of audio devices from rows that the model supplies. Arriving rows are only stored;
 * Popup turns the latest of them into a new menu and opens it at the button of the bar in use.
 * Opening and closing are announced as toolbar events, and a chosen row goes back to the model as
 * an action.
 */
#include "ui/inmeeting/view/toolbar/audio_connect_menu_view.h"

#include <algorithm>

#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"

namespace {

using namespace contract::audio_connect_menu;
using namespace contract::toolbar_menu;

// Content and button rows share one skin. A type that is missing here makes AppendRow leave the
// row out.
constexpr toolbar_menu::RowSkin kRowSkins[] = {
    {kTitle, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemTitle"},
    {kSeparator, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItemSeperator"},
    {kContent, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItem"},
    {kButton, L"platformxtml:AudioConnectMenu.xml|audioConnectMenuItem"},
};

std::wstring_view IconOf(TitleType type) {
  if (type == TitleType::kMicrophone) return L"platformres:app\\menu_Wnd\\mic.png";
  if (type == TitleType::kSpeaker) return L"platformres:app\\menu_Wnd\\speaker.png";
  return {};
}

}  // namespace

hv::Ref<IHVFrame> AudioConnectMenuView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  menu_type_ = params.GetEnum(kMenuType, MenuType::kBottom);
  // There is no frame until Popup loads the menu.
  return nullptr;
}

void AudioConnectMenuView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kRows, [this](const Variant& rows) { rows_ = rows; });
  Subscribe(model, Property::kAudioSelect, [this](const Variant& request) {
    toolbar_menu::OpenAudioSelect(request, parent_frame());
  });
}

void AudioConnectMenuView::Popup() {
  // Holds the view until Popup returns, in case a handler of the events sent below lets go of it.
  const auto alive = shared_from_this();
  const bool at_bottom = menu_type_ == MenuType::kBottom;
  const hv::Ref<IHVFrame> bar = at_bottom ? parent_frame() : top_frame_;

  DestroyFrame();
  const hv::Ref<IHVMenu> menu =
      LoadSkin<IHVMenu>(at_bottom ? L"platformxtml:AudioConnectMenu.xml|audioConnectMenu"
                                  : L"platformxtml:AudioConnectMenu.xml|audioConnectMenuTop",
                        bar);
  // Attached before the menu opens, so that its closing cannot be missed.
  On(menu, hv::event::kMenuClosed,
     [this] { SendViewEvent(ToolbarEvent::kAudioMenuClosed, menu_type_); });
  for (const Variant& row : rows_.AsArray()) CreateMenuItem(menu, row);

  SendViewEvent(ToolbarEvent::kAudioMenuOpened, menu_type_);
  menu->PopupAt(FindChildFrame(bar, at_bottom ? L"audioMoreBtn" : L"audioMoreBtnTop"), {},
                toolbar_menu::PlacementOf(menu_type_));
}

void AudioConnectMenuView::CreateMenuItem(IHVMenu* menu, const Variant& row) {
  const hv::Ref<IHVMenuItem> item = toolbar_menu::AppendRow(menu, kRowSkins, row);
  if (!item) return;
  if (row.GetStr(kRowType) == kTitle) item->SetIcon(IconOf(row.GetEnum<TitleType>(kTitleType)));
  // Only these rows take their enabled state from the model. The others keep the skin's, so a row
  // without the "enabled" key is not greyed by mistake.
  if (std::ranges::count(kConditionalRows, row.GetInt32(kId)) > 0) {
    item->SetEnabled(row.GetBool(kEnabled));
  }
  // The choice is made now and captured by value, so it still fits this item when newer rows
  // replace rows_.
  On(item, hv::event::kMenuItemChosen,
     [this, choice = toolbar_menu::DescribeChoice(row)] { SendAction(Action::kChoose, choice); });
}
