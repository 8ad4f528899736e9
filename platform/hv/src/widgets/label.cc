#include "widgets/label.h"

#include <algorithm>

#include "hv/theme.h"
#include "skin/theme_file.h"
#include "widgets/painting.h"

namespace hv {
namespace {

xvisor::TextAlign ToTextAlign(Align align) {
  if (align == Align::kCenter) return xvisor::TextAlign::kCenter;
  return align == Align::kEnd ? xvisor::TextAlign::kRight : xvisor::TextAlign::kLeft;
}

int ToTextLimit(int length) {
  return length < kUnbounded / 2 ? std::max(length, 0) : xvisor::kUnlimited;
}

}  // namespace

Label::Label() : font_(GetSharedFont("body")), color_(theme::GetColor("text")) {
  layout_.SetFont(font_->GetSpec());
}

bool Label::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("text")) {
    SetText(attribute.AsText());
  } else if (attribute.IsStateful("color")) {
    attribute.Store(color_, attribute.AsColor());
  } else if (attribute.ApplyToFont(font_)) {
    layout_.SetFont(font_->GetSpec());
  } else if (attribute.Is("text-align")) {
    SetAlignment(attribute.Require(ParseAlignment(attribute.value())));
  } else if (attribute.Is("wrap")) {
    wrap_as_path_ = attribute.value() == "path";
    wrap_ = wrap_as_path_ || attribute.AsBool();
  } else if (attribute.Is("max-lines")) {
    max_lines_ = attribute.AsInt();
    wrap_ = max_lines_ != 1;
  } else if (attribute.Is("line-height")) {
    line_height_ = attribute.AsLength();
  } else {
    return false;
  }
  return true;
}

bool Label::SetText(std::wstring_view text) {
  if (text == text_) return false;
  text_ = text;
  layout_.SetText(text_ + tail_);
  return true;
}

void Label::SetTail(std::wstring_view tail) {
  tail_ = tail;
  layout_.SetText(text_ + tail_);
}

void Label::SetFont(IHVFont* font) {
  if (!font) return;
  font_ = font->Clone();
  layout_.SetFont(font_->GetSpec());
}

void Label::SetAlignment(Alignment alignment) {
  if (alignment.x != Align::kUnset) alignment_.x = alignment.x;
  if (alignment.y != Align::kUnset) alignment_.y = alignment.y;
}

SIZE Label::Measure(int max_width) {
  layout_.SetStyle(StyleFor({wrap_ ? max_width : kUnbounded, kUnbounded}));
  SIZE size = layout_.Size();
  // A cut text ends where its ellipsis does, which whole characters seldom put at the limit.
  if (size.cx > max_width) size.cx = std::min<int>(CutWidth(max_width), std::max(max_width, 0));
  return size;
}

int Label::CutWidth(int max_width) {
  layout_.SetStyle(StyleFor({max_width, kUnbounded}));
  return layout_.Size().cx;
}

POINT Label::Place(const RECT& box) {
  layout_.SetStyle(StyleFor(SizeOf(box)));
  return {box.left, box.top + AlignedOffset(alignment_.y, Height(box) - layout_.Size().cy)};
}

void Label::Paint(xvisor::Canvas& canvas, const RECT& box, States states) {
  if (empty() || Width(box) <= 0) return;
  const POINT origin = Place(box);
  layout_.Draw(canvas, origin, color_.Get(states));
}

std::optional<size_t> Label::CharacterAt(const RECT& box, POINT point) {
  const POINT origin = Place(box);
  return layout_.CharacterAt(point - origin);
}

bool Label::IsClippedIn(const RECT& box) {
  const float em = layout_.font().size;
  const bool too_low = static_cast<float>(Height(box)) < em;
  const bool no_room_for_ellipsis =
      static_cast<float>(Width(box)) < em && Measure().cx > Width(box);
  return !empty() && (too_low || no_room_for_ellipsis);
}

bool Label::IsCutIn(const RECT& box) {
  if (empty()) return false;
  layout_.SetStyle(StyleFor({wrap_ ? Width(box) : kUnbounded, kUnbounded}));
  const SIZE whole = layout_.Size();
  return whole.cx > Width(box) || whole.cy > Height(box);
}

xvisor::ParagraphStyle Label::StyleFor(SIZE limit) const {
  int max_height = ToTextLimit(limit.cy);
  if (max_lines_ > 0) {
    const int line = line_height_ > 0 ? line_height_ : xvisor::NaturalLineHeight(layout_.font());
    max_height = std::min(max_height, max_lines_ * line);
  }
  return {.max_width = ToTextLimit(limit.cx),
          .max_height = max_height,
          .wrap = wrap_,
          .wrap_as_path = wrap_as_path_,
          .ellipsis = true,
          .tail_length = tail_.size(),
          .align = ToTextAlign(alignment_.x),
          .line_height = line_height_};
}

}  // namespace hv
