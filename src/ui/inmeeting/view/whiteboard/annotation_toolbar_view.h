#pragma once

#include <optional>

#include "ui/whiteboard/whiteboard_toolbar_base_view.h"

// The tools of the annotation overlay, in a window of their own above the task bar. The overlay
// owns the window; its controller shows and hides it.
class AnnotationToolbarView : public WhiteboardToolbarBaseView {
 public:
  AnnotationToolbarView() : WhiteboardToolbarBaseView(Kind::kAnnotation) {}

  void ShowToolbar(bool show);
  // Centres the window at the bottom of the screen, clear of a task bar that lies there.
  void PlaceAboveTaskbar();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SetupToolbarItems(const Variant& items) override;

  hv::Ref<IHVWin> window_;
  bool first_layout_ = true;
};

// Where the toolbar goes on `screen`: centred, 8 px above its bottom edge, and above `taskbar`
// when that lies flat at the bottom. Physical pixels.
POINT AnnotationToolbarPosition(const RECT& screen, const std::optional<RECT>& taskbar,
                                SIZE toolbar);
