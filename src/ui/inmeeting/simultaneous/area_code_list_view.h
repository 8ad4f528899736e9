#pragma once

#include <string>

#include "contract/country_search.h"
#include "ui/inmeeting/simultaneous/popup_list_view.h"
#include "uikit/view/view_of.h"

struct IHVEdit;

// The sizes of the area-code list at a display scale, in device pixels: each product of the
// 96 dpi size and the scale cut toward zero. Each row is as wide as the list.
struct AreaCodeListSizes {
  SIZE popup;
  SIZE list;
  int row_height;
};
AreaCodeListSizes AreaCodeListSizesAt(float scale);

// The countries whose code starts with what an area-code edit holds, below that edit; it also
// checks a code and a phone number for the form that it serves. The model answers a check inside
// the action, so the check returns that answer, or the one before when none came.
class AreaCodeListView : public ViewOf<contract::country_search::Contract, PopupListView> {
 public:
  enum class Event {
    kChosen = 6,  // contract::country_search::kIndex and kCountryCode. The edit is left as it was.
  };

  // The edit whose text is searched for, or null for a view that only checks.
  explicit AreaCodeListView(IHVEdit* edit = nullptr);

  // Lists the results of the last search, leaving the keyboard with the edit.
  void Show();
  // The result of contract::country_search::Action::kCheck, with kCountryCodeErrorTip.
  Variant CheckCountryCode(const std::string& code);
  // The result of contract::country_search::Action::kCheckPhoneNumber, as the model gave it.
  Variant CheckPhoneNumber(const std::string& area_code, const std::string& phone_number);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  // It keeps its own height, however many rows it has.
  bool FitsHeightToRows() const override { return false; }

  int GetItemCount() override;
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;
  void OnRowClicked(int index) override;

  void Search();
  void OnResults(const Variant& countries);
  void OnDefaultCountries(const Variant& countries);
  void OnTexts(const Variant& texts);
  void OnCheckResult(const Variant& country);

  hv::Ref<IHVEdit> edit_;
  Variant countries_;
  std::string error_tip_;
  Variant code_check_;
  Variant number_check_;
};
