#pragma once

#include <array>
#include <map>
#include <memory>

#include "contract/setting_quality.h"
#include "ui/setting/quality/setting_quality_item_view.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"
#include "util/log.h"

namespace quality_page {

// What tells the two pages apart.
struct Setup {
  const wchar_t* skin;
  // In the order shown; each is also the property that feeds it.
  std::array<contract::quality_card::Card, 3> cards;
};

// The chart cards' type is the property of their card; the others have no chart.
bool HasChart(contract::quality_card::Card card);
std::unique_ptr<SettingQualityItemView> MakeCard(contract::quality_card::Card card,
                                                 SettingQualityItemViewListener* listener);
// Puts a card on its page: the processor and memory cards side by side in the page's top panel,
// the others below what the skin holds.
void PlaceCard(IHVFrame* page, const SettingQualityItemView& card);

}  // namespace quality_page

// A page of the statistics tab: its three cards, each fed by the property of its type, and their
// chart buttons turned into the model's action.
template <class Contract>
class SettingQualityPage : public ViewOf<Contract, HVUIView>,
                           public SettingQualityItemViewListener {
  using Base = ViewOf<Contract, HVUIView>;

 public:
  using Model = typename Base::Model;
  using Property = typename Base::Property;
  using Action = typename Base::Action;

  explicit SettingQualityPage(quality_page::Setup setup) : setup_(setup) {}

  void OnOpenChart(int card_type) override {
    this->SendAction(Action::kOpenChart,
                     framework::Variant::Object({{contract::quality_card::kCardType, card_type}}));
  }

  // Null for a card that the page does not have.
  SettingQualityItemView* FindCard(contract::quality_card::Card card) const {
    const auto found = cards_.find(card);
    return found == cards_.end() ? nullptr : found->second.get();
  }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const framework::Variant& /*params*/) override {
    if (!this->CreateMainWnd(setup_.skin, host)) return nullptr;
    if (cards_.empty()) {
      for (const contract::quality_card::Card card : setup_.cards) {
        auto made = quality_page::MakeCard(card, this);
        quality_page::PlaceCard(this->main_wnd_, *made);
        cards_.emplace(card, std::move(made));
      }
    }
    return this->main_wnd_;
  }

  void SubscribeProperties(Model* model) override {
    for (const contract::quality_card::Card card : setup_.cards) {
      this->Subscribe(
          model, static_cast<Property>(card),
          [this, card](const framework::Variant& data) { OnRealTimeUiData(card, data); });
    }
  }

  void OnRealTimeUiData(contract::quality_card::Card card, const framework::Variant& data) {
    if (data.IsNull()) {
      ORVANE_LOG(Error) << "params is nullptr.";
      return;
    }
    if (SettingQualityItemView* const found = FindCard(card)) found->Update(data);
  }

  const quality_page::Setup setup_;
  std::map<contract::quality_card::Card, std::unique_ptr<SettingQualityItemView>> cards_;
};

using SettingQualityGeneralView = SettingQualityPage<contract::quality_general::Contract>;
using SettingQualityAudioVideoView = SettingQualityPage<contract::quality_audio_video::Contract>;

namespace quality_page {

inline constexpr Setup kGeneral = {
    L"platformxtml:SettingQuality.xml|TabFrameQualityGeneral",
    {contract::quality_card::Card::kCpu, contract::quality_card::Card::kMemory,
     contract::quality_card::Card::kInternet}};
inline constexpr Setup kAudioVideo = {
    L"platformxtml:SettingQuality.xml|TabFrameQualityAudioVideo",
    {contract::quality_card::Card::kAudio, contract::quality_card::Card::kVideo,
     contract::quality_card::Card::kScreenSharing}};

}  // namespace quality_page
