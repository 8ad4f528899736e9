#pragma once

#include <string>

#include "contract/whiteboard.h"
#include "hv/edit.h"
#include "uikit/view/view_of.h"

// The text tool's box, laid over a board where the user clicked or over a text item that is
// reopened. It grows with its text, and tells its model the text as it is typed. It has no frame
// of its own: the box lies in the board's frame. One box at a time.
class WhiteboardEditView : public ViewOf<contract::whiteboard::text::Contract> {
 public:
  ~WhiteboardEditView() override;

  bool CreateTextEdit(IHVFrame* parent, POINT at);
  // Keeps a reopened item's text, size and colour for the next box; false for an item of no width.
  bool EnterSelectEdit(const Variant& item);
  void AssignEdit();
  void RequestFocus();
  void OnFontSizeUpdate(int size);
  void SetTextColor(int color);
  void SetFontScale(float scale) { font_scale_ = scale; }
  bool Release();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
  void SubscribeProperties(Model* model) override;

  void ApplyFont();
  LOGFONTW CompositionFont() const;
  void SetupImmPos(IHVFrame* parent, POINT at) const;
  // The box for `text`: a reopened item's text wraps at the item's width.
  SIZE MeasureTextRect(std::wstring text) const;
  void UpdateEditTextSize();
  void OnEditTextChanged();
  void OnBoxSize(const Variant& size);
  Variant CollectLines() const;

  hv::Ref<IHVEdit> edit_;
  POINT position_{};
  int font_size_ = 0;
  int text_color_ = 0;
  int box_width_ = 0;
  int box_height_ = 0;
  std::wstring text_;
  bool selected_ = false;
  float font_scale_ = 1;
};

// The edit's font, in points, for the model's font size.
double WhiteboardFontPoints(int font_size, float font_scale);
// The box's width: a reopened item keeps its own; a new one leaves room to the right of its text.
int WhiteboardBoxWidth(int text_width, int font_size, float dpi_scale, bool selected,
                       int item_width);
// The box's height: a reopened item keeps room below its text, growing with the font against the
// item's width; a new one a little.
int WhiteboardBoxHeight(int text_height, int font_size, float dpi_scale, bool selected,
                        int item_width);
