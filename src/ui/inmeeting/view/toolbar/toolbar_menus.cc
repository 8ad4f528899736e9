/*
 * Opens the toolbar's menus and holds their views while they are in use. An opening empties the
 * menu's holder, makes the view as a child of the toolbar's, stores it and then pops it up.
 * OnMenuEvent() empties the holder again when the menu reports its closing. The emoji picker
 * differs: it is reused while it has a frame, and a selection ends it.
 */
#include "ui/inmeeting/view/toolbar/toolbar_menus.h"

#include "contract/interpretation.h"
#include "contract/safety_menu.h"
#include "contract/video_connect_menu.h"
#include "ui/inmeeting/menu/safety_menu/safety_menu_view.h"
#include "ui/inmeeting/simultaneous/simultaneous_menu_view.h"
#include "ui/inmeeting/view/toolbar/audio_connect_menu_view.h"
#include "ui/inmeeting/view/toolbar/emoji_select_view.h"
#include "ui/inmeeting/view/video/video_connect_menu_view.h"
#include "util/log.h"

namespace {

namespace item_menu = contract::toolbar_item_menu;
using contract::toolbar::Action;
using framework::Variant;
using item_menu::Kind;

Variant ParamsOf(contract::toolbar::MenuType type) {
  return Variant::Object({{contract::toolbar::kMenuType, type}});
}

}  // namespace

void ToolbarMenus::OpenAudioMenu(MenuType type) {
  // The old view goes before the new one is made, so the two do not exist side by side.
  audio_menu_.Reset();
  const auto menu = MakeChildOf<AudioConnectMenuView>(
      bar_.view, contract::audio_connect_menu::kModelId, bar_.host, ParamsOf(type), bar_.top);
  // Stored before the popup, so that a closing event arriving from inside it finds this view in
  // the holder. Stored afterwards, a menu that had already closed would be kept. The other menus
  // follow the same order.
  audio_menu_ = menu;
  menu->Popup();
}

void ToolbarMenus::OpenVideoMenu(MenuType type) {
  video_menu_.Reset();
  const auto menu = MakeChildOf<VideoConnectMenuView>(
      bar_.view, contract::video_connect_menu::kModelId,
      type == MenuType::kTop ? bar_.top : bar_.host, ParamsOf(type), bar_.top);
  video_menu_ = menu;
  menu->ShowMenu();
}

void ToolbarMenus::OpenShareMoreMenu(MenuType type) {
  // Sent first, so the toolbar's model hears of the opening before the menu and its model are
  // made.
  bar_.Send(Action::kShareMenuOpening);
  OpenItemMenu(share_menu_, Kind::kShare, item_menu::kShareModelId, type);
}

// Shares its holder with the share menu, so opening either one lets go of the other.
void ToolbarMenus::OpenCooperationMenu() {
  OpenItemMenu(share_menu_, Kind::kShareCooperation, item_menu::kShareCooperationModelId,
               MenuType::kTop);
}

void ToolbarMenus::OpenRecordMenu() {
  OpenItemMenu(record_menu_, Kind::kRecord, item_menu::kRecordModelId, MenuType::kBottom);
}

void ToolbarMenus::OpenItemMenu(ViewHolder<AppView>& slot, Kind kind, contract::ModelId model_id,
                                MenuType type) {
  slot.Reset();  // Before the new menu and its model come to be.
  const Variant params = ToolbarItemMenuView::ParamsOf(kind, type);
  const auto menu = MakeChildOf<ToolbarItemMenuView>(bar_.view, model_id, bar_.host, params,
                                                     ModelContext{params}, kind, bar_.top);
  slot = menu;
  menu->NotifyParent();
}

void ToolbarMenus::OpenSafetyMenu(MenuType type) {
  safety_menu_.Reset();
  const auto menu = MakeChildOf<SafetyMenuView>(bar_.view, contract::safety_menu::kModelId,
                                                bar_.host, ParamsOf(type), bar_.top);
  safety_menu_ = menu;
  menu->Popup();
}

void ToolbarMenus::OpenSimultaneousMenu() {
  interpretation_menu_.Reset();
  const auto menu = MakeChildOf<SimultaneousMenuView>(
      bar_.view, contract::interpretation::kMenuModelId, bar_.host);
  interpretation_menu_ = menu;
  menu->PopupAtButton();
}

void ToolbarMenus::OpenEmojiPicker() {
  ORVANE_LOG(Trace) << "send emoji btn click";
  // A picker that still has its frame is just shown again, without a second kTipsOpened. One
  // opening is thus matched by one kTipsClosed on selection.
  if (!emoji_picker_.HasFrame()) {
    const Variant tips = Variant::Object(
        {{contract::toolbar::kTipsType, contract::toolbar::TipsType::kEmojiPicker}});
    emoji_picker_ = MakeChildOf<EmojiSelectView>(bar_.view, nullptr, bar_.view.root_frame());
    bar_.Send(Action::kTipsOpened, tips);
    // Reset() comes last in the callback, because it lets go of the picker that holds the callback
    // and its captured `tips`.
    emoji_picker_->SetSelectCallback([this, tips] {
      bar_.Send(Action::kTipsClosed, tips);
      emoji_picker_.Reset();
    });
  }
  emoji_picker_->Show(true);
}

void ToolbarMenus::OnMenuEvent(ViewEvent event) {
  if (event.Is(ToolbarEvent::kAudioMenuClosed)) audio_menu_.Reset();
  if (event.Is(contract::video_connect_menu::MenuEvent::kClosed)) video_menu_.Reset();
  if (event.Is(ToolbarEvent::kSafetyMenuClosed)) safety_menu_.Reset();
  // The event carries the menu type but not the kind, so it cannot tell which item menu closed,
  // and both holders are emptied.
  if (event.Is(ToolbarEvent::kItemMenuClosed)) {
    share_menu_.Reset();
    record_menu_.Reset();
  }
}

void ToolbarMenus::Clear() {
  for (ViewHolder<AppView>* slot : {&audio_menu_, &video_menu_, &share_menu_, &record_menu_,
                                    &safety_menu_, &interpretation_menu_}) {
    slot->Reset();
  }
  // Stands outside the loop because its holder is of another type than the ViewHolder<AppView>
  // slots.
  emoji_picker_.Reset();
}
