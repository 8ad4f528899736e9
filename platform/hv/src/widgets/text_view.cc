#include "widgets/text_view.h"

#include <algorithm>

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kTextView = RegisterKind<TextView, IHVTextView>("text-view");

}  // namespace

void TextView::SetText(std::wstring_view text) {
  runs_.clear();
  label().SetText(text);
  ApplyRuns();
}

void TextView::AppendRun(const TextRun& run) {
  const size_t start = label().text().size();
  runs_.push_back({.range = {start, start + run.text.size()},
                   .color = run.color,
                   .font = run.font ? std::optional(run.font->GetSpec()) : std::nullopt,
                   .label = run.label,
                   .cursor = run.cursor});
  label().SetText(label().text() + run.text);
  ApplyRuns();
}

bool TextView::AcceptsClick() const {
  return HasListenerFor(event::kRunClick) || Static::AcceptsClick();
}

void TextView::PerformClick(POINT screen_point) {
  const Held<> keep_alive(this);
  if (const std::optional<size_t> index = RunAt(ScreenToLocal(screen_point))) {
    FireRunClick(*index, screen_point);
  }
  if (!IsDestroyed()) Static::PerformClick(screen_point);
}

bool TextView::IsFocusable() const { return Static::IsFocusable() || !Links().empty(); }

bool TextView::ApplyAttribute(const Attribute& attribute) {
  if (!attribute.Is("focus-ring")) return Static::ApplyAttribute(attribute);
  link_focus_ring_ = attribute.AsBorder();
  return true;
}

void TextView::HandleMessage(Message& message) {
  Static::HandleMessage(message);
  if (message.handled || message.sender != self() || Links().empty()) return;
  if (message.id == MessageId::kFocusChanged && message.active) {
    const std::vector<size_t> links = Links();
    focused_link_ = GetKeyState(VK_SHIFT) < 0 ? links.back() : links.front();
    return Invalidate();
  }
  if (message.id != MessageId::kKeyDown || GetKeyState(VK_CONTROL) < 0) return;
  if (message.key == VK_TAB) {
    message.handled = StepLink(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
  } else if (message.key == VK_RETURN || message.key == VK_SPACE) {
    message.handled = true;
    const std::vector<size_t> links = Links();
    if (std::ranges::find(links, focused_link_) == links.end()) focused_link_ = links.front();
    FireRunClick(focused_link_, CenterOf(GetScreenRect()));
  }
}

void TextView::PaintOverlay(xvisor::Canvas& canvas) {
  Static::PaintOverlay(canvas);
  const std::vector<size_t> links = Links();
  if (!link_focus_ring_ || !ShowsFocus(*this) ||
      std::ranges::find(links, focused_link_) == links.end())
    return;
  const POINT origin = label().Place(TextBox());
  PaintRangeRing(canvas, label().layout(), origin, runs_[focused_link_].range, *link_focus_ring_);
}

std::vector<size_t> TextView::Links() const {
  std::vector<size_t> links;
  if (!HasListenerFor(event::kRunClick)) return links;
  for (size_t index = 0; index < runs_.size(); ++index) {
    if (!runs_[index].label.empty()) links.push_back(index);
  }
  return links;
}

bool TextView::StepLink(int direction) {
  const std::vector<size_t> links = Links();
  auto at = std::ranges::find(links, focused_link_);
  if (at == links.end()) return false;
  if (direction < 0 ? at == links.begin() : std::next(at) == links.end()) return false;
  focused_link_ = direction < 0 ? *std::prev(at) : *std::next(at);
  Invalidate();
  return true;
}

std::wstring TextView::CursorAt(POINT local_point) {
  const std::optional<size_t> index = RunAt(local_point);
  if (index && !runs_[*index].cursor.empty()) return runs_[*index].cursor;
  return Static::CursorAt(local_point);
}

void TextView::ApplyRuns() {
  xvisor::TextLayout& layout = label().layout();
  layout.ClearRangeColors();
  layout.ClearRangeFonts();
  for (const Run& run : runs_) {
    if (run.color != 0) layout.SetRangeColor(run.range, run.color);
    if (run.font) layout.SetRangeFont(run.range, *run.font);
  }
  InvalidateLayout();
}

std::optional<size_t> TextView::RunAt(POINT local_point) {
  const std::optional<size_t> character = CharacterAt(local_point);
  for (size_t index = 0; character && index < runs_.size(); ++index) {
    if (runs_[index].range.Contains(*character)) return index;
  }
  return std::nullopt;
}

void TextView::FireRunClick(size_t index, POINT screen_point) {
  const Run& run = runs_[index];
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetInt(L"nIndex", static_cast<int>(index));
  data->SetString(L"strLabel", run.label);
  data->SetString(L"strText",
                  label().text().substr(run.range.start, run.range.end - run.range.start));
  data->SetInt(L"nX", screen_point.x);
  data->SetInt(L"nY", screen_point.y);
  FireEvent(event::kRunClick, data);
}

}  // namespace hv
