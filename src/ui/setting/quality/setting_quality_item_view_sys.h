#pragma once

#include "ui/setting/quality/setting_quality_item_view.h"

// The processor or memory card: how much of the system the client uses, beside the rest, in
// words and as two bars.
class SettingQualityItemViewSys : public SettingQualityItemView {
 public:
  explicit SettingQualityItemViewSys(Card card_type);

  void Update(const framework::Variant& data) override;
};

namespace quality_card {

struct UsageBars {
  int app_width;
  int other_width;

  bool operator==(const UsageBars&) const = default;
};

// The widths of the client's bar and of the rest's in a track `width` wide, from the client's and
// the whole system's use in percent. Truncated; a share below nothing gives no bar.
UsageBars MeasureUsageBars(int width, int app_percent, int total_percent);

}  // namespace quality_card
