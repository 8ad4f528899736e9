#pragma once

#include <string_view>

#include "contract/meeting_history.h"
#include "hv/button.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// The rows of the meeting history. A click on a row's button raises kItemEvent on the row, with
// its action id under kItemActionKey; the list hands it to the window as its item event.
namespace history {

inline constexpr int kItemEvent = 0x10000;
inline constexpr wchar_t kItemActionKey[] = L"action_id";

// What the row's buttons raise; the history model hears them as its own actions.
enum class ItemAction {
  kDetail = 0,
  kDelete = 1,
  kToggle = 6,
  kGuide = 8,
};

void RaiseItemEvent(IHVElement* row, ItemAction action);

}  // namespace history

// One past meeting. Its check box shows in edit mode, its buttons while the pointer is on it.
struct IMeetingHistoryItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("DF06622A-2E0F-465D-B7F7-51AB56A19875");

  virtual void SetSubject(std::wstring_view text) = 0;
  virtual void SetBeginTime(std::wstring_view text) = 0;
  virtual void SetInitiator(std::wstring_view text) = 0;
  virtual void SetMeetingCode(std::wstring_view text) = 0;
  // The ids are contract::meeting_history::MenuId; any other changes nothing.
  virtual void SetMenuTitle(contract::meeting_history::MenuId id, std::wstring_view text) = 0;
  virtual void SetMenuVisible(contract::meeting_history::MenuId id, bool show) = 0;
  virtual void SetCheckBoxVisible(bool show) = 0;
  // Ticked unless `state` is Selection::kClear.
  virtual void SetCheckState(int state) = 0;
  virtual void SetLineType(int type) = 0;
  virtual void SetEditLayout(bool editing) = 0;
  // The badge fits its text.
  virtual void SetMeetingType(std::wstring_view text, bool show) = 0;
};
ATL_INTERFACE_ID(IMeetingHistoryItem, "82B37B91-388E-412D-8410-F2EDFCF59BE8");

class CMeetingHistoryItem : public THVCustomControl<IMeetingHistoryItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetSubject(std::wstring_view text) override;
  void SetBeginTime(std::wstring_view text) override;
  void SetInitiator(std::wstring_view text) override;
  void SetMeetingCode(std::wstring_view text) override;
  void SetMenuTitle(contract::meeting_history::MenuId id, std::wstring_view text) override;
  void SetMenuVisible(contract::meeting_history::MenuId id, bool show) override;
  void SetCheckBoxVisible(bool show) override;
  void SetCheckState(int state) override;
  void SetLineType(int type) override;
  void SetEditLayout(bool editing) override;
  void SetMeetingType(std::wstring_view text, bool show) override;

 private:
  hv::Ref<IHVButton> MenuButton(contract::meeting_history::MenuId id) const;

  CHVEventListenerHelper<CMeetingHistoryItem> events_{this};
};

// The row over a day's meetings, whose check box ticks all of them in edit mode.
struct IMeetingHistoryItemSplit : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("47B681D6-BED2-4A0D-928E-444DE3BAF8BE");

  virtual void SetDate(std::wstring_view text) = 0;
  virtual void SetYear(std::wstring_view text) = 0;
  virtual void SetCheckBoxVisible(bool show) = 0;
  // A contract::meeting_history::Selection; any other leaves the box as it was.
  virtual void SetSelectState(int state) = 0;
  virtual void SetEditLayout(bool editing) = 0;
};
ATL_INTERFACE_ID(IMeetingHistoryItemSplit, "688EAC30-33DE-45C6-A205-FF0795359AB2");

class CMeetingHistoryItemSplit : public THVCustomControl<IMeetingHistoryItemSplit> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetDate(std::wstring_view text) override;
  void SetYear(std::wstring_view text) override;
  void SetCheckBoxVisible(bool show) override;
  void SetSelectState(int state) override;
  void SetEditLayout(bool editing) override;

 private:
  CHVEventListenerHelper<CMeetingHistoryItemSplit> events_{this};
};

// A hint among the rows, whose left text is a link.
struct IMeetingHistoryItemGuid : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("13671A88-3365-4EF8-8F59-371CBE096CA0");

  virtual void SetLeftText(std::wstring_view text) = 0;
  virtual void SetRightText(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IMeetingHistoryItemGuid, "2AD41849-2386-45DA-BA4A-B26CED1084CE");

class CMeetingHistoryItemGuid : public THVCustomControl<IMeetingHistoryItemGuid> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetLeftText(std::wstring_view text) override;
  void SetRightText(std::wstring_view text) override;

 private:
  CHVEventListenerHelper<CMeetingHistoryItemGuid> events_{this};
};
