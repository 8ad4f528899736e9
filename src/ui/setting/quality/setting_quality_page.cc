#include "ui/setting/quality/setting_quality_page.h"

#include "ui/setting/quality/setting_quality_item_view_chart.h"
#include "ui/setting/quality/setting_quality_item_view_sys.h"
#include "uikit/element/element_helpers.h"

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

void PlaceCard(IHVFrame* page, const SettingQualityItemView& card) {
  constexpr int kHalfGap = 5;
  IHVFrame* const root = card.root_frame();
  if (!page || !root) return;
  // Only the general page has one.
  const auto top = FindOptionalChild<IHVStackPanel>(page, L"topQualityGeneralPanel");
  if (HasChart(card.card_type()) || !top) {
    page->AddFrame(root, nullptr);
    return;
  }
  root->SetMargin(card.card_type() == Card::kCpu ? hv::Insets{0, 0, kHalfGap, 0}
                                                 : hv::Insets{kHalfGap, 0, 0, 0});
  top->AddFrame(root, nullptr);
}

}  // namespace quality_page
