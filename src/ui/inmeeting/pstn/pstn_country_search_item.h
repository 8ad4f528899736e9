#pragma once

#include <string_view>

#include "uikit/control/search_list.h"

namespace country_list_event {

// From a row that was clicked, and from the list when a row has been confirmed.
inline constexpr int kRowChosen = 2100;
inline constexpr wchar_t kRowIndex[] = L"SelectedItemIndex";

}  // namespace country_list_event

struct IPstnCountrySearchItem : virtual IOVSearchListItem {
  virtual void SetSelected(bool selected) = 0;
  virtual void SetCountryName(std::wstring_view name) = 0;
  virtual void SetCountryCode(std::wstring_view code) = 0;
  virtual void SetIndex(int index) = 0;
};
ATL_INTERFACE_ID(IPstnCountrySearchItem, "1475C95A-5273-4619-BBF0-B0B129707207");

// One country of the list.
class CPstnCountrySearchItem
    : public uikit::WithInterface<THVCustomControl<IOVSearchListItem>, IPstnCountrySearchItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  // IPstnCountrySearchItem
  void SetSelected(bool selected) override;
  void SetCountryName(std::wstring_view name) override;
  void SetCountryCode(std::wstring_view code) override;
  void SetIndex(int index) override { index_ = index; }

 private:
  int index_ = uikit::kNoItem;
};
