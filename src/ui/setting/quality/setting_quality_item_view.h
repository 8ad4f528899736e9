#pragma once

#include "contract/setting_quality.h"
#include "framework/variant.h"
#include "hv/frame.h"

// Hears a card's chart button.
class SettingQualityItemViewListener {
 public:
  virtual void OnOpenChart(int card_type) = 0;

 protected:
  ~SettingQualityItemViewListener() = default;
};

// A card of the statistics pages: a title and an icon over the figures of one kind, which the page
// hands it from its model. It is a plain tree of elements that its page owns and places.
class SettingQualityItemView {
 public:
  using Card = contract::quality_card::Card;

  explicit SettingQualityItemView(Card card_type);
  SettingQualityItemView(const SettingQualityItemView&) = delete;
  SettingQualityItemView& operator=(const SettingQualityItemView&) = delete;
  virtual ~SettingQualityItemView();

  virtual void Update(const framework::Variant& data);

  Card card_type() const { return card_type_; }
  const hv::Ref<IHVFrame>& root_frame() const { return root_; }

 private:
  const Card card_type_;
  const hv::Ref<IHVFrame> root_;
};
