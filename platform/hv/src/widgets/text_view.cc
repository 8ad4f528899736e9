#include "widgets/text_view.h"

#include "core/registry.h"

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
