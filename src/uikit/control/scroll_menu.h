#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hv/owned.h"
#include "uikit/control/scroll_menu_itm.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/event_listener_helper.h"

// A pop-up whose entries lie in a scrolling list. It closes when its window loses the activation,
// and can then be created again. It has the keyboard while it is shown: the arrows mark an entry,
// Enter or Space chooses it. Held by std::shared_ptr. The operations answer 0, or -1 on
// failure.
class ScrollMenu : public std::enable_shared_from_this<ScrollMenu> {
 public:
  ~ScrollMenu();

  // `on_closed` may release the menu.
  int Create(std::function<void()> on_closed);
  int Create(std::string skin, std::function<void()> on_closed);

  // The entries have been created. They lie between "firstFiller" and "lastFiller".
  int SetItems(const std::vector<std::shared_ptr<ScrollMenuItm>>& items);

  // Shows the menu in that rectangle of the screen, with its shadow around it, and returns at once.
  int TrackMenu(const RECT& rect);

  // Empty once the menu has closed.
  const hv::Ref<IHVPopupWin>& window() const { return menu_wnd_.ref(); }

 private:
  void OnFocusChange();
  void OnKey(hv::Message& message);
  void Mark(int index);
  void OnMenuClose();
  void DestroyWindow();

  std::string skin_ = "platformxtml:scrollmenu.xml|OVScrollMenuWnd";
  hv::Owned<IHVPopupWin> menu_wnd_;
  hv::Ref<IHVStackPanel> stack_panel_;
  std::vector<std::shared_ptr<ScrollMenuItm>> items_;
  int marked_ = -1;  // By the keyboard.
  std::function<void()> on_closed_;
  CHVEventListenerHelper<ScrollMenu> events_{this};
  CHVMessageListenerHelper<ScrollMenu> messages_{this};
};
