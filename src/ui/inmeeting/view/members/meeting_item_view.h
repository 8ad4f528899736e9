#pragma once

#include <string>

#include "contract/member_row.h"
#include "ui/inmeeting/view/members/member_view_item.h"
#include "uikit/view/view_of.h"

// The view behind one member's row. Its model turns the member's key into the member's record;
// the list binds the row to another member when it reuses the row's frame.
class MeetingItemView : public ViewOf<contract::member_row::Contract> {
 public:
  // `element` is the member's key, an entry of the panel's array.
  explicit MeetingItemView(Variant element);

  // Shows another member, or the same one afresh. The row keeps showing the last record until the
  // model answers.
  void UpdateElement(const Variant& element);
  // Null before the first record.
  const Variant& GetUserInfo() const { return user_info_; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;

  void OnUserInfoChanged(const Variant& record);

  Variant element_;
  Variant user_info_;
  ATL::CComPtr<CMemberViewItem> member_item_;
};

// The texts that a row shows for a record.
namespace member_row {

// The organisation line, cut in its middle when it is long.
std::wstring OrganizationLine(const framework::Variant& record);
// "#RRGGBB"; red when the record has none.
hv::Color NoiseColor(const framework::Variant& record);

}  // namespace member_row
