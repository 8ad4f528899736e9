#include "window/tool_tip.h"

#include <utility>

#include "hv/text.h"
#include "window/screen.h"

namespace hv {
namespace {

constexpr int kDelayMs = 500;
constexpr int kCursorHeight = 20;
constexpr int kGapAbovePointer = 6;
constexpr int kGapBeside = 4;

Element* NearestWithTip(Element* element) {
  while (element && element->GetToolTip().empty()) element = element->parent();
  return element;
}

// Below the cursor, or above it where there is no room.
RECT PlaceTip(SIZE size, POINT pointer) {
  const RECT area = WorkAreaOf(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST));
  POINT origin = {pointer.x, pointer.y + dpi::Scale(kCursorHeight)};
  if (origin.y + size.cy > area.bottom) {
    origin.y = pointer.y - dpi::Scale(kGapAbovePointer) - size.cy;
  }
  return KeepInside(MakeRect(origin, size), area);
}

// Below the rectangle, or above it where there is no room.
RECT PlaceBeside(SIZE size, const RECT& beside) {
  const RECT area = WorkAreaOf(MonitorFromRect(&beside, MONITOR_DEFAULTTONEAREST));
  POINT origin = {beside.left, beside.bottom + dpi::Scale(kGapBeside)};
  if (origin.y + size.cy > area.bottom) origin.y = beside.top - dpi::Scale(kGapBeside) - size.cy;
  return KeepInside(MakeRect(origin, size), area);
}

}  // namespace

void ToolTip::Follow(Element* element, POINT screen_point) {
  if (beside_) {
    // A pointer that rests, or leaves the window, leaves the keyboard's tip; one that moves over
    // the window takes over.
    const bool moved = screen_point.x != pointer_.x || screen_point.y != pointer_.y;
    if (!element || !moved) return;
    beside_.reset();
    Hide();
    source_ = nullptr;
    text_.clear();
  }
  pointer_ = screen_point;
  Element* source = NearestWithTip(element);
  std::wstring text = source ? source->GetToolTip() : std::wstring();
  if (source == source_.get() && text == text_) return;

  if (source != source_.get()) dismissed_ = false;
  source_ = source;
  text_ = std::move(text);
  // Once one tip is up, its neighbours' follow without a pause.
  const bool was_shown = window_ != nullptr;
  Hide();
  if (source && !dismissed_) delay_.StartOnce(was_shown ? 0 : kDelayMs, [this] { Show(); });
}

void ToolTip::ShowBeside(Element& element, const RECT& beside) {
  std::wstring text = element.GetToolTip();
  Hide();
  beside_.reset();
  if (text.empty()) return;
  source_ = &element;
  text_ = std::move(text);
  dismissed_ = false;
  beside_ = beside;
  Show();
}

void ToolTip::FocusMoved(const Element* focused) {
  if (!beside_ || !source_) return;
  if (focused && (source_->Contains(focused) || focused->Contains(source_))) return;
  Dismiss();
}

void ToolTip::Dismiss() {
  beside_.reset();
  dismissed_ = true;
  Hide();
}

void ToolTip::Release(const Element& subtree) {
  if (!source_ || !subtree.Contains(source_)) return;
  beside_.reset();
  Follow(nullptr, pointer_);
}

void ToolTip::Show() {
  window_ = Make<IHVPopupWin>();
  window_->SetStyle(L"tooltip");
  window_->Create(nullptr, nullptr);
  const Ref<IHVStatic> label = Make<IHVStatic>();
  label->SetStyle(L"tooltip-text");
  label->SetText(text_);
  label->Create(window_, nullptr);

  const CDPIScaleIgnoreHelper device_pixels;
  const Insets band = window_->GetBorderInsets();
  const SIZE body = SizeOf(Deflate(window_->GetRect(), band));
  const RECT place = beside_ ? PlaceBeside(body, *beside_) : PlaceTip(body, pointer_);
  window_->SetPosition(OriginOf(Inflate(place, band)));
  window_->SetHidden(false);
}

void ToolTip::Hide() {
  delay_.Stop();
  if (const ATL::CComPtr<IHVWin> window = std::exchange(window_, nullptr)) window->FinalDestroy();
}

}  // namespace hv
