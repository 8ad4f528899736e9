#pragma once

#include <optional>
#include <string>

#include "basalt/timer.h"
#include "core/element.h"
#include "edit/edit_command.h"
#include "edit/text_model.h"
#include "edit/text_viewport.h"
#include "hv/edit.h"
#include "widgets/scroll_bar.h"

namespace hv {

// Joins a text model to the keyboard, the pointer and the screen. edit_base_input.cc has what the
// user does to it.
class EditBase : public Kind<IHVEditBase> {
 public:
  EditBase();

  // IHVEditBase
  void SetText(std::wstring_view text) override;
  std::wstring GetText() override { return model_.text(); }
  void SetSel(int start, int end) override;
  Selection GetSel() override;
  void SetMaxLength(int length) override { model_.rules().max_length = std::max(length, 0); }
  int GetMaxLength() override { return static_cast<int>(model_.rules().max_length); }
  void SetReadOnly(bool read_only) override;
  void SetPlaceholder(std::wstring_view text) override;
  void SetTextColor(Color color) override;
  void SetCaretColor(Color color) override;
  void SetFont(IHVFont* font) override;
  ATL::CComPtr<IHVFont> GetFont() override { return font_->Clone(); }

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool TakesText() const override { return !read_only_; }
  bool TakesReturn() const override { return TakesText() && multi_line(); }
  std::optional<RECT> InputMethodCaret() override;
  std::wstring DisplayedText() override { return viewport().layout().text(); }
  bool HasClippedText() override;

 protected:
  void OnDestroy() override;
  SIZE MeasureContent(SIZE limit) override;
  void OnBoundsChanged() override;
  void ArrangeChildren() override;
  void PaintContent(xvisor::Canvas& canvas) override;

  TextModel& model() { return model_; }
  bool masked() const { return masked_; }
  void SetMasked(bool masked);
  void SetWrapping(bool multi_line);
  // Up to date with the text, the look and the bounds.
  TextViewport& viewport();
  void ScrollTo(int position);

 private:
  struct DoubleClick {
    int64_t time_ms;
    POINT point;
  };

  bool multi_line() const { return model_.rules().multi_line; }
  // A field keeps its size whatever it holds; body text and growing boxes do not.
  bool SizesToText() const { return multi_line() || read_only_; }
  bool ShowsCaret() const { return focused_ && !read_only_ && !model_.HasSelection(); }
  bool ApplyTextAttribute(const Attribute& attribute);
  bool ApplyStyleAttribute(const Attribute& attribute);

  void OnTextChanged();
  void OnSelectionChanged();
  void OnScrolled();
  void RestartBlinking();
  void PaintPlaceholder(xvisor::Canvas& canvas);

  void OnFocusChanged(bool focused);
  bool OnKeyDown(UINT key);
  bool OnChar(wchar_t unit);
  // Answers the event's "handle".
  bool FireKeyEvent(int id, UINT key);
  void OnPress(POINT screen_point);
  void OnDoubleClick(POINT screen_point);
  void OnDrag(POINT screen_point);
  void ShowContextMenu(POINT screen_point);

  bool CanExecute(Verb verb) const;
  void Execute(EditCommand command);
  // Answers whether the text has changed.
  bool ApplyToModel(EditCommand command);
  size_t Step(Motion motion) { return viewport().Step(model_.caret(), motion); }
  void MoveCaret(Motion motion);
  bool CopySelection();
  void AfterUserChange(bool text_changed);

  TextModel model_;
  TextViewport viewport_;
  Held<ScrollBar> scroll_bar_;  // Only with several lines.
  bool masked_ = false;
  bool read_only_ = false;
  bool raising_text_changed_ = false;

  ATL::CComPtr<IHVFont> font_;
  xvisor::TextAlign align_ = xvisor::TextAlign::kLeft;
  int line_height_ = 0;
  Stateful<Color> text_color_;
  Color caret_color_ = 0;
  Color selection_color_ = 0;
  xvisor::TextLayout placeholder_;
  ATL::CComPtr<IHVFont> placeholder_font_;  // Null: the text's.
  Color placeholder_color_ = 0;

  bool focused_ = false;
  bool caret_lit_ = true;
  basalt::Timer blink_timer_;
  basalt::Timer drag_timer_;                 // Runs while the pointer selects.
  std::optional<DoubleClick> double_click_;  // A third press selects everything.
  wchar_t high_surrogate_ = 0;               // Waits for its second half.
};

}  // namespace hv
