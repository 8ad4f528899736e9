#pragma once

#include <functional>

#include "ui/tips/hover_bubble.h"

// The network's state and figures. The status bar and the toolbar each open one and keep it up to
// date:
//
//   bubble_ = MakeChild<NetworkQualityTips>(nullptr, root_frame());
//   bubble_->SetTitleTexts(details);
//   bubble_->SetQualityValues(details);
//   bubble_->ShowAt(icon);
class NetworkQualityTips : public HoverBubble {
 public:
  NetworkQualityTips() { SetActivateOnShow(false); }

  // `details` has the keys of contract/network_details.h.
  void SetTitleTexts(const Variant& details);
  void SetQualityValues(const Variant& details);
  void SetNetworkCheckCallback(std::function<void()> callback) { on_check_ = std::move(callback); }

  // Puts the top left corner a little below `point`.
  void SetPosition(POINT point) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnNetworkCheckClick();

  std::function<void()> on_check_;
};
