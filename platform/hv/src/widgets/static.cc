#include "widgets/static.h"

#include "basalt/strings.h"
#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kText = RegisterKind<Static, IHVStatic>("text");

}  // namespace

States ToStates(PointerState state) {
  if (state == PointerState::kHover) return kHover;
  return state == PointerState::kPressed ? kPressed : kNormal;
}

void Static::SetText(std::wstring_view text) {
  if (label_.SetText(text)) InvalidateLayout();
}

void Static::SetTailText(std::wstring_view tail) {
  label_.SetTail(tail);
  InvalidateLayout();
}

void Static::SetTextColor(Color color) {
  label_.color().Set(kNormal, color);
  Invalidate();
}

void Static::SetFont(IHVFont* font) {
  label_.SetFont(font);
  InvalidateLayout();
}

void Static::SetTextAlign(std::wstring_view alignment) {
  const std::string text = basalt::ToUtf8(alignment);
  const std::optional<Alignment> parsed = ParseAlignment(text);
  if (!parsed) return basalt::ReportProblem("Unknown text alignment: " + text);
  label_.SetAlignment(*parsed);
  Invalidate();
}

void Static::SetMultiLine(bool multi_line) {
  label_.SetWrap(multi_line);
  InvalidateLayout();
}

void Static::SetLineHeight(int height) {
  label_.SetLineHeight(dpi::FromCaller(height));
  InvalidateLayout();
}

bool Static::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("shrink")) {
    // "first": before the other texts of its row.
    const int shrink = attribute.AsChoice<int>({{"false", 0}, {"true", 1}, {"first", 2}});
    shrinks_ = shrink != 0;
    gives_way_first_ = shrink == 2;
    return true;
  }
  if (attribute.Is("tooltip-when-cut")) {
    tip_when_cut_ = attribute.AsBool();
    return true;
  }
  return label_.ApplyAttribute(attribute) || Element::ApplyAttribute(attribute);
}

bool Static::CanShrink() const {
  if (!shrinks_ || layout_params().x.size) return false;
  return !label_.empty() || Element::CanShrink();
}

std::wstring Static::GetToolTip() {
  if (tip_when_cut_ && !label_.IsCutIn(TextBox())) return {};
  return Element::GetToolTip();
}

void Static::PaintContent(xvisor::Canvas& canvas) { label_.Paint(canvas, TextBox(), states()); }

std::optional<size_t> Static::CharacterAt(POINT local_point) {
  return label_.CharacterAt(TextBox(), local_point);
}

}  // namespace hv
