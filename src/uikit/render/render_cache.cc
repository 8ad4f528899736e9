/*
 * Keeps for each key the bitmap behind the target that holds its last frame, with the picture's
 * size.
 */
#include "uikit/render/render_cache.h"

#include "util/log.h"

bool VideoCache::CacheToD2DBitmap(RenderKey key, ID2D1BitmapRenderTarget& target, SIZE size) {
  ATL::CComPtr<ID2D1Bitmap> bitmap;
  const HRESULT result = target.GetBitmap(bitmap.Receive());
  if (FAILED(result)) {
    ORVANE_LOG(Error) << "hr = " << result << " key = " << key << " width = " << size.cx
                      << " height = " << size.cy << " bm_render_target = " << &target;
    // The older frame goes too, so that Has and Get report none instead of an outdated picture.
    Erase(key);
    return false;
  }
  entries_[key] = {bitmap, size};
  return true;
}

VideoCache::Entry VideoCache::Get(RenderKey key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? Entry{} : found->second;
}
