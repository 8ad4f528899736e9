#pragma once

#include <string>

#include "contract/country_search.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/refusal_note.h"
#include "uikit/view/view_of.h"

class CPstnCountrySearchListWindow;
struct IOVSearchEdit;

class IPstnAreaDelegate {
 public:
  virtual void OnAreaCodeChanged(const std::string& show_country_code) = 0;

 protected:
  ~IPstnAreaDelegate() = default;
};

// Picks a phone number's country code: typed digits are searched for, and the matches drop down.
//
// It has no skin but takes over the host frame's "CountryCodeFrame", with the search edit
// "CountryCodeSearchEdit" in it. An unknown code shows on the host's "CountryCodeListLine" and
// "CountryCodeErrorFrame", whose text is "AreaCodeErrorStatic". A host with the text
// "CountryCodeNoteStatic" has it say that the code takes digits only, when other keys are refused.
class PstnCountrySearchView : public ViewOf<contract::country_search::Contract> {
 public:
  // The view event that tells the parent, as a bool, whether the code is valid.
  enum class Event { kValidityChanged = 0 };

  // `load_on_activate` says whether the model is asked for the default country. The delegate must
  // outlive the view.
  explicit PstnCountrySearchView(
      contract::country_search::From from = contract::country_search::From::kMeeting,
      IPstnAreaDelegate* delegate = nullptr, bool load_on_activate = true);
  ~PstnCountrySearchView() override;

  // `country` is as in contract/country_search.h. The delegate hears of it too.
  void SetCountryCode(const Variant& country);
  // The code that was accepted last, whatever the edit holds.
  std::string GetShowCountryCode() const { return show_country_code_; }
  std::string GetDialCountryCode() const { return dial_country_code_; }
  bool IsCountryCodeValid() const { return country_code_valid_; }

 private:
  // AppView
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  // From the user.
  void OnSearchTextChanged();
  void OnSearchEditClick();
  void OnSearchEditFocusChange(IZRData* data);
  void OnSearchListSelected(IZRData* data);
  void OnListItemSelected(IZRData* data);
  void Search(std::wstring_view key);
  void CheckTypedCode();

  // From the model.
  void OnTextsChanged(const Variant& texts);
  void OnCountryCodeChanged(const Variant& country);
  void OnDefaultCountryCodeList(const Variant& countries);
  void OnCheckCountryCodeResult(const Variant& country);
  void OnQueryListChanged(const Variant& rows);

  void KeepCountry(const Variant& country);
  void ShowKeptCode();
  void SetErrorState(bool error);
  void UpdateListPosition();

  hv::Ref<IOVSearchEdit> search_edit_;
  uikit::RefusalNote code_note_;
  bool has_code_note_ = false;
  ATL::CComPtr<CPstnCountrySearchListWindow> list_;
  std::string dial_country_code_;
  std::string show_country_code_;
  bool country_code_valid_ = true;
  const contract::country_search::From from_;
  IPstnAreaDelegate* const delegate_;
  const bool load_on_activate_;
  bool choice_completed_ = true;  // Nothing has been typed since, so a click lists all countries.
  // Runs once the focus has settled, when a move into the list can be told from one elsewhere.
  CZRAsyncCallbackPtr<PstnCountrySearchView> check_{this, &PstnCountrySearchView::CheckTypedCode};
};
