#include "ui/setting/quality/setting_quality_item_view_sys.h"

#include <algorithm>

#include "hv/image.h"
#include "uikit/element/element_helpers.h"

namespace {

using namespace contract::quality_card;

constexpr wchar_t kUsageSkin[] = L"platformxtml:SettingQuality.xml|QualityItemSysUsagePanel";

}  // namespace

namespace quality_card {

UsageBars MeasureUsageBars(int width, int app_percent, int total_percent) {
  // Shares of a whole: whatever the back end reports, no bar leaves its track.
  app_percent = std::clamp(app_percent, 0, 100);
  total_percent = std::clamp(total_percent, 0, 100);
  return {std::max(0, width * app_percent / 100),
          std::max(0, width * (total_percent - app_percent) / 100)};
}

}  // namespace quality_card

SettingQualityItemViewSys::SettingQualityItemViewSys(Card card_type)
    : SettingQualityItemView(card_type) {
  FindChildFrame(root_frame(), L"infoStatic")->SetHidden(false);
  if (const hv::Ref<IHVFrame> usage = CreateHVFrameByXtml(kUsageSkin); usage && root_frame()) {
    root_frame()->AddFrame(usage, nullptr);
  }
}

void SettingQualityItemViewSys::Update(const framework::Variant& data) {
  SettingQualityItemView::Update(data);
  IHVFrame* const root = root_frame();
  const hv::Ref<IHVImage> tips = FindChildImage(root, L"tipsImage");
  tips->SetToolTip(data.GetWStr(kErrorIconTooltips));
  tips->SetHidden(!data.GetBool(kErrorIconVisible));
  SetChildStaticText(root, L"infoStatic", data.GetStr(kDesc));
  SetChildStaticText(root, L"appNameStatic", data.GetStr(kAppUsageTitle));
  SetChildStaticText(root, L"appSysUsageStatic", data.GetStr(kAppUsageText));
  SetChildStaticText(root, L"otherNameStatic", data.GetStr(kTotalUsageTitle));
  SetChildStaticText(root, L"otherSysUsageStatic", data.GetStr(kOtherUsageText));

  const hv::Ref<IHVFrame> track = FindChildFrame(root, L"sysUsageBar");
  if (!track) return;
  const RECT rect = track->GetRect();
  const quality_card::UsageBars bars = quality_card::MeasureUsageBars(
      rect.right - rect.left, data.GetInt32(kAppUsage), data.GetInt32(kTotalUsage));
  FindChildFrame(track, L"appSysUsageBar")->SetSize({bars.app_width, -1});
  FindChildFrame(track, L"otherSysUsageBar")->SetSize({bars.other_width, -1});
}
