/*
 * Pops up the menu of a video tile's "more" button and reports the chosen row to the model. The
 * item list and the new hint arrive as properties and are only stored, so each ShowMenu builds a
 * fresh menu from the latest list. BuildFrame just notes which toolbar the menu belongs to, and
 * that decides the skin, the parent, the button and the direction of opening.
 */
#include "ui/inmeeting/view/video/video_connect_menu_view.h"

#include <string_view>
#include <utility>

#include "ui/inmeeting/view/toolbar/menu_rows.h"
#include "util/app_text.h"

namespace {

using namespace contract::video_connect_menu;

constexpr int kHintGap = 6;
constexpr int kNoId = -1;

constexpr toolbar_menu::RowSkin kRowSkins[] = {
    {item::kTitle, L"platformxtml:VideoConnectMenu.xml|videoConnectMenuItemTitle"},
    {item::kSplit, L"platformxtml:VideoConnectMenu.xml|videoConnectMenuItemSeperator"},
    {item::kContent, L"platformxtml:VideoConnectMenu.xml|videoConnectMenuItem"},
    {item::kButton, L"platformxtml:VideoConnectMenu.xml|videoConnectMenuItem"},
};

void DecorateTitle(const hv::Ref<IHVMenuItem>& title, const framework::Variant& description) {
  title->SetToolTip(description.GetWStr(item::kToolTip));
  if (description.GetInt32(item::kTitleType) == item::kCameraTitle) {
    title->SetIcon(MakePlatformResPath(L"res:app\\menu_Wnd\\camera.png"));
  }
}

}  // namespace

VideoConnectMenuView::~VideoConnectMenuView() { DestroyMenu(); }

void VideoConnectMenuView::ShowMenu() {
  // A listener to kOpening may let go of this view or destroy the menu. The local reference keeps
  // the view valid until the return, and menu_ is tested after the event, which also covers a menu
  // that could not be created.
  const auto alive = weak_from_this().lock();
  BuildMenu();
  SendViewEvent(MenuEvent::kOpening, menu_type_);
  if (!menu_) return;
  // Both buttons are looked up in the host frame, although the top menu is created under the top
  // bar.
  menu_->PopupAt(
      FindChildFrame(parent_frame(), from_bottom() ? L"videoMoreBtn" : L"videoMoreBtnTop"), {},
      from_bottom() ? hv::MenuPlacement::kAboveCentered : hv::MenuPlacement::kBelowCentered);
}

void VideoConnectMenuView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kItems, &VideoConnectMenuView::OnMenuItemsChanged);
  Subscribe(model, Property::kNewHint, &VideoConnectMenuView::OnNewHintChanged);
}

hv::Ref<IHVFrame> VideoConnectMenuView::BuildFrame(IHVFrame*, const Variant& params) {
  menu_type_ = params.GetEnum(kMenuType, MenuType::kBottomToolbar);
  return nullptr;
}

void VideoConnectMenuView::BuildMenu() {
  DestroyMenu();
  menu_.Reset(from_bottom()
                  ? CreateHVMenuByXtml(L"platformxtml:VideoConnectMenu.xml|videoConnectMenu",
                                       parent_frame())
                  : CreateHVMenuByXtml(L"platformxtml:VideoConnectMenu.xml|videoConnectMenuTop",
                                       top_parent_frame_));
  if (!menu_) return;
  On(menu_, hv::event::kMenuClosed, &VideoConnectMenuView::OnMenuHidden);
  for (const Variant& description : items_.AsArray()) CreateMenuItem(description);
  PlaceNewHint();
}

void VideoConnectMenuView::CreateMenuItem(const Variant& description) {
  const hv::Ref<IHVMenuItem> row = toolbar_menu::AppendRow(menu_, kRowSkins, description);
  if (!row) return;
  if (description.Has(item::kTextColor)) {
    row->SetTextColor(util::app::ColorFromUtf8(description.GetStr(item::kTextColor), "#ffffff"));
  }
  // Titles return here, so they get neither an id nor a handler and cannot be chosen.
  if (description.GetStr(item::kType) == item::kTitle) return DecorateTitle(row, description);

  const int id = description.GetInt32(item::kId, kNoId);
  if (id == kHintedItemId) hinted_item_ = row;
  On(row, hv::event::kMenuItemChosen,
     [this, id] { SendAction(Action::kChoose, Variant::Object({{kSelectedId, id}})); });
}

void VideoConnectMenuView::DestroyMenu() {
  hinted_item_.Reset();
  // The handlers are registered by element, so they have to go while menu_ still refers to it.
  if (menu_) events_.RemoveElement(menu_);
  menu_.Reset();
}

// Last, because a check mark or an icon on any item moves the text of all.
void VideoConnectMenuView::PlaceNewHint() {
  const hv::Ref<IHVFrame> hint = FindChildFrame(hinted_item_, L"newHint");
  if (!hint) return;
  hint->SetHidden(!shows_new_hint_);
  // The hint follows the end of the text. With a text that ends at 120 and a left padding of 16,
  // the margin is 120 - 16 + 6 = 110.
  hint->SetMargin(
      {.left = hinted_item_->GetTextRect().right - hinted_item_->GetPadding().left + kHintGap});
}

void VideoConnectMenuView::OnMenuItemsChanged(const Variant& items) {
  items_ = items;
  // An open menu is closed rather than rebuilt under the pointer; the next ShowMenu reads the new
  // items_.
  if (menu_) menu_->Close(0);
}

void VideoConnectMenuView::OnNewHintChanged(const Variant& shown) {
  shows_new_hint_ = shown.AsBool();
  PlaceNewHint();
}

void VideoConnectMenuView::OnMenuHidden() { SendViewEvent(MenuEvent::kClosed, menu_type_); }
