#pragma once

#include <functional>

#include "basalt/timer.h"
#include "contract/quick_meeting_setting.h"
#include "framework/variant.h"
#include "hv/owned.h"
#include "hv/window.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

// The menu of the personal meeting id. It is open while the pointer rests on its anchor or on it.
// A click, Enter, Space, Down or Right on the anchor, or Down or Up while the pointer holds it
// open, gives it the keyboard: then it stays open, Up and Down go through its entries and Escape or
// Left takes the keyboard back to the anchor.
class QuickMeetingSettingMenu {
 public:
  using Entry = contract::quick_meeting_setting::Action;

  QuickMeetingSettingMenu(IHVFrame* anchor, std::function<void(Entry)> on_chosen);
  ~QuickMeetingSettingMenu();

  void UpdateTexts(const framework::Variant& texts);
  // SW_SHOW opens it at the anchor's right edge, if the pointer is still on the anchor; any other
  // command closes it.
  void ShowPopup(int show_command);
  const hv::Ref<IHVWin>& GetPopupWindow() const { return popup_.ref(); }
  HWND GetPopupWindowHandle() const;

 private:
  void Hide();
  void OpenForKeyboard();
  void OnMenuKey(hv::Message& message);
  void OnAnchorWindowKey(hv::Message& message);
  void PlacePopup();
  // Outside the anchor, and unless `anchor_only`, outside the open menu as well.
  bool IsCursorOutside(bool anchor_only) const;

  hv::Ref<IHVFrame> anchor_;
  hv::Owned<IHVWin> popup_;
  basalt::Timer hover_delay_;
  basalt::Timer leave_watch_;
  // It has the keyboard, and the pointer does not close it.
  bool keyboard_ = false;
  CHVEventListenerHelper<QuickMeetingSettingMenu> events_{this};
  CHVMessageListenerHelper<QuickMeetingSettingMenu> messages_{this};
};
