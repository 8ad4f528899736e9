#pragma once

#include <vector>

#include "contract/interpretation.h"
#include "ui/inmeeting/simultaneous/popup_list_view.h"
#include "uikit/view/view_of.h"

// The languages that a language button can name, below that button. It may leave out the language
// on the other side of the pair, so that a pair never names one language twice.
class SimultaneousLanguageListView
    : public ViewOf<contract::interpretation::LanguageListContract, PopupListView> {
 public:
  enum class Event {
    // The row as shown: contract::interpretation::kIndex among the rows shown, and the language's
    // kIdentifier, kLanguage and kName.
    kChosen = 5,
  };

  SimultaneousLanguageListView();

  // Opens the list without `left_out`, a language object, or with all languages for any other
  // value, with the language of `chosen`, a kIdentifier, marked. That stays in force until the
  // next call.
  void Show(const Variant& left_out, int64_t chosen = 0);
  // The same rows, unshown, for a closed button's keys: the row of `identifier`, or kNoItem.
  void LeaveOut(const Variant& left_out) { left_out_ = left_out; }
  int IndexOf(int64_t identifier) const;
  int ShownCount() const { return static_cast<int>(GetShownLanguages().size()); }
  // Picks the first language shown, without opening the list.
  void SelectFirstItem() { SelectItem(0); }
  void SelectItem(int index);

 private:
  void SubscribeProperties(Model* model) override;

  int GetItemCount() override { return static_cast<int>(GetShownLanguages().size()); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request) override;
  void OnRowClicked(int index) override { SelectItem(index); }

  void OnLanguageList(const Variant& languages);
  std::vector<Variant> GetShownLanguages() const;

  Variant languages_;
  Variant left_out_;
};
