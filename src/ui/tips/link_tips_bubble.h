#pragma once

#include <string>

#include "ui/tips/hover_bubble.h"

// A tip with a link below its text. A click on the link opens its address and closes the bubble.
class LinkTipsBubble : public HoverBubble {
 public:
  // These two need a bubble that is built.
  void SetContent(std::wstring_view text);
  void SetLinkText(std::wstring_view text);
  void SetLinkUrl(std::string url) { link_url_ = std::move(url); }

  // Always above `point`, even where the screen ends.
  void SetPosition(POINT point) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  POINT GetPointOf(const RECT& anchor) const override;

  void OnLinkClick();

  std::string link_url_;
};
