#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "contract/schedule_search.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

class SearchContactView;

// Whether a search text is empty, or nothing but blanks and tabs.
bool IsBlankSearchText(std::string_view text);

// The base of the member search boxes: the invitees and hosts of the schedule form, and the hosts
// of the personal room. It builds a SearchContactView into the owner's stack panel that
// GetSearchContactFrameName names, turns what the user does there into the model's actions and
// what the model publishes into calls on it. The searching, the lists and every text are the
// model's (contract/schedule_search.h).
//
// The owner makes a subclass with the model of contract::schedule_search::kModelId, initialises it
// under a frame of its skin that holds that stack panel, and then calls OpenSelectContact once.
class SearchMemberBaseView : public ViewOf<contract::schedule_search::Contract, AppView> {
 public:
  ~SearchMemberBaseView() override;

  void SetSearchPrompt(const std::string& text);
  void SetMemberTitle(const std::string& text);
  void SetToolTipText(const std::string& text);
  void ShowSearchContactNewImage(bool show);
  // Showing places the pop-up under the search edit.
  void ShowSuggestionPopup(bool show);
  bool IsSuggestionPopupHidden() const;
  bool IsErrorTipHidden() const;
  // The up and down arrows and Enter, while the pop-up shows its results.
  void HandleNavigationKey(int virtual_key);
  // Called with true or false as the search edit gains or loses the keyboard.
  void SetFocusCallback(std::function<void(bool)> callback) {
    focus_callback_ = std::move(callback);
  }
  Variant GetMemberList() const { return member_list_; }
  // `data` holds kMemberList; the model hears all of it.
  void UpdateMemberList(const Variant& data);
  void OpenSelectContact();

 protected:
  // The stack panel of the owner's skin that the box is built into.
  virtual std::wstring GetSearchContactFrameName() const = 0;
  virtual contract::schedule_search::UserType GetUserType() const = 0;
  virtual contract::schedule_search::PageType GetPageType() const {
    return contract::schedule_search::PageType::kScheduleForm;
  }
  virtual void ShowSearchTip(const Variant& tip);
  virtual void OnMemberListUpdate(const Variant& /*value*/) {}
  virtual void OnMemberListChanged(const Variant& list);

  const std::shared_ptr<SearchContactView>& search_contact() const { return child_; }

  void OnDeactivate() override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void SubscribeProperties(Model* model) override;

 private:
  // Runs `handler` with the arguments while this view lives.
  template <typename... Arguments>
  std::function<void(Arguments...)> WhileAlive(void (SearchMemberBaseView::*handler)(Arguments...));

  void OnSearchTextChanged(const std::string& text);
  void OnSearchEditClicked();
  void OnSearchEditFocusChanged(bool focused);
  void OnSuggestionPicked(int index, const Variant& item);
  void OnMemberRemoveClicked(int index, const Variant& member);
  void OnExpandClicked();
  void Query(const std::string& text);
  void HidePopupUnlessFocused();

  void OnSearching(const Variant& searching);
  void OnExpanded(const Variant& expanded);
  void OnTexts(const Variant& texts);
  void OnSearchMask(const Variant& shown);

  Variant member_list_;
  Variant texts_;
  std::shared_ptr<SearchContactView> child_;
  std::function<void(bool)> focus_callback_;
  CZRAsyncCallbackPtr<SearchMemberBaseView> focus_check_{
      this, &SearchMemberBaseView::HidePopupUnlessFocused};
};
