#pragma once

#include "ui/inmeeting/view/toolbar/emoji_select_view.h"
#include "ui/inmeeting/view/toolbar/toolbar_context.h"
#include "ui/inmeeting/view/toolbar/toolbar_events.h"
#include "ui/inmeeting/view/toolbar/toolbar_item_menu_view.h"

// The menus that other views draw at the toolbar's buttons. Each opening makes a new view with a
// new model, which is held until the menu has closed.
class ToolbarMenus {
 public:
  using MenuType = contract::toolbar::MenuType;

  explicit ToolbarMenus(ToolbarContext& bar) : bar_(bar) {}

  void OpenAudioMenu(MenuType type);
  void OpenVideoMenu(MenuType type);
  void OpenShareMoreMenu(MenuType type);
  void OpenCooperationMenu();
  void OpenRecordMenu();
  void OpenSafetyMenu(MenuType type);
  void OpenSimultaneousMenu();
  void OpenEmojiPicker();

  // Lets go of the menu whose closing `event` tells of, if it does.
  void OnMenuEvent(ViewEvent event);
  void Clear();

 private:
  void OpenItemMenu(ViewHolder<AppView>& slot, ToolbarItemMenuView::Kind kind,
                    contract::ModelId model_id, MenuType type);

  ToolbarContext& bar_;
  ViewHolder<AppView> audio_menu_;
  ViewHolder<AppView> video_menu_;
  ViewHolder<AppView> share_menu_;  // Or the cooperation menu.
  ViewHolder<AppView> record_menu_;
  ViewHolder<AppView> safety_menu_;
  ViewHolder<AppView> interpretation_menu_;  // It tells of no closing, and waits for the next.
  ViewHolder<EmojiSelectView> emoji_picker_;
};
