/*
 * Paints a drawing into a centred square with a corner radius of half its side, which rounds it to
 * a circle.
 */
#include "uikit/avatar/circle_drawing.h"

#include "atl/ref_counted.h"

namespace {

class CircleDrawing : public ATL::RefCounted<IHVDrawing> {
 public:
  explicit CircleDrawing(IHVDrawing* content) : content_(content) {}

  void Draw(xvisor::Canvas& canvas, const RECT& rect, float /*corner_radius*/) override {
    const int diameter = hv::Height(rect);
    // A rectangle 100 wide and 40 high puts the square 30 from its left.
    const POINT origin = {rect.left + (hv::Width(rect) - diameter) / 2, rect.top};
    content_->Draw(canvas, hv::MakeRect(origin, {diameter, diameter}), diameter / 2.0f);
  }

  SIZE GetNaturalSize() override { return {}; }

 private:
  const ATL::CComPtr<IHVDrawing> content_;
};

}  // namespace

ATL::CComPtr<IHVDrawing> MakeCircleDrawing(IHVDrawing* content) {
  return ATL::MakeRef<CircleDrawing>(content);
}
