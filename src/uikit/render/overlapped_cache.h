#pragma once

#include <d2d1.h>

#include <map>

#include "hv/frame.h"
#include "uikit/render/render_draw.h"
#include "xvisor/texture.h"

// Pictures of the elements that lie over video. The callers keep the elements alive.
class OverlappedCache {
 public:
  explicit OverlappedCache(RenderDraw& render_draw) : render_draw_(render_draw) {}

  // Takes a new picture, unless the one it has is up to date. Answers whether it looks different.
  bool Cache(IHVFrame* frame);
  // Printing an element paints it, which is no sign that it has changed.
  bool is_capturing() const { return capturing_; }

  void MarkStale(IHVFrame* frame);
  void Erase(IHVFrame* frame) { entries_.erase(frame); }

  // Null while there is no picture.
  ATL::CComPtr<ID2D1Bitmap> FindBitmap(IHVFrame* frame);
  xvisor::TexturePtr FindPicture(IHVFrame* frame) const;
  // After a lost device. The pictures stay.
  void ReleaseBitmaps();

 private:
  struct Entry {
    xvisor::TexturePtr picture;
    ATL::CComPtr<ID2D1Bitmap> bitmap;
    bool stale = true;
  };

  RenderDraw& render_draw_;
  std::map<IHVFrame*, Entry> entries_;
  bool capturing_ = false;
};
