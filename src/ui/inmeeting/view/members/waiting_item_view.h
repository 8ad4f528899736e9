#pragma once

#include "contract/waiting_members.h"
#include "ui/inmeeting/view/members/waiting_member_view_item.h"
#include "uikit/view/view_of.h"

// Binds one row of the waiting room's list to a member, through a row model of its own. The list
// makes one for each row frame and afterwards only hands it new entries.
class WaitingItemView : public ViewOf<contract::waiting_member::Contract> {
 public:
  // `entry` is an entry of the list's array.
  explicit WaitingItemView(const Variant& entry);

  // The row shows this entry now; the model hears of it.
  void UpdateData(const Variant& entry);
  const Variant& data() const { return data_; }
  // The model's last description of the member; null before the first.
  const Variant& user_info() const { return user_info_; }

  const ATL::CComPtr<CWaitingMemberViewItem>& item() const { return item_; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  void OnUserInfoChanged(const Variant& info);

  ATL::CComPtr<CWaitingMemberViewItem> item_;
  Variant data_;
  Variant user_info_;
};

// The organisation as a row has room for it: a long one keeps its two ends.
std::wstring ShortenOrganization(std::wstring_view text);
