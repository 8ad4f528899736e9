#pragma once

#include <memory>
#include <optional>
#include <span>

#include "xvisor/texture.h"
#include "xvisor/types.h"

namespace xvisor {

class DibSection;

// How a texture, or another canvas, is laid on a canvas.
struct BlendOptions {
  float opacity = 1;
  std::optional<Color> tint{};  // Replaces the colours and keeps the shape.
  Radii corners{};              // Cuts the destination's corners.
  float angle = 0;              // Degrees clockwise, around the destination's centre.
};

enum class Axis { kHorizontal, kVertical };

// A surface of premultiplied pixels to draw on. Coordinates are device pixels, counted from the
// current origin; shapes are anti-aliased and blended over what is there. A canvas belongs to one
// thread at a time, which may be any.
class XVISOR_EXPORT Canvas {
 public:
  // Restores the origin and the clip when it goes out of scope.
  class State {
   public:
    explicit State(Canvas& canvas)
        : canvas_(canvas), origin_(canvas.origin_), clip_(canvas.clip_) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
      canvas_.origin_ = origin_;
      canvas_.clip_ = clip_;
    }

   private:
    Canvas& canvas_;
    const POINT origin_;
    const RECT clip_;
  };

  // Starts transparent. A size that is empty or cannot be had gives a canvas of 0 x 0, which
  // ignores all drawing.
  Canvas(int width, int height);

  // Draws on the caller's memory, and has no device context.
  explicit Canvas(Pixels pixels);

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int width() const { return surface_.width; }
  int height() const { return surface_.height; }
  SIZE size() const { return {surface_.width, surface_.height}; }

  // Origin and clip ------------------------------------------------------------------------------

  void Translate(int dx, int dy);

  // The pixel of the surface at which the current coordinates start.
  POINT Origin() const { return origin_; }

  // Narrows the clip; only a `State` widens it again.
  void ClipRect(const RECT& rect);

  // What can still be drawn on, in current coordinates.
  RECT ClipBounds() const;

  // Shapes ---------------------------------------------------------------------------------------

  // Replaces the pixels instead of blending.
  void Clear(const RECT& rect, Color color = 0);

  void FillRect(const RECT& rect, Color color);
  void FillRoundRect(const RECT& rect, const Radii& radii, Color color);

  // The line lies inside `rect`.
  void StrokeRoundRect(const RECT& rect, const Radii& radii, float width, Color color);

  // Runs from the left or top edge to the opposite one.
  void FillGradient(const RECT& rect, Color from, Color to, Axis axis, const Radii& radii = {});

  // The silhouette of a rounded rectangle, fading out until `blur` pixels beyond its edge.
  void DrawShadow(const RECT& rect, float radius, float blur, Color color);

  void FillCircle(PointF center, float radius, Color color);

  // The line lies inside `radius`.
  void StrokeCircle(PointF center, float radius, float width, Color color);

  void FillPolygon(std::span<const PointF> points, Color color);

  // Lines have round ends and joints. The middle of pixel 0 is at 0.5.
  void DrawLine(PointF from, PointF to, float width, Color color);
  void DrawPolyline(std::span<const PointF> points, float width, Color color);

  // Erases everything that lies in `rect` but outside its rounded corners.
  void CutCorners(const RECT& rect, const Radii& radii);

  // Pictures -------------------------------------------------------------------------------------

  // Scales the texture, or its part `source`, to `dest`.
  void DrawTexture(const Texture& texture, const RECT& dest, float opacity = 1);
  void DrawTexture(const Texture& texture, const RECT& dest, const BlendOptions& options);
  void DrawTexture(const Texture& texture, const RECT& dest, const RECT& source, float opacity = 1);

  // Keeps the texture's rim of `slices` at its size and stretches what lies between.
  void DrawNineSlice(const Texture& texture, const RECT& dest, const Insets& slices,
                     float opacity = 1);

  // Draws the whole surface of another canvas.
  void DrawCanvas(const Canvas& other, POINT at, float opacity = 1);
  void DrawCanvas(const Canvas& other, POINT at, const BlendOptions& options);
  // Lays the whole surface of another canvas beneath what has been painted here, as if this had
  // been painted over it.
  void DrawCanvasBeneath(const Canvas& other, POINT at);

  // Paints `color` through a mask of one coverage byte for each pixel.
  void DrawMask(PixelSpan<const uint8_t> mask, POINT at, Color color);

  // Pixels and GDI -------------------------------------------------------------------------------

  // A memory device context on the surface, set to the origin and clip of this moment; null for a
  // canvas without one. GDI leaves an alpha of 0 where it draws: see `RestoreAlpha`.
  HDC Handle();

  // Makes the pixels of `rect` whose alpha is 0 opaque.
  void RestoreAlpha(const RECT& rect);

  // The whole surface, whatever the origin and clip. Valid as long as the canvas.
  Pixels pixels();
  ConstPixels pixels() const;

  // In surface coordinates; transparent outside.
  Pixel PixelAt(int x, int y) const;

  // Copies `rect` of the surface to the same place of `target`, without blending.
  void CopyTo(HDC target, const RECT& rect) const;

  // A snapshot of the surface; null for an empty canvas.
  TexturePtr ToTexture() const;

 private:
  // The part of `rect` that the clip leaves, in current coordinates.
  RECT Visible(const RECT& rect) const;

  // The pixel at a point in current coordinates, which must be visible.
  // The column is found before it is added: a point far off with an origin that brings it back
  // lies on the surface, but the pointer on the way to it would not.
  Pixel* At(int x, int y) { return surface_.Row(y + origin_.y) + (x + origin_.x); }

  void Blend(ConstPixels source, const RECT& dest, const BlendOptions& options);
  void BlendUnscaled(ConstPixels source, POINT at, const RECT& frame, const BlendOptions& options);
  void BlendRotated(ConstPixels source, const RECT& dest, const BlendOptions& options);

  std::unique_ptr<DibSection> dib_;
  Pixels surface_;
  POINT origin_{};
  RECT clip_{};  // In surface coordinates.
};

}  // namespace xvisor
