#include "ui/setting/quality/setting_quality_page.h"

#include "ui/setting/quality/setting_quality_item_view_chart.h"
#include "ui/setting/quality/setting_quality_item_view_sys.h"

namespace quality_page {

using contract::quality_card::Card;

bool HasChart(Card card) { return card != Card::kCpu && card != Card::kMemory; }

std::unique_ptr<SettingQualityItemView> MakeCard(Card card,
                                                 SettingQualityItemViewListener* listener) {
  if (!HasChart(card)) return std::make_unique<SettingQualityItemViewSys>(card);
  auto chart = std::make_unique<SettingQualityItemViewChart>(card);
  chart->SetListener(listener);
  return chart;
}

}  // namespace quality_page
