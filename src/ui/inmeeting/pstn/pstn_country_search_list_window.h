#pragma once

#include "framework/variant.h"
#include "ui/inmeeting/pstn/pstn_country_search_item.h"
#include "uikit/element/custom_window.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"

// The countries that match a search, in a pop-up that leaves the keyboard with the search edit. It
// raises country_list_event::kRowChosen.
class CPstnCountrySearchListWindow : public TOVCustomSearchList<THVCustomPopupWin<IOVSearchList>> {
 public:
  // "xmluri" of `attributes` names the skin, whose "Container" is as high as the list may get.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // Takes the rows of contract::country_search::Property::kResults, and highlights the first.
  void SetCountries(const framework::Variant& rows);

 private:
  // SearchResults
  int TableViewGetItemCount() override;
  ATL::CComPtr<IHVFrame> TableViewCreateItem(int index, IHVFrame* parent) override;
  void TableViewUpdateItem(int index, bool selected, IHVFrame* row) override;
  std::optional<std::wstring> TableViewSelectItem(int index) override;
  void ShowListWindow(bool show) override;

  void CreateTable();
  // Null, after a log line, when there is no such row.
  ATL::CComPtr<IZRData> CountryAt(int index);
  void OnItemSelected(IZRData* data);
  void OnKeyMessage(hv::Message& message);

  hv::Ref<IHVFrame> container_;
  int max_list_height_ = 0;
  CHVEventListenerHelper<CPstnCountrySearchListWindow> events_{this};
  CHVMessageListenerHelper<CPstnCountrySearchListWindow> messages_{this};
};
