#include <cmath>

#include "atl/ref_counted.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "hv/listeners.h"
#include "xvisor/canvas.h"

namespace hv {
namespace {

constexpr Color kBlack = 0xFF000000;

xvisor::TextAlign AlignOf(UINT flags) {
  if (flags & DT_CENTER) return xvisor::TextAlign::kCenter;
  return flags & DT_RIGHT ? xvisor::TextAlign::kRight : xvisor::TextAlign::kLeft;
}

int LimitFromCaller(int limit) {
  return limit > 0 ? dpi::FromCaller(std::min(limit, xvisor::kMaxDimension)) : xvisor::kUnlimited;
}

// Rounded up, so that the text fits a rectangle of the size that was measured.
LONG ExtentToCaller(LONG pixels) {
  return dpi::IsScaleIgnore() ? pixels : static_cast<LONG>(std::ceil(pixels / dpi::GetDPIScale()));
}

class TextFormat : public ATL::RefCounted<IHVTextFormat, IHVCalcSizeSupporter> {
 public:
  void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) override {
    const SIZE size = LayOut(Width(rect), Height(rect));
    const int drop = flags_ & DT_VCENTER ? (Height(rect) - size.cy) / 2 : 0;
    const xvisor::Canvas::State state(canvas);
    canvas.ClipRect(rect);
    layout_.Draw(canvas, {rect.left, rect.top + drop}, color_);
  }

  SIZE GetNaturalSize() override { return LayOut(xvisor::kUnlimited, xvisor::kUnlimited); }

  SIZE CalcSize(int max_width, int max_height) override {
    const SIZE size = LayOut(LimitFromCaller(max_width), LimitFromCaller(max_height));
    return {ExtentToCaller(size.cx), ExtentToCaller(size.cy)};
  }

  void SetText(std::wstring_view text) override { layout_.SetText(text); }
  void SetFont(IHVFont* font) override { font_ = font ? font : MakeFont().Get(); }
  IHVFont* GetFont() override { return font_; }
  void SetColor(Color color) override { color_ = color; }
  Color GetColor() override { return color_; }
  void SetFormatFlags(UINT flags) override { flags_ = flags; }

 private:
  // The font is read each time, because its holders change it without telling.
  SIZE LayOut(int max_width, int max_height) {
    layout_.SetFont(font_->GetSpec());
    layout_.SetStyle({.max_width = max_width,
                      .max_height = max_height,
                      .wrap = (flags_ & DT_WORDBREAK) != 0,
                      .ellipsis = (flags_ & DT_END_ELLIPSIS) != 0,
                      .align = AlignOf(flags_)});
    return layout_.Size();
  }

  xvisor::TextLayout layout_;
  ATL::CComPtr<IHVFont> font_ = MakeFont();
  Color color_ = kBlack;
  UINT flags_ = 0;
};

}  // namespace

ATL::CComPtr<IHVTextFormat> MakeTextFormat() { return ATL::MakeRef<TextFormat>(); }

}  // namespace hv
