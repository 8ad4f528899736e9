#pragma once

#include "core/element.h"
#include "hv/text.h"
#include "widgets/label.h"

namespace hv {

States ToStates(PointerState state);

class Static : public Kind<IHVStatic> {
 public:
  // IHVStatic
  void SetText(std::wstring_view text) override;
  std::wstring GetText() override { return label_.text(); }
  void SetTailText(std::wstring_view tail) override;
  void SetTextColor(Color color) override;
  Color GetTextColor() override { return label_.color().Get(); }
  void SetFont(IHVFont* font) override;
  ATL::CComPtr<IHVFont> GetFont() override { return label_.font()->Clone(); }
  void SetTextAlign(std::wstring_view alignment) override;
  void SetMultiLine(bool multi_line) override;
  void SetLineHeight(int height) override;
  SIZE GetTextSize() override { return dpi::ToCaller(label_.Measure()); }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
  bool CanShrink() const override;
  bool GivesWayFirst() const override { return gives_way_first_; }
  std::wstring DisplayedText() override { return label_.layout().text(); }
  bool HasClippedText() override { return label_.IsClippedIn(TextBox()); }
  // With "tooltip-when-cut", the tip shows only while the text is cut: it repeats the text.
  std::wstring GetToolTip() override;

 protected:
  SIZE MeasureContent(SIZE limit) override { return label_.Measure(limit.cx); }
  void PaintContent(xvisor::Canvas& canvas) override;

  virtual RECT TextBox() { return content_bounds(); }
  std::optional<size_t> CharacterAt(POINT local_point);
  Label& label() { return label_; }
  const Label& label() const { return label_; }

 private:
  Label label_;
  bool shrinks_ = true;
  bool gives_way_first_ = false;
  bool tip_when_cut_ = false;
};

}  // namespace hv
