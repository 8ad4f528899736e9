/*
 * Searches contacts as the user types and hands the chosen number to the view that made this one.
 * The edit's text goes to the model as a query, and the results come back as a property that fills
 * the list. A confirmed row goes to the model by its index. From there the model leads:
 * kNumberChoice opens a dialog whose answer is sent back as another action, and kChosen passes the
 * record on and closes the window.
 */
#include "ui/inmeeting/pstn/pstn_member_search_view.h"

#include "basalt/i18n.h"
#include "ui/inmeeting/pstn/pstn_member_search_item.h"
#include "ui/inmeeting/pstn/pstn_member_search_item_dialog.h"
#include "ui/inmeeting/pstn/pstn_member_search_list_frame.h"
#include "uikit/control/ov_search_edit.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::contact_search;
using framework::Variant;

namespace {

constexpr wchar_t kNoContactPicture[] =
    L"platformres:app\\invite_Wnd\\image_errorcase_nocontact.png";
constexpr wchar_t kNoMatchPicture[] = L"platformres:app\\invite_Wnd\\image_errorcase_none.png";

}  // namespace

std::wstring NoMatchTip(std::wstring_view tip, std::wstring_view typed) {
  std::wstring text(tip);
  const size_t quote = text.find(L'"');
  // The tip 'No "" found' has its first quote at 3, so "Ann" goes in at 4 and gives 'No "Ann"
  // found'. A tip without a quote gets the typed text at its start.
  text.insert(quote == std::wstring::npos ? 0 : quote + 1, typed);
  return text;
}

// Both are defined here because the header only declares the list and dialog classes that the
// members hold, and destroying those members needs the full types.
PstnMemberSearchView::PstnMemberSearchView() = default;
PstnMemberSearchView::~PstnMemberSearchView() = default;

void PstnMemberSearchView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kResults, &PstnMemberSearchView::OnQueryListChanged);
  Subscribe(model, Property::kNumberChoice, &PstnMemberSearchView::ShowNumberDialog);
  Subscribe(model, Property::kChosen, &PstnMemberSearchView::OnSelectPhoneComplete);
  Subscribe(model, Property::kPlaceholder, [this](const Variant& text) {
    // The edit is null until BuildFrame has found it.
    if (search_edit_) search_edit_->SetPlaceholder(text.AsWStr());
  });
  Subscribe(model, Property::kSearchTip, [this](const Variant& text) {
    if (root_frame()) Find<IHVStatic>(L"SearchTip")->SetText(text.AsWStr());
  });
}

hv::Ref<IHVFrame> PstnMemberSearchView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(L"platformxtml:PstnMemberSearchWnd.xml|PstnMemberSearchWnd", host))
    return nullptr;
  const auto attributes = Util::Data::CreateZRData();
  attributes->SetString(L"xmluri", L"platformxtml:PstnMemberSearchWnd.xml|PstnMemberSearchList");
  list_ = ATL::MakeObject<CPstnMemberSearchListFrame>();
  // A list that could not be created is dropped, and OnQueryListChanged then ignores the results.
  if (list_->Create(Find(L"SearchResultFrame"), attributes) != S_OK) list_ = nullptr;
  search_edit_ = Find<IOVSearchEdit>(L"MemberSearchEdit");
  if (search_edit_) search_edit_->SetSearchListControl(list_);
  return root_frame();
}

void PstnMemberSearchView::OnActivate() {
  // One query goes out on opening, with whatever the edit holds, so the model has something to
  // answer before the first key is pressed.
  Search();
  On(search_edit_, hv::event::kTextChanged, &PstnMemberSearchView::Search);
  On(search_edit_, hv::event::kFocusChanged, &PstnMemberSearchView::OnSearchEditFocusChange);
  On(list_, member_list_event::kRowChosen, &PstnMemberSearchView::OnListItemSelected);
  search_edit_->SetFocus();
}

// ---- From the user ----------------------------------------------------------------------------

void PstnMemberSearchView::Search() {
  // The edit's text is UTF-16, and the query is sent as UTF-8.
  SendAction(Action::kSearch,
             Variant::Object({{kQueryKey, util::Utf16ToUtf8(search_edit_->GetText())}}));
}

void PstnMemberSearchView::OnSearchEditFocusChange(IZRData* data) {
  // Coming back to an empty edit repeats the empty query. Losing the focus, or gaining it with
  // text in the edit, sends nothing.
  if (data->GetBool(L"bFocus") && search_edit_->GetText().empty()) Search();
}

void PstnMemberSearchView::OnListItemSelected(IZRData* data) {
  // The model gets a position and no contact, so the list has to keep the order in which kResults
  // came.
  SendAction(Action::kChoose, data->GetInt(member_list_event::kRowIndex));
}

bool PstnMemberSearchView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                       const Variant& argument, Variant* /*reply*/) {
  if (!event.Is(PstnMemberSearchItemDialog::Event::kNumberChosen)) return false;
  // The argument is the dialog's Number as an integer: 0 for the short number, 1 for the phone
  // number.
  SendAction(Action::kChooseNumber, argument.AsInt32());
  return true;
}

// ---- From the model ---------------------------------------------------------------------------

void PstnMemberSearchView::OnQueryListChanged(const Variant& contacts) {
  if (!list_ || !contacts.IsArray()) return;
  UpdateEmptyState(contacts);
  list_->SetContacts(contacts);
}

void PstnMemberSearchView::UpdateEmptyState(const Variant& contacts) {
  const auto tip = Find<IHVStatic>(L"SearchTip");
  const auto picture = Find<IHVImage>(L"SearchBackground");
  const bool empty = contacts.AsArray().empty();
  // The tip and the picture share one condition and the list has the opposite one, so either the
  // rows show or the message does.
  tip->SetHidden(!empty);
  picture->SetHidden(!empty);
  list_->SetHidden(empty);
  if (!empty) return;
  const std::wstring typed = search_edit_->GetText();
  // No results for no text means that there are no contacts to show, which gets its own picture
  // and is not reported as a failed search.
  if (typed.empty()) {
    picture->SetImagePath(kNoContactPicture);
    return;
  }
  tip->SetText(NoMatchTip(ZRLoadString(L"IDS_PSTN_INVITE_SEARCH_NOT_FIND_TIP"), typed));
  picture->SetImagePath(kNoMatchPicture);
}

void PstnMemberSearchView::ShowNumberDialog(const Variant& numbers) {
  if (!root_frame()) return;
  // The dialog is made as a child of this view, so its choice arrives in OnViewEvent.
  auto dialog = MakeChild<PstnMemberSearchItemDialog>(nullptr, root_frame(), numbers);
  number_dialog_ = dialog;
  dialog->Show();
}

void PstnMemberSearchView::OnSelectPhoneComplete(const Variant& record) {
  SendViewEvent(Event::kNumberSelected, record);
  close_.Post();
}
