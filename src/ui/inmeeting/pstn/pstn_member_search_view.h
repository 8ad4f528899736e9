#pragma once

#include <string>
#include <string_view>

#include "contract/contact_search.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

class CPstnMemberSearchListFrame;
class PstnMemberSearchItemDialog;
struct IOVSearchEdit;

// The tip for a search that found nothing: `typed` goes right after its first double quote.
std::wstring NoMatchTip(std::wstring_view tip, std::wstring_view typed);

// The window in which the user finds a contact by name and, when the contact has two numbers, picks
// one. The chosen number goes to the view that made it, and the window closes.
class PstnMemberSearchView : public ViewOf<contract::contact_search::Contract, HVUIView> {
 public:
  enum class Event {
    kNumberSelected = 0,  // A number record of contract/contact_search.h.
  };

  PstnMemberSearchView();
  ~PstnMemberSearchView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnSearchTextChanged();
  void OnSearchEditFocusChange(IZRData* data);
  void OnListItemSelected(IZRData* data);
  void Search();

  void OnQueryListChanged(const Variant& contacts);
  void UpdateEmptyState(const Variant& contacts);
  void ShowNumberDialog(const Variant& numbers);
  void OnSelectPhoneComplete(const Variant& record);

  hv::Ref<IOVSearchEdit> search_edit_;
  ATL::CComPtr<CPstnMemberSearchListFrame> list_;
  ViewHolder<PstnMemberSearchItemDialog> number_dialog_;
  // After the choice has been handed on, once the property's handlers have returned.
  CZRAsyncCallbackPtr<PstnMemberSearchView> close_{this, [this] { Dispose(); }};
};
