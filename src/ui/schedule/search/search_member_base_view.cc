/*
 * Stands between a search box's child view and its model, holding little beyond the last member
 * list and texts it was given. What the user types, clicks or picks reaches the handlers as
 * callbacks and leaves as model actions; what the model publishes comes back through property
 * subscriptions and is passed to the child. The child is made in BuildFrame, wired in OnActivate
 * and dropped in OnDeactivate, so methods test it before use. Sending an action can run code that
 * closes the form, which is why the child is tested again after some actions.
 */
#include "ui/schedule/search/search_member_base_view.h"

#include "ui/schedule/search/schedule_invite_menu.h"
#include "ui/schedule/search/search_contact_view.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

namespace {

using namespace contract::schedule_search;
using schedule_search_event::ToBox;
using schedule_search_event::ToOwner;

// Two names or more make a pasted list, which the model recognises as a whole.
constexpr int kListSemicolons = 2;

}  // namespace

// An empty string counts as blank too, since nothing is found in it. Line breaks are not in the
// set, so a text of one newline is not blank.
bool IsBlankSearchText(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

SearchMemberBaseView::~SearchMemberBaseView() = default;

template <typename... Arguments>
std::function<void(Arguments...)> SearchMemberBaseView::WhileAlive(
    void (SearchMemberBaseView::*handler)(Arguments...)) {
  // The lambda holds only a weak pointer, so a callback kept by the child does not keep this view
  // alive. The locked pointer lasts for the whole handler call, so the view cannot be destroyed
  // halfway through, though child_ may still be reset.
  return [this, weak = weak_from_this(), handler](Arguments... arguments) {
    if (const auto alive = weak.lock()) (this->*handler)(arguments...);
  };
}

// Null is returned on success as well as on failure, because the box goes into a panel that the
// owner already has. Whether child_ is set is what tells the two apart.
hv::Ref<IHVFrame> SearchMemberBaseView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> panel =
      FindChildStackPanel(parent_frame(), GetSearchContactFrameName()).Get();
  if (!panel) {
    ORVANE_LOG(Error) << "no frame for the member search";
    return nullptr;
  }
  // A repeated build disposes of the earlier box before another takes over the same panel.
  if (child_) child_->Dispose();
  child_ = MakeChild<SearchContactView>(nullptr, panel);
  return nullptr;
}

void SearchMemberBaseView::OnActivate() {
  if (!child_) return;
  child_->SetTextChangedCallback(WhileAlive(&SearchMemberBaseView::OnSearchTextChanged));
  child_->SetEditClickedCallback(WhileAlive(&SearchMemberBaseView::OnSearchEditClicked));
  child_->SetFocusCallback(WhileAlive(&SearchMemberBaseView::OnSearchEditFocusChanged));
  child_->SetSuggestionPickedCallback(WhileAlive(&SearchMemberBaseView::OnSuggestionPicked));
  child_->SetRemoveCallback(WhileAlive(&SearchMemberBaseView::OnMemberRemoveClicked));
  child_->SetExpandCallback(WhileAlive(&SearchMemberBaseView::OnExpandClicked));
}

void SearchMemberBaseView::OnDeactivate() {
  // Drops a focus check still waiting to run before the box that it would look at goes away.
  focus_check_.EraseAll();
  if (child_) child_->Dispose();
  child_.reset();
}

void SearchMemberBaseView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kSearchTip, [this](const Variant& tip) { ShowSearchTip(tip); });
  Subscribe(model, Property::kMaxLength, [this](const Variant& length) {
    if (child_) child_->SetSearchEditMaxLength(length.AsInt32());
  });
  Subscribe(model, Property::kMemberListUpdate,
            [this](const Variant& value) { OnMemberListUpdate(value); });
  Subscribe(model, Property::kSuggestions, [this](const Variant& list) {
    if (child_) child_->UpdateSuggestionList(list);
  });
  Subscribe(model, Property::kSearching, &SearchMemberBaseView::OnSearching);
  Subscribe(model, Property::kMemberList,
            [this](const Variant& list) { OnMemberListChanged(list); });
  Subscribe(model, Property::kExpanded, &SearchMemberBaseView::OnExpanded);
  Subscribe(model, Property::kSelectedMembers, [this](const Variant& members) {
    if (child_) child_->SetMembers(members);
  });
  Subscribe(model, Property::kExpandButton, [this](const Variant& shown) {
    if (child_) child_->ShowExpandButton(shown.AsBool());
  });
  Subscribe(model, Property::kTexts, &SearchMemberBaseView::OnTexts);
  Subscribe(model, Property::kSearchMask, &SearchMemberBaseView::OnSearchMask);
}

bool SearchMemberBaseView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                       const Variant& argument, Variant* /*reply*/) {
  // Empty for events of any other kind, which are reported as not handled.
  const auto from_owner = event.As<ToBox>();
  if (!from_owner) return false;
  switch (*from_owner) {
    case ToBox::kComplete:
      SendAction(Action::kComplete);
      return true;
    case ToBox::kModify:
      SendAction(Action::kModify, argument);
      return true;
  }
  return false;
}

void SearchMemberBaseView::SetSearchPrompt(const std::string& text) {
  if (child_) child_->SetSearchPrompt(text);
}

void SearchMemberBaseView::SetMemberTitle(const std::string& text) {
  if (child_) child_->SetMemberTitle(text);
}

void SearchMemberBaseView::SetToolTipText(const std::string& text) {
  if (child_) child_->SetToolTipText(text);
}

void SearchMemberBaseView::ShowSearchContactNewImage(bool show) {
  if (child_) child_->ShowNewImage(show);
}

void SearchMemberBaseView::ShowSuggestionPopup(bool show) {
  if (child_) child_->ShowSuggestionPopup(show);
}

// With no box the answer is true, as nothing can be showing.
bool SearchMemberBaseView::IsSuggestionPopupHidden() const {
  return !child_ || child_->IsSuggestionPopupHidden();
}

bool SearchMemberBaseView::IsErrorTipHidden() const {
  return !child_ || child_->IsErrorTextHidden();
}

void SearchMemberBaseView::HandleNavigationKey(int virtual_key) {
  if (child_) child_->HandleNavigationKey(virtual_key);
}

void SearchMemberBaseView::UpdateMemberList(const Variant& data) {
  // Stored before the model hears of it, so GetMemberList already gives the new list while the
  // action runs.
  member_list_ = data[kMemberList];
  SendAction(Action::kUpdateMemberList, data);
}

void SearchMemberBaseView::OpenSelectContact() {
  SendAction(Action::kOpen, Variant::Object({{kUserType, GetUserType()},
                                             {kSelectContactType, 0},
                                             {kPageType, GetPageType()}}));
}

void SearchMemberBaseView::OnSearchTextChanged(const std::string& text) {
  if (IsBlankSearchText(text)) {
    ShowSuggestionPopup(false);
    return;
  }
  Query(text);
}

void SearchMemberBaseView::OnSearchEditClicked() {
  // A click brings the pop-up back for text still in the edit; while it is showing, the click
  // sends no second query.
  if (!child_ || !child_->IsSuggestionPopupHidden()) return;
  const std::string text = child_->GetSearchText();
  if (!IsBlankSearchText(text)) Query(text);
}

void SearchMemberBaseView::Query(const std::string& text) {
  Variant query =
      Variant::Object({{kQueryKey, text}, {kQueryLast, true}, {kNeedQueryListResult, true}});
  SendAction(Action::kQuery, query);
  query.Set(kText, text);
  // The same object carries the text out and the semicolon count back, so it must be read after
  // this action.
  SendAction(Action::kMeasureText, query);
  // The answers may have closed the form.
  if (!child_) return;
  // A count of 0 or 1 shows the pop-up; 2 or more hides it.
  ShowSuggestionPopup(query.GetInt32(kSemicolonNum) < kListSemicolons);
}

void SearchMemberBaseView::OnSearchEditFocusChanged(bool focused) {
  // The pop-up takes no focus, but a click in it passes through the edit's loss first.
  if (!focused) focus_check_.Post();
  if (focus_callback_) focus_callback_(focused);
}

// Runs from the posted check, once the focus has moved on, and keeps the pop-up if its own window
// now has the keyboard.
void SearchMemberBaseView::HidePopupUnlessFocused() {
  if (!child_) return;
  const HWND popup = child_->GetSuggestionPopupWindow();
  // GetFocus can return null, so the test of popup keeps a missing window from matching a missing
  // focus.
  if (popup && ::GetFocus() == popup) return;
  ShowSuggestionPopup(false);
}

void SearchMemberBaseView::OnSuggestionPicked(int index, const Variant& item) {
  ShowSuggestionPopup(false);
  SendAction(Action::kPick, index);
  SendAction(Action::kPickMember, item);
  // Clears the typed text once the model has the pick. The box is tested again because either
  // action may have led to its removal.
  if (child_) child_->SetSearchText({});
}

void SearchMemberBaseView::OnMemberRemoveClicked(int /*index*/, const Variant& member) {
  SendAction(Action::kRemove, member);
}

void SearchMemberBaseView::OnExpandClicked() { SendAction(Action::kToggleExpand); }

void SearchMemberBaseView::ShowSearchTip(const Variant& tip) {
  if (child_) {
    child_->SetMemberCountTip(tip.GetStr(kMemberTip));
    child_->ShowErrorText(tip.GetBool(kShowError));
    child_->SetErrorText(tip.GetStr(kErrorTip));
  }
  // Outside the test of child_, so the schedule form is told even when there is no box to update.
  if (GetPageType() == PageType::kScheduleForm) SendViewEvent(ToOwner::kSearchTipShown);
}

void SearchMemberBaseView::OnMemberListChanged(const Variant& list) {
  member_list_ = list;
  SendViewEvent(ToOwner::kMemberListChanged,
                Variant::Object({{kUserType, GetUserType()}, {kInviteList, list}}));
}

void SearchMemberBaseView::OnSearching(const Variant& searching) {
  // Only a true value switches the face; false, or a value that is not a bool, leaves the pop-up
  // as it is.
  if (!child_ || !searching.IsBool() || !searching.AsBool()) return;
  child_->SetSearchState(ScheduleInviteMenu::Face::kSearching);
}

void SearchMemberBaseView::OnExpanded(const Variant& expanded) {
  if (!child_) return;
  child_->SetExpandButtonText(texts_.GetStr(expanded.AsBool() ? kCollapseText : kExpandText));
}

void SearchMemberBaseView::OnTexts(const Variant& texts) {
  // Kept even without a box, since OnExpanded takes its button label from here.
  texts_ = texts;
  if (!child_) return;
  child_->SetSearchingText(texts.GetStr(kSearchingText));
  child_->SetNotFoundText(texts.GetStr(kNotFoundText));
  child_->SetBatchRecognitionText(texts.GetStr(kBatchText));
}

void SearchMemberBaseView::OnSearchMask(const Variant& shown) {
  if (!child_) return;
  child_->ShowSearchEditMask(shown.AsBool());
  // Taking the mask away also empties the edit; putting it up leaves the text alone.
  if (!shown.AsBool()) child_->SetSearchText({});
}
