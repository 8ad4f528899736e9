#pragma once

#include <string_view>

#include "uikit/control/search_list.h"
#include "uikit/element/custom_control.h"

namespace invite_search_event {

// From a row that was clicked.
inline constexpr int kRowClicked = 2100;
inline constexpr wchar_t kRowIndex[] = L"SelectedItemIndex";

}  // namespace invite_search_event

struct IScheduleInviteSearchItem : virtual IOVSearchListItem {
  virtual void SetSelected(bool selected) = 0;
  virtual bool IsSelected() const = 0;
  virtual void SetNickName(std::wstring_view name) = 0;
  virtual void SetIndex(int index) = 0;
};
ATL_INTERFACE_ID(IScheduleInviteSearchItem, "46258AA9-6B21-4D3A-9A0B-4D08B4A9FEF0");

// One member found for an invitee search: the nickname, highlighted while it is the one that
// Enter would take.
class CScheduleInviteSearchItem
    : public uikit::WithInterface<THVCustomControl<IOVSearchListItem>, IScheduleInviteSearchItem> {
 public:
  static constexpr CLSID kClassId = ATL::ParseGuid("FAF460C7-B0E9-4440-AB27-7203415E7085");

  // "xmluri" of `attributes` names the skin of the row, whose "root" and "NickName" it fills.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  // IScheduleInviteSearchItem
  void SetSelected(bool selected) override;
  bool IsSelected() const override { return selected_; }
  void SetNickName(std::wstring_view name) override;
  void SetIndex(int index) override { index_ = index; }

 private:
  int index_ = uikit::kNoItem;
  bool selected_ = false;
};
