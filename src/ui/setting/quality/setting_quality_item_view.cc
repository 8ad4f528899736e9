/*
 * Builds a statistics card's elements from its skin, picks the icon by the card's kind and fills
 * in the title, leaving the figures to derived classes.
 */
#include "ui/setting/quality/setting_quality_item_view.h"

#include <string>

#include "uikit/element/element_helpers.h"

namespace {

using contract::quality_card::Card;

constexpr wchar_t kCardSkin[] = L"platformxtml:SettingQuality.xml|QualityItem";

const wchar_t* IconName(Card card) {
  // Has no default case, so a compiler that checks switches over enums can point out a kind added
  // without an icon.
  switch (card) {
    case Card::kCpu:
      return L"cpu";
    case Card::kMemory:
      return L"memory";
    case Card::kInternet:
      return L"internet";
    case Card::kAudio:
      return L"audio";
    case Card::kVideo:
      return L"video";
    case Card::kScreenSharing:
      return L"screensharing";
  }
  return L"";
}

}  // namespace

SettingQualityItemView::SettingQualityItemView(Card card_type)
    : card_type_(card_type), root_(CreateHVFrameByXtml(kCardSkin)) {
  SetChildImagePath(
      root_, L"iconImage",
      std::wstring(L"res:app\\setting_wnd\\quality\\") + IconName(card_type) + L".png");
}

SettingQualityItemView::~SettingQualityItemView() = default;

// An override has to call this as well, or the title stays unset.
void SettingQualityItemView::Update(const framework::Variant& data) {
  SetChildStaticText(root_, L"titleStatic", data.GetStr(contract::quality_card::kTitle));
}
