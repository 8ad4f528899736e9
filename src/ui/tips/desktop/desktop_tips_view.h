#pragma once

#include "contract/desktop_tips.h"
#include "uikit/view/view_of.h"

// The card over the tray icon. Its model chooses what it shows and where it lies; it never takes
// the activation. contract/desktop_tips.h has the conversation.
class DesktopTipsView : public ViewOf<contract::desktop_tips::Contract> {
 public:
  void Show(Variant request);

  // With the shadow, in logical pixels. `picture` is the size of a picture tip's file. Empty for an
  // unknown type, and for a picture that could not be read.
  static SIZE CalculateWndSize(const Variant& tip, SIZE picture);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnTipsData(const Variant& tip);
  void UpdateSize(const Variant& tip);
  void UpdateTexts(const Variant& tip);
  void UpdateImage(const Variant& tip);
  void UpdateCheckPanel(const Variant& tip);
  void UpdatePageBar(const Variant& tip);
  void ReportPlacement();
  void OnWindowRect(const Variant& edges);
  void OnCheckChanged();

  POINT cursor_ = {};
};
