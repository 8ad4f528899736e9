/*
 * Turns typed digits into an accepted country code, leaving the lookups to the model. Typing or
 * clicking in the edit sends kSearch, and the rows come back through OnQueryListChanged into the
 * drop-down list. A picked row sends kChoose by its index, and leaving the edit posts a check that
 * sends kCheck. Accepted countries arrive as property changes, and KeepCountry stores their codes
 * for the getters. BuildFrame has to run before the handlers that use the edit, and OnDeactivate
 * lets go of both the edit and the list.
 */
#include "ui/inmeeting/pstn/pstn_country_search_view.h"

#include "basalt/i18n.h"
#include "contract/theme.h"
#include "hv/theme.h"
#include "ui/inmeeting/pstn/pstn_country_search_list_window.h"
#include "uikit/control/ov_search_edit.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::country_search;
using framework::Variant;

PstnCountrySearchView::PstnCountrySearchView(contract::country_search::From from,
                                             IPstnAreaDelegate* delegate, bool load_on_activate)
    : from_(from), delegate_(delegate), load_on_activate_(load_on_activate) {}
PstnCountrySearchView::~PstnCountrySearchView() = default;

void PstnCountrySearchView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &PstnCountrySearchView::OnTextsChanged);
  Subscribe(model, Property::kCountry, &PstnCountrySearchView::OnCountryCodeChanged);
  Subscribe(model, Property::kDefaultCountries, &PstnCountrySearchView::OnDefaultCountryCodeList);
  Subscribe(model, Property::kCheckResult, &PstnCountrySearchView::OnCheckCountryCodeResult);
  Subscribe(model, Property::kResults, &PstnCountrySearchView::OnQueryListChanged);
}

hv::Ref<IHVFrame> PstnCountrySearchView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!AdoptFrame(FindChildFrame(host, L"CountryCodeFrame"))) return nullptr;

  const auto attributes = Util::Data::CreateZRData();
  attributes->SetString(L"xmluri",
                        L"platformxtml:PstnCountrySearchListWnd.xml|PstnCountrySearchListWnd");
  list_ = ATL::MakeObject<CPstnCountrySearchListWindow>();
  if (list_->Create(root_frame(), attributes) != S_OK) list_ = nullptr;

  search_edit_ = Find<IOVSearchEdit>(L"CountryCodeSearchEdit");
  search_edit_->SetSearchList(list_);
  // The note is optional in the host; has_code_note_ records the outcome and later selects the
  // filter in OnSearchTextChanged.
  if (const auto note = FindOptionalChild<IHVStatic>(host, L"CountryCodeNoteStatic")) {
    code_note_.Attach(search_edit_, note, {.character = ZRLoadString(L"IDS_FIELD_ONLY_DIGITS")});
    has_code_note_ = true;
  }
  return root_frame();
}

void PstnCountrySearchView::OnActivate() {
  namespace search = uikit::search_event;
  On(search_edit_, search::kTextChanged, &PstnCountrySearchView::OnSearchTextChanged);
  On(search_edit_, search::kRectChanged, &PstnCountrySearchView::UpdateListPosition);
  On(search_edit_, search::kResultConfirmed, &PstnCountrySearchView::OnSearchListSelected);
  On(search_edit_, hv::event::kFocusChanged, &PstnCountrySearchView::OnSearchEditFocusChange);
  On(search_edit_, hv::event::kReleased, &PstnCountrySearchView::OnSearchEditClick);
  On(list_, country_list_event::kRowChosen, &PstnCountrySearchView::OnListItemSelected);
  if (load_on_activate_) SendAction(Action::kLoad);
}

void PstnCountrySearchView::OnDeactivate() {
  // Hidden while the reference is still held; CheckTypedCode then takes the null list_ as the sign
  // that the view has been deactivated.
  if (list_) list_->ShowList(false);
  list_ = nullptr;
  search_edit_.Reset();
}

void PstnCountrySearchView::SetCountryCode(const Variant& country) {
  // An error left by an earlier code does not apply to this one. The parent is told of the
  // validity before the delegate hears the new code.
  SetErrorState(false);
  OnCountryCodeChanged(country);
}

// ---- From the user ----------------------------------------------------------------------------

void PstnCountrySearchView::OnSearchTextChanged() {
  // Until the next focus check, a click in the edit searches for the typed text again instead of
  // listing all countries.
  choice_completed_ = false;
  // The pattern names the characters to refuse: "8a6" is searched as "86".
  constexpr wchar_t kAllButDigits[] = L"[^0-9]";
  Search(has_code_note_ ? code_note_.Filter(kAllButDigits)
                        : hv::helper::FilterEditText(search_edit_, kAllButDigits));
}

void PstnCountrySearchView::OnSearchEditClick() {
  Search(choice_completed_ ? std::wstring() : search_edit_->GetText());
}

void PstnCountrySearchView::Search(std::wstring_view key) {
  UpdateListPosition();
  // An error belongs to the previous text. OnQueryListChanged raises it again if this search finds
  // nothing.
  SetErrorState(false);
  SendAction(
      Action::kSearch,
      Variant::Object({{kLanguage, ""}, {kSearchKey, util::Utf16ToUtf8(key)}, {kFrom, from_}}));
}

void PstnCountrySearchView::OnSearchEditFocusChange(IZRData* data) {
  if (!data->GetBool(L"bFocus")) check_.Post();
}

void PstnCountrySearchView::CheckTypedCode() {
  // The check is posted, so it can run after OnDeactivate has cleared list_ and search_edit_.
  if (!list_) {
    ORVANE_LOG(Failure) << "view has deactivated";
    return;
  }
  // The focus has only moved into the list, where the user is still choosing, so the list stays
  // open and the code is not checked yet.
  if (GetFocus() == list_->GetHwnd()) return;
  list_->ShowList(false);
  choice_completed_ = true;
  SendAction(Action::kCheck, Variant::Object({{kCodeToCheck, hv::helper::GetEditText(search_edit_)},
                                              {kFrom, from_}}));
}

void PstnCountrySearchView::OnListItemSelected(IZRData* data) {
  SendAction(Action::kChoose, data->GetInt(country_list_event::kRowIndex));
}

void PstnCountrySearchView::OnSearchListSelected(IZRData* data) {
  // Does the same as OnListItemSelected; the edit's event just has another name for the row index.
  SendAction(Action::kChoose, data->GetInt(L"selectedIndex"));
  data->SetBool(L"setSearchText", false);  // The model says which code to show.
}

// ---- From the model ---------------------------------------------------------------------------

void PstnCountrySearchView::OnTextsChanged(const Variant& texts) {
  if (!root_frame()) return;
  SetChildStaticTextFromVariant(parent_frame(), texts, L"AreaCodeErrorStatic", kErrorText);
  search_edit_->SetPlaceholder(texts.GetWStr(kCodeHint));

  // The host's number edit goes by either name; the sign-in's binds its own placeholder.
  hv::Ref<IHVEdit> number_edit = FindOptionalChild<IHVEdit>(parent_frame(), L"PhoneNumberEdit");
  if (!number_edit)
    number_edit = FindOptionalChild<IHVEdit>(parent_frame(), L"normalPhoneNumberEdit");
  number_edit->SetPlaceholder(texts.GetWStr(kNumberHint));
}

void PstnCountrySearchView::OnCountryCodeChanged(const Variant& country) {
  KeepCountry(country);
  ShowKeptCode();
  // Told last, so that a delegate that calls the getters finds the new codes in place.
  if (delegate_) delegate_->OnAreaCodeChanged(GetShowCountryCode());
}

void PstnCountrySearchView::OnDefaultCountryCodeList(const Variant& countries) {
  // An empty list leaves the kept code alone. Otherwise the first entry becomes the default, and
  // the delegate is not told, unlike in OnCountryCodeChanged.
  if (countries.AsArray().empty()) return;
  KeepCountry(countries.AsArray().front());
  ShowKeptCode();
}

void PstnCountrySearchView::OnCheckCountryCodeResult(const Variant& country) {
  // An empty show code means that the typed code is unknown. The error is then shown but the kept
  // codes stay, so the getters go on returning the last accepted country.
  const bool valid = !country.GetStr(kShowCode).empty();
  SetErrorState(!valid);
  if (valid) KeepCountry(country);
  // Outside the sign-in the edit is left as the user typed it.
  if (from_ != From::kSignIn) return;

  if (valid && delegate_) delegate_->OnAreaCodeChanged(GetShowCountryCode());
  // For an unknown code this puts the last accepted one back into the edit, and the next line
  // returns the focus there for another try.
  ShowKeptCode();
  if (!valid && search_edit_->IsVisible()) search_edit_->SetFocus();
}

void PstnCountrySearchView::OnQueryListChanged(const Variant& rows) {
  if (!rows.IsArray() || !list_) return;
  list_->SetCountries(rows);
  list_->ShowList(!rows.empty());
  // A search without matches already marks the code as invalid, without waiting for the focus to
  // leave the edit.
  if (rows.empty()) SetErrorState(true);
}

void PstnCountrySearchView::KeepCountry(const Variant& country) {
  dial_country_code_ = country.GetStr(kDialCode);
  show_country_code_ = country.GetStr(kShowCode);
}

void PstnCountrySearchView::ShowKeptCode() {
  search_edit_->SetSearchText(util::Utf8ToUtf16(show_country_code_));
}

void PstnCountrySearchView::SetErrorState(bool error) {
  // Set before the event goes out, so a parent that asks IsCountryCodeValid while handling it gets
  // the new value. The event is sent on each call, even when the validity has not changed.
  country_code_valid_ = !error;
  FindChildFrame(parent_frame(), L"CountryCodeErrorFrame")->SetHidden(!error);
  hv::helper::SetBackgroundColor(
      FindChildFrame(parent_frame(), L"CountryCodeListLine"),
      hv::theme::GetColor(error ? contract::theme::kDanger : contract::theme::kHairline));
  SendViewEvent(Event::kValidityChanged, !error);
}

void PstnCountrySearchView::UpdateListPosition() {
  constexpr int kDrop = 30;  // From the edit's top to the list's.
  if (!list_) return;
  // Scaled by hand, because the rest of the calculation is in device pixels.
  const int drop = hv::dpi::Scale(kDrop);
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT edit = search_edit_->GetScreenRect();
  const hv::Insets shadow = list_->GetBorderInsets();
  // The border insets are taken off so that the list's visible corner, not its shadow, lines up
  // with the edit. With the edit at 200, 100, a drop of 30 and insets of 8, the window goes to
  // 192, 122 and its visible corner to 200, 130.
  list_->SetPosition({edit.left - shadow.left, edit.top + drop - shadow.top});
}
