#pragma once

#include <map>
#include <span>

#include "contract/select_identity.h"
#include "ui/account/form_view.h"
#include "ui/account/identity/identity_card.h"
#include "uikit/control/ov_list_view.h"

// The page on which the user chooses among the account's identities, one card for each.
class SelectLoginView : public FormViewOf<contract::select_identity::Contract> {
 public:
  explicit SelectLoginView(Variant params) : page_params_(std::move(params)) {}

 protected:
  void OnActivate() override;

  std::span<const Variant> identities() const;
  void SelectAndReveal(int index);

  const Variant page_params_;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  int GetItemCount() { return static_cast<int>(identities().size()); }
  int GetItemType(int index) { return static_cast<int>(IdentityTypeOf(identities()[index])); }
  ATL::CComPtr<IHVFrame> GetItemFrame(const uikit::ItemRequest& request);

  // `mark` is the selected or the hovered index.
  void MoveMark(int& mark, int index);
  void UpdateItemState(int index);
  bool IsHighlighted(int index) const { return index == selected_index_ || index == hover_index_; }

  // Enter on the cards, as on the button.
  void ConfirmIfEnabled();
  void Confirm();

  hv::Ref<IOVListView> list_view_;
  COVListViewAdpaterPtr<SelectLoginView> list_adapter_{this, &SelectLoginView::GetItemCount,
                                                       &SelectLoginView::GetItemFrame, nullptr,
                                                       &SelectLoginView::GetItemType};
  std::map<IHVFrame*, IdentityCard> cards_;
  int selected_index_ = 0;
  int hover_index_ = uikit::kNoItem;
};
