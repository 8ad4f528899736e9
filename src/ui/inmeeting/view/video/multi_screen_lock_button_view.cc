/*
 * Runs the lock menu of a tile, asked for by its button or by a right click. Both only send
 * actions; the model answers with a list of items, which builds and pops up a menu, and an empty
 * list just closes the one that is open. Choosing a row sends its index, lock flag and origin
 * back. A menu that closes during use is reported through kMenuClosed, one that goes with the view
 * is not.
 */
#include "ui/inmeeting/view/video/multi_screen_lock_button_view.h"

#include <utility>

#include "contract/video_item.h"
#include "contract/video_lock.h"
#include "util/log.h"

using namespace contract::lock_menu;

void MultiScreenLockButtonView::SetUserStream(const std::string& user_id,
                                              const std::string& stream_id) {
  SendAction(Action::kSetStream,
             Variant::Object({{StreamKey::kUserId, user_id}, {StreamKey::kStreamId, stream_id}}));
}

void MultiScreenLockButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kOpenMenu, &MultiScreenLockButtonView::OnLockMenuChanged);
}

hv::Ref<IHVFrame> MultiScreenLockButtonView::BuildFrame(IHVFrame* host, const Variant& params) {
  ORVANE_LOG(Trace) << LogPrefix() << "user_id = " << params.GetStr(contract::video_item::kUserId)
                    << " stream_id = " << params.GetStr(contract::video_item::kStreamId);
  button_ = FindChildButton(host, L"multiScreenLockBtn");
  return nullptr;
}

void MultiScreenLockButtonView::OnActivate() {
  OnClick(button_, &MultiScreenLockButtonView::LockBtnClick);
}

void MultiScreenLockButtonView::OnDeactivate() {
  ORVANE_LOG(Trace) << LogPrefix();
  // DestroyMenu rather than CloseMenu, so no kMenuClosed goes out while the view is ending.
  DestroyMenu();
  ShowButton(false);
}

bool MultiScreenLockButtonView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant&,
                                            Variant*) {
  if (!event.Is(Event::kTileRightClicked)) return false;
  SendAction(Action::kTileRightClicked);
  return true;
}

void MultiScreenLockButtonView::LockBtnClick() {
  ORVANE_LOG(Trace) << LogPrefix() << "menu is " << (menu_ ? "exist" : "not exist");
  SendAction(Action::kButtonClicked);
}

void MultiScreenLockButtonView::OnLockMenuChanged(const Variant& items) {
  ORVANE_LOG(Trace) << LogPrefix() << "menu item count: " << items.size() << " menu is "
                    << menu_.Get();
  // The old menu goes first, so its kMenuClosed precedes the new menu and `menu_` holds one at
  // most.
  if (menu_) CloseMenu();
  if (items.AsArray().empty()) return;

  menu_.Reset(
      CreateHVMenuByXtml(L"platformxtml:InmeetingWnd.xml|MultiScreenLockMenu", parent_frame()));
  ORVANE_LOG(Trace) << LogPrefix() << "create lock menu: " << menu_.Get();
  if (!menu_) return;
  On(menu_, hv::event::kMenuHidden, &MultiScreenLockButtonView::OnMenuHide);
  for (const Variant& item : items.AsArray()) AddMenuItem(item);
  PopUpMenu();
}

void MultiScreenLockButtonView::AddMenuItem(const Variant& item) {
  const auto row =
      CreateHVMenuItemByXtml(L"platformxtml:InmeetingWnd.xml|MultiScreenLockMenuItem", menu_);
  row->SetText(item.GetWStr(ItemKey::kText));
  row->SetEnabled(item.GetBool(ItemKey::kEnabled));
  // Set anew for each row, so the last one decides where PopUpMenu places the menu.
  menu_is_from_button_ = item.GetStr(ItemKey::kFrom) == kFromButton;

  // Copied into the handler, which runs after `item` has gone out of scope.
  const auto choice = Variant::Object({{ChoiceKey::kIndex, item.GetInt32(ItemKey::kIndex)},
                                       {ChoiceKey::kLock, item.GetBool(ItemKey::kLock)},
                                       {ChoiceKey::kFrom, item.GetStr(ItemKey::kFrom)}});
  OnClick(row, [this, choice] { SendAction(Action::kChoose, choice); });
}

void MultiScreenLockButtonView::PopUpMenu() {
  if (!menu_is_from_button_) {
    return menu_->PopupAtPoint(hv::CursorPosition());
  }
  // The button lies in the tile's right corner, so the menu hangs to its left.
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT button = button_->GetScreenRect();
  // The border is left out so that the body lines up. With a button at 900, 30 wide, and a body of
  // 150, the anchor moves by -120 to 780, and a body starting there ends level with the button at
  // 930.
  const int body_width = menu_->GetWidth() - menu_->GetBorderInsets().Width();
  menu_->PopupAt(button_, hv::Offset(button, {hv::Width(button) - body_width, 0}),
                 hv::MenuPlacement::kBelow);
}

void MultiScreenLockButtonView::OnMenuHide() {
  ORVANE_LOG(Trace) << LogPrefix() << "hide menu: " << menu_.Get();
  CloseMenu();
}

void MultiScreenLockButtonView::CloseMenu() {
  ORVANE_LOG(Trace) << LogPrefix() << "close menu: " << menu_.Get();
  DestroyMenu();
  SendViewEvent(Event::kMenuClosed);
}

// Quietly: a menu that closes as it goes tells nobody.
void MultiScreenLockButtonView::DestroyMenu() {
  // The listener goes before the menu, so hiding it during Reset cannot call OnMenuHide and come
  // back here.
  if (menu_) events_.RemoveElement(menu_);
  menu_.Reset();
}
