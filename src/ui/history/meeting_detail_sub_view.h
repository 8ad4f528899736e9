#pragma once

#include "contract/meeting_detail.h"
#include "ui/history/meeting_detail_items.h"
#include "uikit/view/view_of.h"

namespace meeting_detail {

// The button `index` (0 to 2) of a sub row, as the row describes it.
ButtonLook OperationOf(const framework::Variant& row, int index);

}  // namespace meeting_detail

// A sub row of the detail list, with a model of its own that hears its operation buttons. The
// detail window hands it each row that the list shows in its element.
class MeetingDetailSubView : public ViewOf<contract::meeting_detail_sub::Contract> {
 public:
  explicit MeetingDetailSubView(Variant row) : row_(std::move(row)) {}

  void Update(const Variant& row);
  IMeetingDetailSubItem* item() const { return item_; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnOperationClick(int index);

  ATL::CComPtr<CMeetingDetailSubItem> item_;
  Variant row_;
};
