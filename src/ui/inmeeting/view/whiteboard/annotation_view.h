#pragma once

#include <memory>

#include "ui/inmeeting/view/whiteboard/annotation_toolbar_view.h"
#include "ui/inmeeting/view/whiteboard/whiteboard_base_view.h"

// The board laid over what the user shares, in a see-through window that never takes the
// activation. Over a shared window it is owned by that window and stays above it; over a whole
// screen it stands alone, topmost, and keeps every window of the client above it.
// Its model moves it with the shared area and says whether it takes the pointer.
class AnnotationView : public WhiteboardBaseView {
 public:
  AnnotationView() : WhiteboardBaseView(BoardKind::kAnnotation) {}

  void Dispose() override;
  // Shows the overlay, having brought a shared window forward, or hides it.
  void ShowOverlay(bool show);
  void SetToolbar(std::shared_ptr<AnnotationToolbarView> toolbar);
  // Puts the overlay back beneath the client's windows, the share's bar and its own tools among
  // them, as a window shown or raised meanwhile may leave it above them.
  void RestackWindows();

 private:
  using OverlayType = contract::whiteboard::OverlayType;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnBoardIdleMessage() override;
  void OnBoardPressWithoutShift() override;
  void OnBoardPointerDown() override;
  void OnBoardPointerUp() override { RestackWindows(); }

  void OnBoardEnable(const Variant& enabled);
  void OnAnnotationViewChange(const Variant& area);
  void OnRestackRequest() { RestackWindows(); }
  void OnIconicChanged(const Variant& state);
  void OnAnnotationWndMsg(hv::Message& message);

  void RestoreSharedWindow();
  HWND OverlayHandle() const;

  hv::Ref<IHVWin> window_;
  std::shared_ptr<AnnotationToolbarView> toolbar_;
  RECT overlay_rect_{};
  HWND shared_window_ = nullptr;
  bool follows_window_ = false;
  bool shown_ = false;
};
