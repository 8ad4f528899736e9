#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "basalt/handles.h"
#include "contract/whiteboard.h"
#include "uikit/element/timer_callback.h"
#include "uikit/view/view_of.h"

namespace xvisor {
class Canvas;
}

// The board that the whiteboard window, the annotation overlay and the co-editing board share. It
// draws nothing of the content: it lends its model a bitmap the size of the board, paints that
// bitmap when the model says that it drew, and turns the pointer's and the fingers' input into the
// model's events. It also shows the tool's cursor, paints the laser pointer under a finger, and
// opens and releases the text tool's boxes through the text-box page, showing a frozen picture
// of the board while one is up. All geometry is in physical pixels of the board frame.
class WhiteboardBaseView : public ViewOf<contract::whiteboard::Contract> {
 public:
  using BoardKind = contract::whiteboard::BoardKind;

  ~WhiteboardBaseView() override;

  void EnableBoard(bool enabled);
  // While set, the board keeps its bitmap whatever its size.
  void SetIconic(bool iconic) { iconic_ = iconic; }

 protected:
  explicit WhiteboardBaseView(BoardKind kind);

  void SubscribeProperties(Model* model) override;
  // Builds the board into `host` and answers its container, which becomes the root frame.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  // The board alone, for a surface whose root frame is a window around it.
  hv::Ref<IHVFrame> BuildBoard(IHVFrame* host);
  void OnDeactivate() override;

  // For the surfaces that derive from this one; empty here.
  virtual void OnBoardIdleMessage() {}
  virtual void OnBoardPressWithoutShift() {}
  virtual void OnBoardPointerDown() {}
  virtual void OnBoardPointerUp() {}

  const hv::Ref<IHVFrame>& board_frame() const { return board_; }
  int tool_type() const { return tool_type_; }

 private:
  void CreateBitmap(bool force);
  void AnnounceBitmap(xvisor::Canvas& bitmap, bool force);
  void OnTimer(ZRTimerId id);

  void OnBoardMessage(hv::Message& message);
  void OnPointerMessage(hv::Message& message);
  void Paint(hv::Message& message);
  bool IsTouchDrawing() const;
  void OnTouchMessage(hv::Message& message);
  void HandleTouchEvent(hv::Message& message);
  bool IsOverBoard(POINT screen_point) const;
  void SendPointer(Variant event);
  POINT ToBoard(POINT screen_point) const;

  void SetCursorIconLocation(POINT point);
  void DrawCursorIcon(xvisor::Canvas& canvas);
  void LoadLaserIcon();

  void OnContentChanged(const Variant& part);
  void OnCursor(const Variant& cursor);
  void OnToolSwitched(const Variant& tool);
  void OnTextStyle(const Variant& style);
  void OnToolType(const Variant& tool);
  void OnSelectText(const Variant& item);
  void OnFontScale(const Variant& scale);
  void OnRefreshRequest();
  void OnLaserIconPath(const Variant& path);

  void OpenTextBox(POINT at);
  void TakeSnapshot();
  void DropSnapshot();
  void ReleaseTextEdit();

  const BoardKind kind_;
  CZRTimerCallbackPtr<WhiteboardBaseView> timers_{this, &WhiteboardBaseView::OnTimer};
  hv::Ref<IHVFrame> board_;
  hv::Ref<IHVFrame> container_;

  std::unique_ptr<xvisor::Canvas> bitmap_;
  std::unique_ptr<xvisor::Canvas> snapshot_;
  SIZE bitmap_size_{};
  bool bitmap_announced_ = false;
  bool content_reported_ = false;
  bool content_valid_ = true;
  bool iconic_ = false;

  POINT last_press_{};
  bool pressed_ = false;
  POINT pointer_{};
  bool touch_input_ = false;
  POINT last_touch_{};  // The raw point, in hundredths of a pixel.

  bool text_box_open_ = false;
  bool text_box_selected_ = false;
  int tool_type_ = contract::whiteboard::kToolTypeNone;
  float font_scale_ = 1;

  std::string icon_path_;
  basalt::UniqueIcon laser_icon_;
  bool icon_loaded_ = false;
  bool icon_cleared_ = true;
  POINT hot_spot_{};
};
