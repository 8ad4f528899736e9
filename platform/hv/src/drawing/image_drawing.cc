/*
 * Draws one picture into a rectangle, stretched, fitted, centred or cropped by its mode. The
 * picture comes from a path, read when first needed, or from a texture handed in. Both end in the
 * same field, which IsLoaded() fills if it must, so the other methods ask it before they touch the
 * picture.
 */
#include <algorithm>
#include <cmath>

#include "atl/ref_counted.h"
#include "drawing/picture.h"
#include "hv/drawing.h"
#include "xvisor/canvas.h"

namespace hv {
namespace {

// A size larger than the rectangle gives a negative offset, so it sticks out evenly on both sides.
RECT CenteredIn(const RECT& rect, SIZE size) {
  return MakeRect(OriginOf(rect) + POINT{(Width(rect) - size.cx) / 2, (Height(rect) - size.cy) / 2},
                  size);
}

// Where a picture of `natural` size lies; with kCover it reaches beyond `rect`.
RECT Place(SIZE natural, const RECT& rect, ImageMode mode) {
  if (mode == ImageMode::kStretch) return rect;
  // For 200x100 in a 100x100 rectangle the ratios are 0.5 and 1: fitting gives 100x50 placed 25
  // down, covering gives 200x100 starting at -50.
  const double across = static_cast<double>(Width(rect)) / natural.cx;
  const double down = static_cast<double>(Height(rect)) / natural.cy;
  double zoom = mode == ImageMode::kCover ? std::max(across, down) : std::min(across, down);
  // A centred picture may shrink to fit but is not enlarged.
  if (mode == ImageMode::kCenter) zoom = std::min(zoom, 1.0);
  return CenteredIn(rect, {std::lround(natural.cx * zoom), std::lround(natural.cy * zoom)});
}

class ImageDrawing : public ATL::RefCounted<IHVImageDrawing> {
 public:
  ImageDrawing(std::wstring_view path, ImageMode mode) : mode_(mode), source_(path) {}

  void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) override {
    // The clip test comes first, so that a picture out of view is not even loaded.
    if (IsEmpty(Intersect(rect, canvas.ClipBounds())) || !IsLoaded()) return;
    if (mode_ == ImageMode::kStretch && picture_->slices()) {
      return canvas.DrawNineSlice(*picture_->texture(), rect, *picture_->slices());
    }

    const RECT place = Place(GetNaturalSize(), rect, mode_);
    const xvisor::Texture& texture = picture_->TextureFor(SizeOf(place));
    if (place == rect) return canvas.DrawTexture(texture, rect, {.corners = corner_radius});
    if (mode_ != ImageMode::kCover) return canvas.DrawTexture(texture, place);

    // A canvas the size of the rectangle cuts off what sticks out, and lets the corners be rounded
    // on the visible part rather than on the whole picture.
    xvisor::Canvas cropped(Width(rect), Height(rect));
    cropped.DrawTexture(texture, Offset(place, POINT{} - OriginOf(rect)));
    canvas.DrawCanvas(cropped, OriginOf(rect), {.corners = corner_radius});
  }

  SIZE GetNaturalSize() override { return IsLoaded() ? picture_->texture()->size() : SIZE{}; }

  void SetSource(std::wstring_view path) override {
    source_ = path;
    // Nothing is read yet; the next IsLoaded() does that.
    picture_.reset();
    source_read_ = false;
  }

  std::wstring GetSource() override { return source_; }

  bool LoadFromBuffer(std::span<const std::byte> encoded) override {
    SetTexture(
        xvisor::DecodeImage({reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size()}));
    return IsLoaded();
  }

  void SetTexture(xvisor::TexturePtr texture) override {
    source_.clear();
    picture_ = Picture::FromTexture(std::move(texture));
    // Marks the source as read, or IsLoaded() would replace this picture by loading the cleared
    // path.
    source_read_ = true;
  }

  bool IsLoaded() override {
    // Each source is tried once. A failure leaves the picture null until a new source or texture
    // is set.
    if (!std::exchange(source_read_, true)) picture_ = Picture::Load(source_);
    return picture_ != nullptr;
  }

  void SetDrawMode(ImageMode mode) override { mode_ = mode; }

 private:
  ImageMode mode_;
  std::wstring source_;
  bool source_read_ = false;
  std::shared_ptr<const Picture> picture_;
};

}  // namespace

ATL::CComPtr<IHVImageDrawing> MakeImageDrawing(std::wstring_view path, ImageMode mode) {
  return ATL::MakeRef<ImageDrawing>(path, mode);
}

}  // namespace hv
