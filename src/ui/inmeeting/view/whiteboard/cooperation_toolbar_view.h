#pragma once

#include "ui/whiteboard/whiteboard_toolbar_base_view.h"

// The co-editing board's tools, in a small window centred at the bottom of the meeting window,
// which moves them along with itself.
class CooperationToolbarView : public WhiteboardToolbarBaseView {
 public:
  CooperationToolbarView() : WhiteboardToolbarBaseView(Kind::kCooperation) {}

  void ShowToolbar(bool show);
  HWND GetWindowHandle() const { return window_ ? window_->GetHwnd() : nullptr; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SetupToolbarItems(const Variant& items) override;
  IHVWin* MeetingWindow() const;
  void PlaceInMeetingWindow();

  hv::Ref<IHVWin> window_;
};

// Where the toolbar goes: centred, `margin` + 8 px above the bottom of `window`, and held 8 px
// above the bottom of its `monitor` when the window reaches below it. Physical pixels.
POINT CooperationToolbarPosition(const RECT& window, const RECT& monitor, SIZE toolbar, int margin);
