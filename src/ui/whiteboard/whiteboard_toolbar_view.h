#pragma once

#include "ui/whiteboard/whiteboard_toolbar_base_view.h"

// The whiteboard window's tools, in a small window of their own that starts at the bottom centre
// of the whiteboard and stays above it.
class WhiteboardToolbarView : public WhiteboardToolbarBaseView {
 public:
  WhiteboardToolbarView() : WhiteboardToolbarBaseView(Kind::kWhiteboard) {}

  void ShowToolbar(bool show);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SetupToolbarItems(const Variant& items) override;
  void PlaceInHost();

  hv::Ref<IHVWin> window_;
  bool placed_ = false;
};

// Where the toolbar's window goes: centred at the bottom of the host, this far above its edge.
POINT WhiteboardToolbarPosition(const RECT& host, SIZE toolbar);
