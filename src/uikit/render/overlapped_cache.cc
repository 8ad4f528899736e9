#include "uikit/render/overlapped_cache.h"

#include <algorithm>
#include <utility>

namespace {

bool LookAlike(const xvisor::TexturePtr& a, const xvisor::TexturePtr& b) {
  if (!a || !b) return a == b;
  const xvisor::ConstPixels pixels = a->pixels();
  return a->size() == b->size() &&
         std::equal(pixels.data, pixels.Row(pixels.height), b->pixels().data);
}

}  // namespace

bool OverlappedCache::Cache(IHVFrame* frame) {
  if (capturing_ || !std::exchange(entries_[frame].stale, false)) return false;

  capturing_ = true;
  xvisor::TexturePtr picture = Util::HV::PrintFrame(frame);
  capturing_ = false;

  // Whoever was called while the element was printed may have removed it.
  const auto found = entries_.find(frame);
  if (found == entries_.end() || LookAlike(picture, found->second.picture)) return false;
  // The bitmap is made when a drawing needs it: most are laid on without Direct2D, and making it
  // now would wait for the worker.
  Entry& entry = found->second;
  entry.picture = std::move(picture);
  entry.bitmap.Reset();
  return true;
}

void OverlappedCache::MarkStale(IHVFrame* frame) {
  if (const auto found = entries_.find(frame); found != entries_.end()) found->second.stale = true;
}

ATL::CComPtr<ID2D1Bitmap> OverlappedCache::FindBitmap(IHVFrame* frame) {
  const auto found = entries_.find(frame);
  if (found == entries_.end()) return nullptr;
  Entry& entry = found->second;
  if (entry.picture && !entry.bitmap) render_draw_.Upload(*entry.picture, entry.bitmap);
  return entry.bitmap;
}

xvisor::TexturePtr OverlappedCache::FindPicture(IHVFrame* frame) const {
  const auto found = entries_.find(frame);
  return found == entries_.end() ? nullptr : found->second.picture;
}

void OverlappedCache::ReleaseBitmaps() {
  for (auto& [frame, entry] : entries_) entry.bitmap.Reset();
}
