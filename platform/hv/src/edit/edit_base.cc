#include "edit/edit_base.h"

#include "core/registry.h"

namespace hv {
namespace {

constexpr wchar_t kMask = L'\u2022';
constexpr int kNaturalFieldWidth = 160;

size_t ToPosition(int position) {
  return position < 0 ? std::wstring::npos : static_cast<size_t>(position);
}

}  // namespace

EditBase::EditBase() : font_(MakeFont()) {}

void EditBase::SetText(std::wstring_view text) {
  if (raising_text_changed_ ? model_.Correct(text) : model_.Reset(text)) {
    // Without the focus nobody follows the caret, and the start of a text says more than its end.
    viewport_.ScrollTo({});
    OnTextChanged();
  }
}

void EditBase::SetSel(int start, int end) {
  const Held<> held(this);
  EnsureLayout();
  drag_timer_.Stop();
  model_.Select(ToPosition(start), ToPosition(end));
  OnSelectionChanged();
}

Selection EditBase::GetSel() {
  return {static_cast<int>(model_.selection_start()), static_cast<int>(model_.selection_end())};
}

void EditBase::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  RestartBlinking();
  InvalidateLayout();
}

void EditBase::SetPlaceholder(std::wstring_view text) {
  placeholder_.SetText(text);
  Invalidate();
}

void EditBase::SetTextColor(Color color) {
  text_color_.Set(kNormal, color);
  Invalidate();
}

void EditBase::SetCaretColor(Color color) {
  caret_color_ = color;
  Invalidate();
}

void EditBase::SetFont(IHVFont* font) {
  if (!font) return;
  font_ = font->Clone();
  InvalidateLayout();
}

void EditBase::SetMasked(bool masked) {
  masked_ = masked;
  if (focused_) OnSelectionChanged();
  InvalidateLayout();
}

void EditBase::SetWrapping(bool multi_line) {
  model_.rules().multi_line = multi_line;
  model_.Correct(GetText());  // Brings its line breaks into the stored form.
  if (multi_line && !scroll_bar_ && !IsDestroyed()) {
    scroll_bar_ = MakePart<ScrollBar>("scroll-bar");
    scroll_bar_->SetCursor(L"arrow");
    scroll_bar_->SetScrollHandler([this](int position) { ScrollTo(position); });
    AddPart(scroll_bar_);
  }
  InvalidateLayout();
}

bool EditBase::ApplyAttribute(const Attribute& attribute) {
  return ApplyTextAttribute(attribute) || ApplyStyleAttribute(attribute) ||
         Element::ApplyAttribute(attribute);
}

bool EditBase::ApplyTextAttribute(const Attribute& attribute) {
  if (attribute.Is("text")) {
    model_.Reset(attribute.AsText());
  } else if (attribute.Is("placeholder")) {
    SetPlaceholder(attribute.AsText());
  } else if (attribute.Is("max-length")) {
    SetMaxLength(attribute.AsInt());
  } else if (attribute.Is("read-only")) {
    SetReadOnly(attribute.AsBool());
  } else {
    return false;
  }
  return true;
}

bool EditBase::ApplyStyleAttribute(const Attribute& attribute) {
  using enum xvisor::TextAlign;
  if (attribute.IsStateful("color")) {
    attribute.Store(text_color_, attribute.AsColor());
  } else if (attribute.Is("caret-color")) {
    caret_color_ = attribute.AsColor();
  } else if (attribute.Is("selection-color")) {
    selection_color_ = attribute.AsColor();
  } else if (attribute.Is("placeholder-color")) {
    placeholder_color_ = attribute.AsColor();
  } else if (attribute.Is("line-height")) {
    line_height_ = attribute.AsLength();
  } else if (attribute.Is("text-align")) {
    align_ = attribute.AsChoice<xvisor::TextAlign>(
        {{"left", kLeft}, {"center", kCenter}, {"right", kRight}});
  } else {
    return attribute.ApplyToFont(font_) ||
           attribute.ApplyToFont(placeholder_font_, "placeholder-font");
  }
  return true;
}

std::optional<RECT> EditBase::InputMethodCaret() {
  if (read_only_ || masked_ || model_.rules().digits_only) return std::nullopt;
  return viewport().CaretRect(model_.caret());
}

bool EditBase::HasClippedText() {
  return !multi_line() && viewport().layout().Size().cy > Height(local_bounds());
}

void EditBase::OnDestroy() {
  focused_ = false;
  blink_timer_.Stop();
  drag_timer_.Stop();
  scroll_bar_ = {};
}

TextViewport& EditBase::viewport() {
  const TextViewport::Format format{font_->GetSpec(), align_, line_height_, multi_line()};
  if (masked_) {
    viewport_.Update(std::wstring(model_.text().size(), kMask), format, content_bounds());
  } else {
    viewport_.Update(model_.text(), format, content_bounds());
  }
  return viewport_;
}

void EditBase::ScrollTo(int position) {
  viewport().ScrollTo({0, position});
  OnScrolled();
}

void EditBase::OnScrolled() {
  Invalidate();
  if (!scroll_bar_) return;
  const int page = Height(content_bounds());
  scroll_bar_->SetMetrics({.content = page + viewport_.MaxScroll().y,
                           .viewport = page,
                           .position = viewport_.scroll().y});
}

void EditBase::OnTextChanged() {
  if (SizesToText()) InvalidateLayout();
  if (focused_) viewport().Reveal(model_.caret());
  RestartBlinking();
  Invalidate();
  if (raising_text_changed_) return;

  const Held<> held(this);
  raising_text_changed_ = true;
  FireEvent(event::kTextChanged);
  raising_text_changed_ = false;
}

void EditBase::OnSelectionChanged() {
  viewport().Reveal(model_.caret());
  RestartBlinking();
  OnScrolled();
}

void EditBase::RestartBlinking() {
  caret_lit_ = true;
  const UINT interval = GetCaretBlinkTime();
  if (!ShowsCaret() || interval == 0 || interval == INFINITE) return blink_timer_.Stop();
  blink_timer_.StartRepeating(static_cast<int>(interval), [this] {
    caret_lit_ = !caret_lit_;
    InvalidateRect(viewport_.CaretRect(model_.caret()));
  });
}

SIZE EditBase::MeasureContent(SIZE limit) {
  const SIZE text = viewport().Measure(limit.cx);
  return {SizesToText() ? text.cx : dpi::Scale(kNaturalFieldWidth), text.cy};
}

void EditBase::OnBoundsChanged() {
  if (focused_ && !read_only_) viewport().Reveal(model_.caret());
}

void EditBase::ArrangeChildren() {
  Element::ArrangeChildren();
  if (!scroll_bar_) return;
  // In the padding, clear of the text.
  scroll_bar_->Arrange(PlaceInArea(*scroll_bar_, local_bounds(), {}));
  viewport();
  OnScrolled();
}

void EditBase::PaintContent(xvisor::Canvas& canvas) {
  const xvisor::Canvas::State state(canvas);
  // The line of a field may use the padding above and below it.
  const RECT content = content_bounds();
  canvas.ClipRect(multi_line() ? content : RECT{content.left, 0, content.right, Height(bounds())});

  const TextViewport& view = viewport();
  if (model_.text().empty()) PaintPlaceholder(canvas);
  if (focused_ && model_.HasSelection()) {
    const xvisor::TextRange selection{model_.selection_start(), model_.selection_end()};
    for (const RECT& rect : view.layout().RangeRects(selection)) {
      canvas.FillRect(Offset(rect, view.Origin()), selection_color_);
    }
  }
  view.layout().Draw(canvas, view.Origin(), text_color_.Get(states()));
  if (ShowsCaret() && caret_lit_) canvas.FillRect(view.CaretRect(model_.caret()), caret_color_);
}

void EditBase::PaintPlaceholder(xvisor::Canvas& canvas) {
  const RECT area = content_bounds();
  placeholder_.SetFont((placeholder_font_ ? placeholder_font_ : font_)->GetSpec());
  placeholder_.SetStyle({.max_width = Width(area),
                         .max_height = Height(area),
                         .wrap = multi_line(),
                         .ellipsis = true,
                         .align = align_,
                         .line_height = line_height_});
  const int top = multi_line() ? 0 : (Height(area) - placeholder_.Size().cy) / 2;
  placeholder_.Draw(canvas, {area.left, area.top + top}, placeholder_color_);
}

}  // namespace hv
