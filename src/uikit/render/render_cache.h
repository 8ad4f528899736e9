#pragma once

#include <d2d1.h>

#include <map>

#include "atl/com_ptr.h"
#include "uikit/render/render_key.h"

// Each key's last frame, with which the window is repainted until the next one comes.
class VideoCache {
 public:
  struct Entry {
    ATL::CComPtr<ID2D1Bitmap> bitmap;  // Opaque. The video target's own, not a copy.
    SIZE size = {};                    // Of the part that holds the picture.
  };

  bool CacheToD2DBitmap(RenderKey key, ID2D1BitmapRenderTarget& target, SIZE size);
  // Without a bitmap when the key has no frame.
  Entry Get(RenderKey key) const;
  bool Has(RenderKey key) const { return entries_.contains(key); }

  void Erase(RenderKey key) { entries_.erase(key); }
  void ReleaseAll() { entries_.clear(); }

 private:
  std::map<RenderKey, Entry> entries_;
};
