#pragma once

#include <string>

#include "hv/owned.h"
#include "ui/inmeeting/view/toolbar/toolbar_badges.h"
#include "ui/inmeeting/view/toolbar/toolbar_buttons.h"
#include "ui/inmeeting/view/toolbar/toolbar_context.h"

// The menu of the two more buttons. A click only asks for it; the model answers with the rows.
class MoreMenu {
 public:
  using MenuType = contract::toolbar::MenuType;
  using Variant = framework::Variant;

  MoreMenu(ToolbarContext& bar, const ToolbarButtons& buttons, ToolbarBadges& badges)
      : bar_(bar), buttons_(buttons), badges_(badges) {}

  void Request(MenuType type);
  void Open(MenuType type, const Variant& rows);
  void Clear();

  void SetDocumentsText(std::wstring_view text);
  // The state that MoreRow::kConditional was made with is out of date.
  void OnConditionChanged();

 private:
  using Item = hv::Ref<IHVMenuItem>;

  void CreateMenuItem(MenuType type, const Variant& row);
  void AddContent(const Item& item, const Variant& row);
  // False, with the row disabled, when the enable list rules `feature` out.
  bool EnableByList(const Item& item, const std::string& feature) const;
  void AddEmojiTable(const Item& item);
  void AddRecordMenu(const Item& item);
  void OnClosed();

  ToolbarContext& bar_;
  const ToolbarButtons& buttons_;
  ToolbarBadges& badges_;
  CHVEventListenerHelper<AppBaseView> events_{&bar_.view};

  // A closed menu stays until the next, so that its submenus' models can finish what was chosen.
  hv::OwnedMenu menu_;
  ViewHolder<AppView> emoji_table_;
  ViewHolder<AppView> record_menu_;

  Item documents_row_;
  bool has_conditional_row_ = false;
};
