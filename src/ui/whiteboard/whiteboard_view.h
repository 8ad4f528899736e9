#pragma once

#include <string_view>

#include "ui/inmeeting/view/whiteboard/whiteboard_base_view.h"
#include "ui/whiteboard/whiteboard_toolbar_view.h"

// The meeting's whiteboard in a window of its own: 16:9, most of the screen wide, with a board
// that fills it. Minimising and restoring are reported to the model.
class WhiteboardView : public WhiteboardBaseView {
 public:
  WhiteboardView();

  // Shows or hides the window, raised and centred either way, and tells the model.
  void ShowWhiteboard(bool show);
  void SetWindowTitle(std::string_view title);
  // The window's tools, which hear of Shift and lie above the window.
  void SetToolbarView(std::shared_ptr<WhiteboardToolbarView> toolbar) {
    toolbar_ = std::move(toolbar);
  }
  // While on, the window's close request is passed to the toolbar's model, which closes the board.
  void SetWindowEventForwarding(bool forward) { forward_window_events_ = forward; }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnBoardPressWithoutShift() override;

  void OnWindowMessage(hv::Message& message);
  void OnWindowEvent();
  void UpdateWindowSize(int screen_width);

  hv::Ref<IHVWin> window_;
  std::weak_ptr<WhiteboardToolbarView> toolbar_;
  bool forward_window_events_ = true;
};

// The window's size and its smallest size, for a screen `screen_width` logical units wide.
struct WhiteboardWindowSize {
  SIZE size;
  SIZE min_size;
};
WhiteboardWindowSize WhiteboardWindowSizeFor(int screen_width);
