#include "ui/history/meeting_detail_sub_view.h"

#include "uikit/element/element_helpers.h"

using namespace contract::meeting_detail_sub;
using contract::meeting_detail::kDesc;
using contract::meeting_detail::kOperateId;
using contract::meeting_detail::kTitle;

namespace {

struct OperationKeys {
  const char* content;
  const char* color;
  const char* enable;
  const char* action_type;
};

constexpr OperationKeys kOperations[] = {
    {kContent, kColor, kEnable, kActionType},
    {kContent1, kColor1, kEnable1, kActionType1},
    {kContent2, kColor2, kEnable2, kActionType2},
};

}  // namespace

namespace meeting_detail {

ButtonLook OperationOf(const framework::Variant& row, int index) {
  const OperationKeys& keys = kOperations[index];
  return {row.GetWStr(keys.content), ColorOf(row.GetStr(keys.color)), row.GetBool(keys.enable)};
}

}  // namespace meeting_detail

hv::Ref<IHVFrame> MeetingDetailSubView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  item_ = CreateElement<CMeetingDetailSubItem>(host);
  return AdoptFrame(item_);
}

void MeetingDetailSubView::OnActivate() {
  for (int i = 0; i < static_cast<int>(std::size(kOperations)); ++i) {
    OnClick(Find(CMeetingDetailSubItem::kOperationButtons[i]), [this, i] { OnOperationClick(i); });
  }
}

void MeetingDetailSubView::Update(const Variant& row) {
  row_ = row;
  if (!item_) return;
  item_->SetTitle(row.GetWStr(kTitle));
  item_->SetValue(row.GetWStr(kDesc));
  item_->SetIconTip(row.GetWStr(kWarningTip));
  item_->SetShowIcon(row.GetBool(kShowIcon));
  for (int i = 0; i < static_cast<int>(std::size(kOperations)); ++i) {
    item_->SetOperation(i, meeting_detail::OperationOf(row, i));
  }
}

// The button's own enabled state decides whether it can be pressed; the click sends the row.
void MeetingDetailSubView::OnOperationClick(int index) {
  Variant argument = row_;
  argument.Set(kOperateId, row_[kOperations[index].action_type]);
  SendDoAction(Action::kOperation, argument);
}
