#pragma once

#include <memory>
#include <vector>

#include "contract/pay_info.h"
#include "ui/common/image_view.h"
#include "uikit/view/view_of.h"

// The account card of the personal center, with the rows of what the account comes with and a
// pop-up of the plan's entries that opens under its details button. It has no page: the personal
// center makes it in its window and tells it, by view events, when to hide the pop-up.
class ProfilePayInfoView : public ViewOf<contract::pay_info::Contract> {
 public:
  // The personal center is shown again.
  void ShowPayInfo();
  // Whether `window` is the card's pop-up.
  bool OwnsWindow(HWND window) const;
  void HideDetails();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnCard(const Variant& card);
  void UpdateCard(const Variant& card);
  void AddRow(const Variant& row, int position);
  void OnDetails(const Variant& details);
  void BuildDetailWindow(const Variant& details);
  void ShowDetails();
  void SendClick(int tag);

  hv::Ref<IHVFrame> panel_;
  hv::Ref<IHVFrame> detail_window_;
  hv::Ref<IHVFrame> detail_content_;
  contract::pay_info::AccountType type_ = contract::pay_info::AccountType::kFree;
  std::vector<ViewHolder<ImageView>> image_views_;
  bool refreshed_on_activate_ = false;
};
