#pragma once

#include "framework/variant.h"
#include "uikit/control/search_list.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// The contacts that match a search, in the search window itself. The search edit moves its
// highlight and confirms it; it raises member_list_event::kRowChosen and leaves the edit's text.
class CPstnMemberSearchListFrame
    : public TOVCustomSearchList<THVCustomControl<IOVSearchListControl>> {
 public:
  // "xmluri" of `attributes` names the skin, whose "Container" holds the rows.
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // Takes the rows of contract::contact_search::Property::kResults; none is highlighted.
  void SetContacts(const framework::Variant& contacts);

 private:
  // SearchResults
  int TableViewGetItemCount() override;
  ATL::CComPtr<IHVFrame> TableViewCreateItem(int index, IHVFrame* parent) override;
  void TableViewUpdateItem(int index, bool selected, IHVFrame* row) override;
  std::optional<std::wstring> TableViewSelectItem(int index) override;
  void ShowListWindow(bool show) override { SetHidden(!show); }

  void OnItemClick(IZRData* data);
  void OnItemHighlight(IZRData* data);

  framework::Variant contacts_ = framework::Variant::Array();
  CHVEventListenerHelper<CPstnMemberSearchListFrame> events_{this};
};
