/*
 * Keeps the languages sent by the model and the one to leave out, and works out the rows from both
 * each time, so that counting, drawing, finding and picking share one order. A row index therefore
 * means a place among the languages shown, not among those received. A pick, by click or by the
 * owner's call, ends in one kChosen event that carries the language itself.
 */
#include "ui/inmeeting/simultaneous/simultaneous_language_list_view.h"

#include "util/log.h"

using namespace contract::interpretation;
using framework::Variant;

SimultaneousLanguageListView::SimultaneousLanguageListView()
    : ViewOf(L"platformxtml:InterpretationLists.xml|SimAreaCodeSelectListWnd", L"LangListView") {}

void SimultaneousLanguageListView::SubscribeProperties(Model* model) {
  Subscribe(model, LanguageListProperty::kLanguageList,
            &SimultaneousLanguageListView::OnLanguageList);
}

// An open list shows the new languages at once, so that a click names the language under it.
void SimultaneousLanguageListView::OnLanguageList(const Variant& languages) {
  if (!languages.IsArray()) ORVANE_LOG(Error) << "the languages are not a list";
  languages_ = languages;
  if (IsShown()) RefillRows();
}

void SimultaneousLanguageListView::Show(const Variant& left_out, int64_t chosen) {
  if (!root_frame()) return;
  left_out_ = left_out;
  // IndexOf counts among the filtered rows, so left_out_ has to be stored before it runs.
  ShowRows(/*activate=*/true, IndexOf(chosen));
}

int SimultaneousLanguageListView::IndexOf(int64_t identifier) const {
  const std::vector<Variant> shown = GetShownLanguages();
  for (size_t index = 0; index < shown.size(); ++index) {
    if (shown[index].GetInt64(kIdentifier) == identifier) return static_cast<int>(index);
  }
  return uikit::kNoItem;
}

// With languages 1, 2 and 3 and an object of identifier 2 left out, the rows are 1 and 3, and
// index 1 names language 3. Without an object that holds kIdentifier nothing is filtered, not even
// a language whose identifier reads as 0.
std::vector<Variant> SimultaneousLanguageListView::GetShownLanguages() const {
  if (!languages_.IsArray()) return {};
  const bool filtered = left_out_.IsObject() && left_out_.Has(kIdentifier);
  const int64_t left_out = left_out_.GetInt64(kIdentifier);
  std::vector<Variant> shown;
  for (const Variant& language : languages_.AsArray()) {
    if (!filtered || language.GetInt64(kIdentifier) != left_out) shown.push_back(language);
  }
  return shown;
}

ATL::CComPtr<IHVFrame> SimultaneousLanguageListView::GetItemFrame(
    const uikit::ItemRequest& request) {
  const auto row = request.ReuseOrLoad(L"platformxtml:InterpretationLists.xml|LangMenuWndListItem");
  SetChildStaticTextFromVariant(row, GetShownLanguages()[request.index],
                                L"BeginTimeSelectListItemStaic", kName);
  return row;
}

void SimultaneousLanguageListView::SelectItem(int index) {
  const std::vector<Variant> shown = GetShownLanguages();
  // SelectFirstItem passes 0 even when no language is there to pick; no event is sent then.
  if (index < 0 || index >= static_cast<int>(shown.size())) return;
  const Variant& language = shown[index];
  SendViewEvent(Event::kChosen, Variant::Object({{kIndex, index},
                                                 {kIdentifier, language.GetInt64(kIdentifier)},
                                                 {kLanguage, language.GetStr(kLanguage)},
                                                 {kName, language.GetStr(kName)}}));
}
