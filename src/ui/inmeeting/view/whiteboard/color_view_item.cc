/*
 * Paints a swatch's button in its colour and draws or removes the ring that marks it as chosen.
 */
#include "ui/inmeeting/view/whiteboard/color_view_item.h"

#include "hv/button.h"
#include "hv/drawing.h"
#include "util/app_text.h"

namespace {

constexpr float kRadius = 4;
constexpr hv::Color kRing = 0xFF006FFF;

ATL::CComPtr<IHVBorderDrawing> RoundBorder(hv::Color color) {
  ATL::CComPtr<IHVBorderDrawing> border = hv::MakeBorderDrawing(color, 1);
  border->SetRadius(kRadius);
  return border;
}

}  // namespace

void CZRColorViewItem::SetColor(std::string color) {
  const auto swatch = button();
  if (!swatch) return;
  const hv::Color argb = util::app::ColorFromUtf8(color, "#ffffff");
  // The border has the fill's own colour, so the swatch looks like one solid rounded square.
  ATL::CComPtr<IHVBorderDrawing> background = RoundBorder(argb);
  background->SetFill(hv::MakeColorDrawing(argb));
  swatch->SetBackground(background);
}

void CZRColorViewItem::SetSelected(bool selected) {
  const auto ring = FindChild<IHVFrame>(L"colorItemFrame");
  if (!ring) return;
  // A null background removes the ring and leaves the swatch's colour alone, as that is painted on
  // the button.
  ring->SetBackground(selected ? RoundBorder(kRing).Get() : nullptr);
}
