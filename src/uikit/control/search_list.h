// Lists of search results, as a pop-up under a search edit or embedded in a page:
//
//   class CCountryList : public TOVCustomSearchList<THVCustomPopupWin<IOVSearchList>> { ... };
//   class CMemberList : public TOVCustomSearchList<THVCustomControl<IOVSearchListControl>> { ... };
//
// Such a class makes a table view in its Create, hands it to SetTableView, and supplies the rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hv/window.h"
#include "uikit/control/ov_table_view.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

struct IOVSearchListListner : IUnknown {
  virtual void OnItemSelected(int index, const std::wstring& text) = 0;
};

// What a row must answer in order to be reused.
struct IOVSearchListItem : virtual IHVControl {};

// What both kinds of list can do.
struct IOVSearchResults : virtual IHVControl {
  // Adding one twice registers it once. Removing answers false for one that is not registered.
  virtual void AddObserver(IOVSearchListListner* listener) = 0;
  virtual bool RemoveObserver(IOVSearchListListner* listener) = 0;

  // Scrolls to the top. Without `reset` the selected index stays, even beyond the new results.
  virtual void SetListData(bool reset, IZRData* data) = 0;

  // An index without a row that can be selected changes nothing, so the steps stop at the ends.
  virtual void SetSelectedIndex(int index) = 0;
  virtual int GetSelectedIndex() = 0;
  void SelectPrevious() { SetSelectedIndex(GetSelectedIndex() - 1); }
  void SelectNext() { SetSelectedIndex(GetSelectedIndex() + 1); }
  // Reports the selected row to the listeners; E_FAIL when there is no such row.
  virtual HRESULT ConfirmSelection() = 0;
  virtual HRESULT EnsureSelectedVisible() = 0;

  virtual IOVTableView* GetTableView() = 0;
  virtual void ShowList(bool show) = 0;
};

struct IOVSearchList : virtual IOVSearchResults, virtual IHVPopupWin {};
struct IOVSearchListControl : virtual IOVSearchResults {};

ATL_INTERFACE_ID(IOVSearchListListner, "4D7E92A6-1B38-4C5F-A0E4-86F3D2B917C0");
ATL_INTERFACE_ID(IOVSearchListItem, "C21172B8-DC95-4073-9756-D7C40361B72E");
ATL_INTERFACE_ID(IOVSearchList, "0812CC6E-10A2-4682-A2DA-943F99D11624");
ATL_INTERFACE_ID(IOVSearchListControl, "1B5C948E-EEB5-4B67-9016-D012F12DF4BF");

namespace uikit {

class SearchResults : public virtual IOVSearchResults {
 public:
  // IOVSearchResults
  void AddObserver(IOVSearchListListner* listener) override;
  bool RemoveObserver(IOVSearchListListner* listener) override;
  void SetListData(bool reset, IZRData* data) override;
  void SetSelectedIndex(int index) override;
  int GetSelectedIndex() override { return selected_index_; }
  HRESULT ConfirmSelection() override;
  HRESULT EnsureSelectedVisible() override { return table_view_->ScrollToItem(selected_index_); }
  IOVTableView* GetTableView() override { return table_view_; }
  void ShowList(bool show) override { ShowListWindow(show); }

 protected:
  SearchResults();
  ~SearchResults() = default;

  virtual bool TableViewCanSelectItem(int /*index*/) { return true; }
  virtual int TableViewGetItemCount() = 0;
  virtual ATL::CComPtr<IHVFrame> TableViewCreateItem(int index, IHVFrame* parent) = 0;
  virtual void TableViewUpdateItem(int index, bool selected, IHVFrame* row) = 0;
  // The text of a row that is being confirmed; none when `index` has no row.
  virtual std::optional<std::wstring> TableViewSelectItem(int index) = 0;
  virtual void ShowListWindow(bool show) = 0;

  void SetTableView(IOVTableView* table_view);
  // What is selected now and after each reset: row 0 unless this says otherwise, such as kNoItem.
  void SetResetIndex(int index) { selected_index_ = reset_index_ = index; }
  // Null until the first results.
  IZRData* list_data() const { return list_data_; }

 private:
  bool IsRegistered(IOVSearchListListner* listener) const;
  ATL::CComPtr<IHVFrame> GetItemFrame(const ItemRequest& request);

  hv::Ref<IOVTableView> table_view_;
  COVTableViewAdpaterPtr<SearchResults> adapter_;
  ATL::CComPtr<IZRData> list_data_;
  int selected_index_ = 0;
  int reset_index_ = 0;
  std::vector<ATL::CComPtr<IOVSearchListListner>> listeners_;
};

}  // namespace uikit

template <typename Base>
class TOVCustomSearchList : public Base, public uikit::SearchResults {
 protected:
  // For Create: builds the skin that "xmluri" of `attributes` names, and answers its "Container",
  // where the table goes. Without one, it reports what is missing, leaves nothing behind and sets
  // `result` to what Create answers then.
  hv::Ref<IHVFrame> LoadListSkin(IHVElement* parent, IZRData* attributes, HRESULT& result) {
    const std::wstring skin = attributes ? attributes->GetString(L"xmluri") : std::wstring();
    if (skin.empty()) {
      ORVANE_LOG(Error) << "there is no xmluri!";
      result = S_FALSE;
      return nullptr;
    }
    result = this->LoadSkin(skin, parent);
    if (FAILED(result)) {
      ORVANE_LOG(Error) << "fail to create search list!";
      return nullptr;
    }
    hv::Ref<IHVFrame> container = FindChildFrame(this, L"Container");
    if (!container) {
      this->FinalDestroy();
      result = E_FAIL;
    }
    return container;
  }
};
