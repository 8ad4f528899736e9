#include "widgets/tab_button.h"

#include "core/registry.h"
#include "widgets/tab_control.h"

namespace hv {
namespace {

const KindRegistration kTab = RegisterKind<TabButton, IHVTabButton>("tab");

constexpr int kIndicatorHeight = 2;

}  // namespace

bool TabButton::ApplyAttribute(const Attribute& attribute) {
  if (!attribute.Is("indicator")) return Button::ApplyAttribute(attribute);
  indicator_color_ = attribute.AsColor();
  return true;
}

void TabButton::SetPushed(bool pushed) {
  if (pushed == IsPushed()) return;
  SetToggled(pushed);
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetBool(L"bPushed", pushed);
  FireEvent(event::kTabPushedChanged, data);
}

ATL::CComPtr<IHVFrame> TabButton::ObtainPage(IHVTabPageFactory* factory, IHVFrame* container) {
  // Building a page may select its tab again.
  if (page_ || !factory || creating_page_) return page_;

  creating_page_ = true;
  ATL::CComPtr<IHVFrame> page;
  const HRESULT result = factory->CreatePage(this, container, page);
  creating_page_ = false;
  if (SUCCEEDED(result) && !IsDestroyed()) page_ = page;
  return page_;
}

void TabButton::PaintFocusRing(xvisor::Canvas& canvas, IHVDrawing& ring) const {
  ring.Draw(canvas, bounds(), corner_radius());
}

void TabButton::Activate() {
  if (auto* control = dynamic_cast<TabControl*>(parent())) control->SelectButton(this);
}

void TabButton::PaintContent(xvisor::Canvas& canvas) {
  Button::PaintContent(canvas);
  if (!IsPushed()) return;

  const RECT content = content_bounds();
  const int bottom = Height(bounds());
  canvas.FillRoundRect({content.left, bottom - dpi::Scale(kIndicatorHeight), content.right, bottom},
                       xvisor::Radii::kRound, indicator_color_);
}

}  // namespace hv
