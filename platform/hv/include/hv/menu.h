#pragma once

#include <string>
#include <string_view>

#include "hv/frame.h"
#include "hv/window.h"

struct IHVMenu;

namespace hv {
// The design pixels that a menu keeps between its body and what it opens at.
inline constexpr int kMenuAnchorGap = 4;
}  // namespace hv

// A row of a menu; it may hold children. <menu-item>, <menu-title>, <menu-separator>.
struct IHVMenuItem : virtual IHVControl {
  virtual void SetText(std::wstring_view text) = 0;
  virtual std::wstring GetText() = 0;
  // In all states.
  virtual void SetTextColor(hv::Color color) = 0;
  // Choosing the item does not change it.
  virtual void SetChecked(bool checked) = 0;
  virtual bool IsChecked() = 0;
  // Drawn in place of the check mark while the item is checked. An empty path gives the mark.
  virtual void SetCheckImage(std::wstring_view path) = 0;
  // Shown before the text while the item is not checked. An empty path shows none.
  virtual void SetIcon(std::wstring_view path) = 0;
  // Opens beside the item, and is destroyed with it or when it is replaced; null removes it. A
  // click on such an item raises the events of a choice, but closes nothing.
  virtual void SetSubMenu(IHVMenu* menu) = 0;
  // Where the text lies in the item, for placing a badge after it.
  virtual RECT GetTextRect() = 0;
};

// A pop-up list of items. <menu>.
//
// Choosing an item raises kMenuItemChosen and kClick on the item, then kClick on its menu; the
// menu then closes. Every closing raises kMenuClosed and kMenuHidden. A closed menu is only hidden
// and can be opened again. An open menu keeps itself alive, follows changes of its items, and
// takes the keys while the window beneath stays active.
struct IHVMenu : virtual IHVPopupWin {
  // An item that was built with the menu as its parent is in it already.
  virtual void AppendItem(IHVMenuItem* item) = 0;
  // Makes an item in the menu's style and appends it.
  virtual IHVMenuItem* AddItem(std::wstring_view name, std::wstring_view text) = 0;
  virtual void AppendSeparator() = 0;
  // Titles and separators count as items.
  virtual int GetItemCount() = 0;
  virtual IHVMenuItem* GetItemAt(int index) = 0;
  virtual IHVMenuItem* FindItem(std::wstring_view name) = 0;
  // Removed items are destroyed.
  virtual void RemoveItem(std::wstring_view name) = 0;
  virtual void RemoveAllItems() = 0;

  // Both return at once, and take device pixels on the screen. It is the body that is placed,
  // not the shadow, and it keeps a gap of hv::kMenuAnchorGap to `screen_rect`. A `screen_rect` of
  // all zeros stands for the anchor's, or without an anchor for the pointer.
  virtual void PopupAt(IHVFrame* anchor, const RECT& screen_rect, hv::MenuPlacement placement) = 0;
  virtual void PopupAtPoint(POINT screen_point) = 0;
  virtual bool IsOpen() = 0;
  // Runs a nested message loop.
  virtual void WaitUntilClosed() = 0;
};

ATL_INTERFACE_ID(IHVMenuItem, "5928D9B1-18F4-417B-B688-64058662E768");
ATL_INTERFACE_ID(IHVMenu, "99191728-BEDC-4D94-ADB2-B530E6CA691B");

namespace Util::HV {

HV_EXPORT void CloseAllPopupMenu();

}  // namespace Util::HV
