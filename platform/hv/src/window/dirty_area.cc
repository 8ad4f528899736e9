#include "window/dirty_area.h"

#include <algorithm>
#include <span>

namespace hv {
namespace {

// Each rectangle costs a walk of the tree; beyond this many, painting more pixels is cheaper.
constexpr size_t kMaxRects = 8;

bool Touch(const RECT& a, const RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void DirtyArea::Add(RECT rect) {
  if (IsEmpty(rect)) return;
  const auto merges = [&](const RECT& other) {
    return rects_.size() == kMaxRects || Touch(rect, other);
  };
  for (auto other = std::ranges::find_if(rects_, merges); other != rects_.end();
       other = std::ranges::find_if(rects_, merges)) {
    UnionRect(&rect, &rect, &*other);
    rects_.erase(other);
  }
  rects_.push_back(rect);
}

void DirtyArea::Add(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<std::byte> storage(size);
  auto* data = reinterpret_cast<RGNDATA*>(storage.data());
  if (size == 0 || !GetRegionData(region, size, data)) return;
  for (const RECT& rect : std::span(reinterpret_cast<RECT*>(data->Buffer), data->rdh.nCount)) {
    Add(rect);
  }
}

}  // namespace hv
