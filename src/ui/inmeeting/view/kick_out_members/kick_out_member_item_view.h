#pragma once

#include "contract/kick_out.h"
#include "ui/inmeeting/view/kick_out_members/kick_out_member_view_item.h"
#include "uikit/view/view_of.h"

// The view of one row of the remove-members window, with a model of its own, which it tells which
// member the row shows.
class KickOutMemberItemView : public ViewOf<contract::kick_out_row::Contract> {
 public:
  // `member` is an entry of contract::kick_out::kUserList.
  explicit KickOutMemberItemView(Variant member) : member_(std::move(member)) {}

  // The row is reused for another member.
  void SetMember(const Variant& member);
  const Variant& member() const { return member_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnUserInfoChanged(const Variant& info);

  ATL::CComPtr<CKickOutMemberViewItem> item_;
  Variant member_;
};
