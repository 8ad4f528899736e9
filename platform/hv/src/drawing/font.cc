/*
 * Describes a font by its look and its size in points, and turns that into pixels only when
 * GetSpec() is called, so a changed DPI scale shows in the next spec.
 */
#include "atl/ref_counted.h"
#include "hv/dpi.h"
#include "hv/drawing.h"

namespace hv {
namespace {

// A point is 1/72 inch, and an unscaled inch has 96 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kBodyPoints = 10.5;

class Font : public ATL::RefCounted<IHVFont> {
 public:
  Font() = default;
  Font(const xvisor::FontSpec& look, double points) : look_(look), points_(points) {}

  void SetSize(double points) override { points_ = points; }
  double GetSize() override { return points_; }
  void SetFace(std::wstring_view face) override { look_.face = face; }
  std::wstring GetFace() override {
    // An unset face reads as the family that the empty name resolves to.
    return look_.face.empty() ? xvisor::ResolveFontFamily({}) : look_.face;
  }
  void SetWeight(int weight) override { look_.weight = weight; }
  void SetItalic(bool italic) override { look_.italic = italic; }
  void SetUnderline(bool underline) override { look_.underline = underline; }
  ATL::CComPtr<IHVFont> Clone() override { return ATL::MakeRef<Font>(look_, points_); }

  xvisor::FontSpec GetSpec() override {
    xvisor::FontSpec spec = look_;
    // 10.5 points are 14 pixels at scale 1 and 21 at 1.5.
    spec.size = static_cast<float>(points_ * kPixelsPerPoint * dpi::GetDPIScale());
    return spec;
  }

 private:
  xvisor::FontSpec look_;  // All but the size.
  double points_ = kBodyPoints;
};

}  // namespace

ATL::CComPtr<IHVFont> MakeFont() { return ATL::MakeRef<Font>(); }

}  // namespace hv
