#include "ui/inmeeting/view/members/member_card_placement.h"

#include "hv/dpi.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

constexpr int kCardWidth = 200;

}  // namespace

void ShowCardBesideRow(MemberDetailTips& card, IHVFrame* row, const framework::Variant& record) {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT row_rect = row->GetScreenRect();
  const POINT row_point = hv::OriginOf(row_rect);
  const RECT monitor = hv::helper::GetMonitorInfoFromRect(row_rect).rcMonitor;
  const POINT place =
      PlaceMemberCard(monitor, row_point, row_rect, Util::HV::DPI::Scaled(kCardWidth));
  card.SetPosition(place, row_rect, row_point);
  card.Show(record);
}

void FollowCardHover(MemberDetailTips& card, hv::MessageId message, int hide_delay_ms) {
  if (message == hv::MessageId::kPointerEnter) card.MoveToTips();
  if (message == hv::MessageId::kPointerLeave) card.Hide(hide_delay_ms);
}
