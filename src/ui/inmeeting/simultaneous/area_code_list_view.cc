/*
 * Lists the countries that match the text of an edit, and also checks codes and numbers for a
 * form. Each change of the text sends a search; the result property replaces countries_, from
 * which the rows are drawn, and a chosen row goes out as an event with its code. A check depends
 * on order: the model's answer is stored by its subscription while SendAction runs, before the
 * method returns the stored value. The error texts must have arrived before a code's answer for
 * that answer to carry the tip.
 */
#include "ui/inmeeting/simultaneous/area_code_list_view.h"

#include "hv/dpi.h"
#include "hv/edit.h"
#include "hv/window.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::country_search;
using framework::Variant;

namespace {

int CutScaled(int length, float scale) {
  return static_cast<int>(static_cast<float>(length) * scale);
}

}  // namespace

// At a scale of 1.25 the pop-up is 212 by 162 (from 212.5 by 162.5) and a row is 37 high (from
// 37.5).
AreaCodeListSizes AreaCodeListSizesAt(float scale) {
  return {.popup = {CutScaled(170, scale), CutScaled(130, scale)},
          .list = {CutScaled(160, scale), CutScaled(130, scale)},
          .row_height = CutScaled(30, scale)};
}

AreaCodeListView::AreaCodeListView(IHVEdit* edit)
    : ViewOf(L"platformxtml:InterpretationLists.xml|SimAreaCodeSelectListWnd", L"LangListView"),
      edit_(edit) {}

void AreaCodeListView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kResults, &AreaCodeListView::OnResults);
  Subscribe(model, Property::kDefaultCountries, &AreaCodeListView::OnDefaultCountries);
  Subscribe(model, Property::kTexts, &AreaCodeListView::OnTexts);
  Subscribe(model, Property::kCheckResult, &AreaCodeListView::OnCheckResult);
  Subscribe(model, Property::kPhoneCheckResult,
            [this](const Variant& result) { number_check_ = result; });
}

hv::Ref<IHVFrame> AreaCodeListView::BuildFrame(IHVFrame* host, const Variant& params) {
  const hv::Ref<IHVFrame> popup = PopupListView::BuildFrame(host, params);
  if (!window() || !list()) return popup;
  const AreaCodeListSizes sizes = AreaCodeListSizesAt(hv::dpi::GetDPIScale());
  const CDPIScaleIgnoreHelper device_pixels;
  // The list fills the pop-up's height, in the middle of its width.
  window()->SetPadding({});
  // The window's size includes its shadow, so the shadow is added to keep the body at the wanted
  // size: at scale 1, with 10 pixels on each side, a body 170 wide needs a window 190 wide.
  const hv::Insets shadow = window()->GetBorderInsets();
  window()->SetSize({sizes.popup.cx + shadow.Width(), sizes.popup.cy + shadow.Height()});
  list()->SetSize(sizes.list);
  list()->SetAlignment(L"center");
  return popup;
}

void AreaCodeListView::OnActivate() {
  if (!edit_) return;
  On(edit_, hv::event::kTextChanged, &AreaCodeListView::Search);
  // Text that the edit holds already raises no change event, so the first search is sent by hand.
  Search();
}

void AreaCodeListView::Search() {
  // Only OnActivate leads here, directly or through its subscription, and it stops without an
  // edit; edit_ can therefore be used below without a test.
  if (!root_frame()) return;
  SendAction(Action::kSearch,
             Variant::Object({{kLanguage, ""}, {kSearchKey, util::Utf16ToUtf8(edit_->GetText())}}));
}

void AreaCodeListView::Show() { ShowRows(/*activate=*/false); }

Variant AreaCodeListView::CheckCountryCode(const std::string& code) {
  SendAction(Action::kCheck, Variant::Object({{kCodeToCheck, code}}));
  return code_check_;
}

Variant AreaCodeListView::CheckPhoneNumber(const std::string& area_code,
                                           const std::string& phone_number) {
  SendAction(Action::kCheckPhoneNumber,
             Variant::Object({{kAreaCode, area_code}, {kPhoneNumber, phone_number}}));
  return number_check_;
}

void AreaCodeListView::OnResults(const Variant& countries) {
  // An answer of the wrong kind leaves the earlier countries and rows in place.
  if (!countries.IsArray()) {
    ORVANE_LOG(Error) << "the search result is not a list";
    return;
  }
  countries_ = countries;
  RefillRows();
}

void AreaCodeListView::OnDefaultCountries(const Variant& countries) {
  if (!edit_ || !countries.IsArray() || countries.AsArray().empty()) return;
  // Only the first default is used, and it replaces whatever the edit holds.
  edit_->SetText(countries[0].GetWStr(kShowCode));
}

void AreaCodeListView::OnTexts(const Variant& texts) { error_tip_ = texts.GetStr(kErrorText); }

void AreaCodeListView::OnCheckResult(const Variant& country) {
  code_check_ = country;
  // The tip is added as the answer arrives, so a later change of the texts reaches only later
  // answers.
  code_check_.Set(kCountryCodeErrorTip, error_tip_);
}

int AreaCodeListView::GetItemCount() {
  return countries_.IsArray() ? static_cast<int>(countries_.AsArray().size()) : 0;
}

ATL::CComPtr<IHVFrame> AreaCodeListView::GetItemFrame(const uikit::ItemRequest& request) {
  const auto row = request.ReuseOrLoad(L"platformxtml:InterpretationLists.xml|CountryCodeListItem");
  if (row) {
    const CDPIScaleIgnoreHelper device_pixels;
    // Reused rows are sized again too, which keeps them right after the list's width or the scale
    // has changed.
    row->SetSize({list()->GetWidth(), AreaCodeListSizesAt(hv::dpi::GetDPIScale()).row_height});
  }
  const Variant& country = countries_[request.index];
  SetChildStaticTextFromVariant(row, country, L"CountryCodeStatic", kShowCode);
  SetChildStaticTextFromVariant(row, country, L"CountryNameStatic", kCountryName);
  return row;
}

void AreaCodeListView::OnRowClicked(int index) {
  // PopupListView::OnListClick passes the index on without comparing it with the count, so the
  // range is checked here before countries_ is read.
  if (index < 0 || index >= GetItemCount()) return;
  SendViewEvent(
      Event::kChosen,
      Variant::Object({{kIndex, index}, {kCountryCode, countries_[index].GetStr(kShowCode)}}));
}
