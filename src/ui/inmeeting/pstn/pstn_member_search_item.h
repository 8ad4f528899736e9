#pragma once

#include <string>
#include <string_view>

#include "framework/variant.h"
#include "uikit/control/search_list.h"

namespace member_list_event {

// From a row, with kRowIndex: it was clicked, the pointer entered it, or the wheel turned over it.
inline constexpr int kRowClicked = 2000;
inline constexpr int kRowEntered = 2001;
inline constexpr int kRowWheel = 2002;
// From the list, with kRowIndex: a row was confirmed.
inline constexpr int kRowChosen = 2000;
inline constexpr wchar_t kRowIndex[] = L"SelectedItemIndex";

}  // namespace member_list_event

// A department of more than 36 units keeps its first and last 17, with "...." between; a
// character is never split.
std::wstring ShortenDepartment(std::wstring_view department);

// One contact of the search results: avatar, name and department.
class CPstnMemberSearchItem : public THVCustomControl<IOVSearchListItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  void SetSelected(bool selected);
  // `contact` is a row of contract::contact_search::Property::kResults.
  void SetContact(const framework::Variant& contact);
  void SetIndex(int index) { index_ = index; }

 private:
  void Fire(int event);

  int index_ = uikit::kNoItem;
};
