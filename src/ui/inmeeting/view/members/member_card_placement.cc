/*
 * Gives the member's card its place and its hover changes. The position goes in before Show,
 * because the card lays itself out from the stored rectangles when its show timer fires.
 */
#include "ui/inmeeting/view/members/member_card_placement.h"

#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"

void ShowCardBesideRow(MemberDetailTips& card, IHVFrame* row, const framework::Variant& record) {
  {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT row_rect = row->GetScreenRect();
    card.SetPosition(hv::helper::GetMonitorInfoFromRect(row_rect).rcMonitor, row_rect,
                     hv::OriginOf(row_rect));
  }
  card.Show(record);
}

void FollowCardHover(MemberDetailTips& card, hv::MessageId message, int hide_delay_ms) {
  if (message == hv::MessageId::kPointerEnter) card.MoveToTips();
  if (message == hv::MessageId::kPointerLeave) card.Hide(hide_delay_ms);
}
