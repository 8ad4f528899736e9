#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hv/button.h"
#include "hv/menu.h"
#include "ui/main/home/row_action.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

struct MeetingItemMenuEntry {
  bool destructive = false;
  bool enabled = false;
  std::wstring title;
  home::RowAction action_id = home::RowAction::kNone;
};

// One meeting of the home page's list. Its buttons and its menu raise home::kRowEvent.
//
// kJoin and kMore have a button each. kInvite, kEdit, kCancel and kRemove share the common button,
// which stands for the one last given to SetButtonVisible and never shows beside kMore's.
struct IMeetingItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("2B10790E-FDA7-452B-8A26-174E389551D0");

  // A long subject is cut; its tool tip has the whole.
  virtual void SetSubject(std::wstring_view subject) = 0;
  virtual void SetBeginTime(std::wstring_view text) = 0;
  virtual void SetEndTime(std::wstring_view text) = 0;
  virtual void SetMeetingCode(std::wstring_view text) = 0;
  // The short name of the zone that the times read in; empty: the computer's, named nowhere.
  virtual void SetTimeZone(std::wstring_view text) = 0;
  virtual void SetStateText(std::wstring_view text) = 0;
  virtual void SetStateTextColor(hv::Color color) = 0;
  // Only a recurring meeting has a tag.
  virtual void SetMeetingType(std::wstring_view text, contract::home::MeetingType type,
                              bool visible) = 0;

  // Both ignore an action that has no button.
  virtual void SetButtonText(home::RowAction action, std::wstring_view text) = 0;
  virtual void SetButtonVisible(home::RowAction action, bool visible) = 0;
  // Returns when the menu has closed.
  virtual void ShowMoreMenu(std::span<const MeetingItemMenuEntry> entries) = 0;
};
ATL_INTERFACE_ID(IMeetingItem, "0A33E672-119B-4A86-A4CA-EA6237320E31");

class CMeetingItem : public THVCustomControl<IMeetingItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetSubject(std::wstring_view subject) override;
  void SetBeginTime(std::wstring_view text) override;
  void SetEndTime(std::wstring_view text) override;
  void SetMeetingCode(std::wstring_view text) override;
  void SetTimeZone(std::wstring_view text) override;
  void SetStateText(std::wstring_view text) override;
  void SetStateTextColor(hv::Color color) override;
  void SetMeetingType(std::wstring_view text, contract::home::MeetingType type,
                      bool visible) override;
  void SetButtonText(home::RowAction action, std::wstring_view text) override;
  void SetButtonVisible(home::RowAction action, bool visible) override;
  void ShowMoreMenu(std::span<const MeetingItemMenuEntry> entries) override;

 private:
  hv::Ref<IHVButton> ButtonOf(home::RowAction action) const;
  void AddMenuEntry(IHVMenu* menu, const MeetingItemMenuEntry& entry);

  CHVEventListenerHelper<CMeetingItem> events_{this};
  hv::Ref<IHVButton> enter_button_;
  hv::Ref<IHVButton> common_button_;
  hv::Ref<IHVButton> more_button_;
  home::RowAction common_action_ = home::RowAction::kNone;
};
