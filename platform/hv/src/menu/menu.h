#pragma once

#include <optional>
#include <vector>

#include "basalt/timer.h"
#include "hv/menu.h"
#include "menu/menu_item.h"
#include "menu/window_watch.h"
#include "widgets/scroll_view.h"
#include "window/popup_window.h"

namespace hv {

// A window whose items lie in a column that scrolls when the monitor is too low for it. An open
// menu and its open submenus form a chain, whose first menu closes them all.
class Menu : public Kind<IHVMenu, PopupWindow> {
 public:
  Menu();

  // A menu under `owner` that destroys itself when it has closed. Null when it cannot be made.
  static Held<Menu> MakeTransient(Element* owner);

  // IHVMenu
  void AppendItem(IHVMenuItem* item) override;
  MenuItem* AddItem(std::wstring_view name, std::wstring_view text) override;
  void AppendSeparator() override { Append("menu-separator", separator_style_); }
  int GetItemCount() override { return static_cast<int>(Items().size()); }
  IHVMenuItem* GetItemAt(int index) override;
  IHVMenuItem* FindItem(std::wstring_view name) override;
  void RemoveItem(std::wstring_view name) override;
  void RemoveAllItems() override;
  void PopupAt(IHVFrame* anchor, const RECT& screen_rect, MenuPlacement placement) override;
  void PopupAtPoint(POINT screen_point) override;
  bool IsOpen() override { return opening_.has_value(); }
  void WaitUntilClosed() override;

  // IHVWin
  void Close(int code = 0) override;

  // Element
  HRESULT AddFrame(IHVFrame* child, IZRData* layout) override;
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;

  // Window
  bool OnPressOutside(POINT screen_point) override;
  bool BorrowsKeyboard() const override { return true; }

  std::vector<Held<MenuItem>> Items() const;
  // As the arrow keys do: highlights the item and scrolls to it.
  void MoveTo(MenuItem* item);
  // The arrow keys stop at the first and the last item, as in a list, instead of going round.
  void StopAtEnds() { stops_at_ends_ = true; }

  // For the items.
  void OnPointerAt(MenuItem& item);
  void OnPointerLeft(MenuItem& item);
  void Choose(MenuItem& item);
  // Indents all texts when any item has a mark.
  void AlignTexts();

 protected:
  void OnAbandoned() override;
  void OnDestroy() override;
  Element* ChildContainer() override { return list(); }

 private:
  // Why and where the menu is open.
  struct Opening {
    RECT target = {};  // What the body is placed against.
    MenuPlacement placement = MenuPlacement::kBelow;
    RECT toggle = {};  // A press here only closes the menu, lest it open it again.
    HWND owner = nullptr;
    Held<Menu> parent;  // Of a submenu.
  };

  Element* list() const { return From(scroll_view_->GetContentView()); }
  MenuItem* Append(std::string_view tag, const std::wstring& style);

  void Open(Opening opening);
  void Place();
  // Takes the chain off the screen, but does not yet tell anybody.
  void Conceal();
  Menu* FirstOfChain();

  void Highlight(MenuItem* item);
  // Opens the submenu of the highlighted item, and closes any other.
  void FollowHighlight();
  void EnterSubmenu();
  void OnKeyDown(UINT key);
  // Moves to the next item that can be chosen, round the ends unless it stops there.
  void Step(int direction);

  const Held<ScrollView> scroll_view_;
  std::wstring item_style_;
  std::wstring separator_style_;
  bool transient_ = false;
  bool stops_at_ends_ = false;

  std::optional<Opening> opening_;
  bool concealed_ = false;
  HWND resting_owner_ = nullptr;  // Its owner while closed, so that it outlives its anchors.
  std::optional<WindowWatch> owner_watch_;
  Held<MenuItem> highlighted_;
  Held<MenuItem> expanded_;  // The item whose submenu is open.
  basalt::Timer submenu_timer_;
};

}  // namespace hv
