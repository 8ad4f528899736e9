#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hv/button.h"
#include "hv/menu.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// The rows of a recurring meeting's list of dates. A date row raises kItemEvent on itself with
// the chosen action id under kItemActionKey: kMoreButton for its more button, or the id of the
// menu entry that was chosen. The list hands it to the window as its item event.
namespace period_meeting {

inline constexpr int kItemEvent = 0x10000;
inline constexpr wchar_t kItemActionKey[] = L"action_id";
inline constexpr int kMoreButton = 1;

}  // namespace period_meeting

// One entry of a date's more menu, as the window makes it from the model's.
struct PeroidMeetingItemMenuEntry {
  bool destructive = false;
  std::wstring title;
  int action_id = 0;
};

// One date of the series: its day, weekday, time and state, and a more button that shows while
// the pointer is on the row.
struct IPeroidMeetingItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("F9E5DC2D-4A18-4C1C-B135-4BD33A710652");

  virtual void SetDate(std::wstring_view text) = 0;
  virtual void SetWeekDay(std::wstring_view text) = 0;
  virtual void SetTime(std::wstring_view text) = 0;
  virtual void SetState(std::wstring_view text) = 0;
  // False when the skin has no state text.
  virtual bool SetStateTextColor(hv::Color color) = 0;
  // Back to the colour that the skin gives the state.
  virtual void ResetStateTextColor() = 0;
  virtual void ShowMoreButton(bool show) = 0;
  // Returns when the menu has closed. An empty list still opens an empty menu.
  virtual void ShowMoreMenu(std::span<const PeroidMeetingItemMenuEntry> entries) = 0;
};
ATL_INTERFACE_ID(IPeroidMeetingItem, "5FD308B8-895A-4793-A6FD-49D4EE071B81");

class CPeroidMeetingItem : public THVCustomControl<IPeroidMeetingItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetDate(std::wstring_view text) override;
  void SetWeekDay(std::wstring_view text) override;
  void SetTime(std::wstring_view text) override;
  void SetState(std::wstring_view text) override;
  bool SetStateTextColor(hv::Color color) override;
  void ResetStateTextColor() override;
  void ShowMoreButton(bool show) override;
  void ShowMoreMenu(std::span<const PeroidMeetingItemMenuEntry> entries) override;

 private:
  void SetText(std::wstring_view name, std::wstring_view text, std::string_view missing);
  void AddMenuEntry(IHVMenu* menu, const PeroidMeetingItemMenuEntry& entry);
  void OnMoreButtonClick();
  // The item's name is the id of the entry that it stands for.
  void OnMoreMenuItemSelected(IHVMenuItem* item);

  CHVEventListenerHelper<CPeroidMeetingItem> events_{this};
  hv::Ref<IHVStatic> state_;
  hv::Ref<IHVButton> more_button_;
  hv::Color skin_state_color_ = 0;
};

// A header over the dates, with a text on its left and one on its right.
struct IPeroidMeetingItemSplit : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("B160F991-5F80-4436-8142-624EBA364F5A");

  virtual void SetLValue(std::wstring_view text) = 0;
  virtual void SetRValue(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IPeroidMeetingItemSplit, "FB5365EC-1A91-4C59-9C5C-B1E40BD64F2A");

class CPeroidMeetingItemSplit : public THVCustomControl<IPeroidMeetingItemSplit> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetLValue(std::wstring_view text) override;
  void SetRValue(std::wstring_view text) override;

 private:
  hv::Ref<IHVStatic> left_;
  hv::Ref<IHVStatic> right_;
};
