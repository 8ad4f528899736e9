/*
 * Shows network figures that the owner hands in as finished texts, and passes a click on the check
 * text to the owner's callback. BuildFrame loads the layout whose statics both setters write to,
 * so it has to run before them.
 */
#include "ui/inmeeting/tips/network_quality_tips.h"

#include "contract/network_details.h"

using namespace contract::network_details;

hv::Ref<IHVFrame> NetworkQualityTips::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadBubble(L"platformxtml:NetworkQualityBubbleWnd.xml|NetworkQualityBubble", host);
  return root_frame();
}

void NetworkQualityTips::OnActivate() {
  HoverBubble::OnActivate();
  // The click target is the same element whose text SetTitleTexts sets from kCheckTitle.
  OnClick(L"networkQualityStateCheck", &NetworkQualityTips::OnNetworkCheckClick);
}

void NetworkQualityTips::SetTitleTexts(const Variant& details) {
  Find<IHVStatic>(L"networkQualityStateCheck")->SetText(details.GetWStr(kCheckTitle));
  Find<IHVStatic>(L"networkQualityRttTitle")->SetText(details.GetWStr(kRttTitle));
  Find<IHVStatic>(L"networkQualityPingTitle")->SetText(details.GetWStr(kPingTitle));
  Find<IHVStatic>(L"networkQualityLossRateTitle")->SetText(details.GetWStr(kLossRateTitle));
}

void NetworkQualityTips::SetQualityValues(const Variant& details) {
  Find<IHVStatic>(L"networkQualityState")->SetText(details.GetWStr(kState));
  Find<IHVStatic>(L"networkQualityRtt")->SetText(details.GetWStr(kRtt));
  Find<IHVStatic>(L"networkQualityPing")->SetText(details.GetWStr(kPing));
  Find<IHVStatic>(L"networkQualityUpLossRate")->SetText(details.GetWStr(kUpLossRate));
  Find<IHVStatic>(L"networkQualityDownLossRate")->SetText(details.GetWStr(kDownLossRate));
}

void NetworkQualityTips::SetPosition(POINT point) {
  constexpr int kGap = 3;
  // A point of {200, 60} puts the body at {200, 63}.
  MoveBodyTo({point.x, point.y + kGap});
}

void NetworkQualityTips::OnNetworkCheckClick() {
  // Without a callback the click does nothing; the copy lets the callback replace on_check_ while
  // it runs.
  if (const auto on_check = on_check_) on_check();
}
