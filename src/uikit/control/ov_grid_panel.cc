#include "uikit/control/ov_grid_panel.h"

#include <algorithm>

#include "uikit/element/object_map.h"

namespace {

int TrackLength(const GridTrack& track, int panel_length) {
  switch (track.type) {
    case GridTrack::Type::kPixels:
      return static_cast<int>(track.value);
    case GridTrack::Type::kFraction:
      return static_cast<int>(track.value * panel_length);
  }
  return 0;
}

}  // namespace

REGISTER_CLASS(COVGridPanel, IOVGridPanel::kClassId);

HRESULT COVGridPanel::AddFrame(IHVFrame* child, IZRData* layout) {
  if (!child) return E_FAIL;
  return layout ? AddFrameAt(child, layout->GetInt(L"row")) : E_INVALIDARG;
}

HRESULT COVGridPanel::AddFrameAt(IHVFrame* child, int row) {
  if (std::ranges::count(rows_[row], child, &ATL::CComPtr<IHVFrame>::Get) > 0) return E_FAIL;
  if (const HRESULT result = CustomControl::AddFrame(child, nullptr); FAILED(result)) return result;
  Forget(child);  // It may come from another row.
  rows_[row].emplace_back(child);
  children_.Watch(child);
  LayoutChildren();
  return S_OK;
}

HRESULT COVGridPanel::DelFrame(IHVFrame* child) {
  const ATL::CComPtr<IHVFrame> held(child);
  children_.Unwatch(child);
  Forget(child);
  return CustomControl::DelFrame(child);
}

void COVGridPanel::HandleMessage(hv::Message& message) {
  if (message.id == hv::MessageId::kSizeChanged || message.id == hv::MessageId::kHiddenChanged) {
    const bool from_child =
        message.sender && uikit::IsSameElement(message.sender->GetParent(), this);
    if (from_child || uikit::IsSameElement(message.sender, this)) LayoutChildren();
  }
  CustomControl::HandleMessage(message);
}

bool COVGridPanel::SetRow(int index, GridTrack track) {
  return SetTrack(row_tracks_, index, track);
}

bool COVGridPanel::SetColumn(int index, GridTrack track) {
  return SetTrack(column_tracks_, index, track);
}

IHVFrame* COVGridPanel::GetFrame(int row, int column) const {
  const auto found = rows_.find(row);
  if (found == rows_.end() || column < 0 || column >= std::ssize(found->second)) return nullptr;
  return found->second[column];
}

bool COVGridPanel::DeleteTrack(std::vector<GridTrack>& tracks, int index) {
  if (index < 0 || index >= std::ssize(tracks)) return false;
  tracks.erase(tracks.begin() + index);
  return true;
}

bool COVGridPanel::SetTrack(std::vector<GridTrack>& tracks, int index, GridTrack track) {
  if (index < 0 || index >= std::ssize(tracks)) return false;
  tracks[index] = track;
  LayoutChildren();
  return true;
}

void COVGridPanel::Forget(IHVElement* child) {
  size_t removed = 0;
  for (auto& [index, row] : rows_) {
    removed +=
        std::erase_if(row, [&](IHVFrame* cell) { return uikit::IsSameElement(cell, child); });
  }
  if (removed > 0) LayoutChildren();
}

void COVGridPanel::LayoutChildren() {
  if (IsDestroyed()) return;
  const CDPIScaleIgnoreResetHelper logical_units;
  const SIZE panel = GetSize();
  const hv::Insets padding = GetPadding();

  POINT origin = {padding.left, padding.top};
  int height = 0;  // An empty row is as high as the one before it.
  for (int index = 0; index < GetRowCount(); ++index) {
    const Row& row = rows_[index];
    if (!row.empty() && !column_tracks_.empty()) height = TrackLength(row_tracks_[index], panel.cy);
    LayOutRow(row, hv::MakeRect(origin, {panel.cx, height}));
    origin.y += height;
  }
}

void COVGridPanel::LayOutRow(const Row& row, const RECT& band) const {
  const size_t count = std::min(row.size(), column_tracks_.size());
  int free = hv::Width(band);
  for (size_t i = 0; i < count; ++i) free -= TrackLength(column_tracks_[i], hv::Width(band));

  LONG left = band.left + std::max(free, 0) / 2;
  for (size_t i = 0; i < count; ++i) {
    const LONG right = left + TrackLength(column_tracks_[i], hv::Width(band));
    if (!row[i]->IsHidden()) row[i]->SetRect({left, band.top, right, band.bottom});
    left = right;
  }
}
