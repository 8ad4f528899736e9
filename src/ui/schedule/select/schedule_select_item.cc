#include "ui/schedule/select/schedule_select_item.h"

#include <utility>

#include "contract/schedule_select.h"
#include "uikit/element/element_helpers.h"
#include "uikit/tips/tips_bubble.h"
#include "uikit/view/view_holder.h"
#include "util/log.h"
#include "util/text.h"

using namespace contract::schedule_select;

namespace {

constexpr int kFailed = -1;

// With the padding, where the check mark lies.
int HorizontalMargins(IHVFrame* frame) {
  return frame->GetMargin().Width() + frame->GetPadding().Width();
}

}  // namespace

ScheduleSelectItem::ScheduleSelectItem(ClickCallback on_click, std::wstring skin)
    : on_click_(std::move(on_click)), skin_(std::move(skin)) {}

ScheduleSelectItem::~ScheduleSelectItem() {
  if (bubble_) bubble_->Dispose();
}

int ScheduleSelectItem::BuildFrame() {
  itm_frame_ = CreateHVFrameByXtml(skin_);
  if (!itm_frame_) {
    ORVANE_LOG(Failure) << "create the itm_frame_ wnd failed";
    return kFailed;
  }
  check_ = FindChildImage(itm_frame_, L"check");
  if (!check_) {
    ORVANE_LOG(Failure) << "get the check btn failed";
    return kFailed;
  }
  wording_ = FindChildStatic(itm_frame_, L"wording");
  if (!wording_) {
    ORVANE_LOG(Failure) << "get the nick_name_ failed";
    return kFailed;
  }
  info_ = FindChildFrame(itm_frame_, L"meetingInfo");
  if (!info_) {
    ORVANE_LOG(Failure) << "get the meetingInfo failed";
    return kFailed;
  }
  menu_item_panel_ = FindChildFrame(itm_frame_, L"MenuItmPanel");
  hover_back_ = FindChildFrame(itm_frame_, L"hoverBack");
  messages_.AddMessageHandler(itm_frame_, hv::MessageId::kPointerMove,
                              &ScheduleSelectItem::OnPointerMove);
  return 0;
}

void ScheduleSelectItem::SetInfo(const framework::Variant& info) {
  if (!info.Has(kWording)) return;
  wording_->SetText(info.GetWStr(kWording));
  desc_ = info.GetWStr(kDesc);
  info_->SetHidden(desc_.empty());
  // Without a description there is nothing to show over the icon.
  if (desc_.empty()) messages_.Clear();
  check_->SetHidden(!info.GetBool(kChecked));
  info_data_ = info;
}

int ScheduleSelectItem::GetItemWidth() {
  if (!info_) {
    ORVANE_LOG(Failure) << "info_ == nullptr";
    return 0;
  }
  if (!menu_item_panel_) {
    ORVANE_LOG(Failure) << "menu_item_panel_ == nullptr";
    return 0;
  }
  // In logical pixels, as the skin gives the margins.
  return wording_->GetTextSize().cx + info_->GetWidth() + HorizontalMargins(info_) +
         HorizontalMargins(menu_item_panel_) + HorizontalMargins(itm_frame_);
}

void ScheduleSelectItem::OnLButtonClick() {
  ORVANE_LOG(Trace) << "click the schedule select itm";
  if (on_click_) on_click_(info_data_);
}

void ScheduleSelectItem::OnMouseEnter() {
  if (hover_back_) hover_back_->SetHidden(false);
}

void ScheduleSelectItem::OnMouseLeave() {
  if (hover_back_) hover_back_->SetHidden(true);
}

void ScheduleSelectItem::OnPointerMove(hv::Message& message) {
  if (desc_.empty()) return;
  const RECT icon = info_->GetScreenRect();
  const bool inside = PtInRect(&icon, message.point);
  if (inside == hovering_) return;
  hovering_ = inside;
  inside ? ShowBubble() : HideBubble();
}

void ScheduleSelectItem::ShowBubble() {
  const auto bubble = MakeView<TipsBubble>(nullptr);
  if (const auto previous = std::exchange(bubble_, bubble)) previous->Dispose();
  // Below the icon, in a window that the menu owns, so that the menu stays open under it. It
  // leaves the activation with the menu: handed to the tip and back as it hides, the activation
  // can be lost to no window on the way, which closes the menu.
  bubble_ = TipsBubble::BuildBeside(bubble, {.host = itm_frame_, .up = true, .text = desc_}, info_);
  bubble_->SetActivateOnShow(false);
  bubble_->ShowAt(info_);
}

void ScheduleSelectItem::HideBubble() {
  if (bubble_) bubble_->Hide();
}
