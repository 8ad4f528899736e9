#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/inmeeting/view/toolbar/toolbar_context.h"

class NetworkQualityTips;

// `rgb` is "#RRGGBB" and `alpha` lies between 0 and 1. Nothing for a text of another form.
std::optional<hv::Color> ParseSmallBarColor(std::string_view rgb, double alpha);

// What the top bar tells while the user shares: the network's quality with its bubble of figures,
// and the thin strip that the bar collapses to.
class TopBarStatus {
 public:
  using Variant = framework::Variant;

  explicit TopBarStatus(ToolbarContext& bar);
  ~TopBarStatus();

  void set_bubble_hover_callback(std::function<void(bool inside)> callback) {
    on_bubble_hover_ = std::move(callback);
  }

  void OnNetworkStateChanged(const Variant& state);
  void OnNetworkDetailChanged(const Variant& details);
  void OnSmallTopBarChanged(const Variant& strip);
  void OnNetworkIconHover(bool inside);

  void CloseNetworkBubble();

 private:
  void ShowNetworkBubble(const Variant& details);
  void OnBubbleHover(bool inside);
  void ReportHover(bool inside, bool from_icon);
  void FitSmallBar();

  ToolbarContext& bar_;
  ViewHolder<NetworkQualityTips> bubble_;
  std::function<void(bool)> on_bubble_hover_;
};
