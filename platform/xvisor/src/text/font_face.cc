/*
 * Draws single glyphs from a cache of pictures keyed by glyph index, horizontal phase and size.
 * DrawGlyph splits a position into a whole pixel and a phase, and PictureOf finds the picture or
 * has Render make it. Render tries colour layers, then an embedded bitmap, then the plain outline,
 * and takes the first that works. Layers and plain glyphs both pass through FillOutline, where
 * OutlineSink flattens the curves into polygons for the Rasterizer.
 */
#include "text/font_face.h"

#include <d2d1.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "pixel_math.h"
#include "text/bitmap_glyphs.h"
#include "text/callback_object.h"

namespace xvisor {
namespace {

using Microsoft::WRL::ComPtr;

// A limit for each face. It is checked before a picture is added, so the total can exceed it by
// the last one.
constexpr size_t kMaxCachedBytes = 4 << 20;
constexpr uint16_t kTextColorLayer = 0xFFFF;

// Blending in sRGB thins the half-covered pixels that small text mostly consists of.
const auto kContrast = [] {
  constexpr float kGamma = 0.8f;
  std::array<uint8_t, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    // Half coverage, 128, rises to about 147, while 0 and 255 stay as they are.
    table[i] = static_cast<uint8_t>(ToByte(std::pow(i / 255.0f, kGamma)));
  }
  return table;
}();

// Collects an outline as polygons, stretched and shifted horizontally.
class OutlineSink : public CallbackObject<IDWriteGeometrySink> {
 public:
  OutlineSink(float stretch, float shift) : stretch_(stretch), shift_(shift) {}

  Mask Fill() const {
    // UnionRect ignores empty rectangles, so starting from zeros does not stretch the bounds to
    // the origin.
    RECT bounds{};
    for (const auto& contour : contours_) {
      const RECT part = Enclose(contour);
      UnionRect(&bounds, &bounds, &part);
    }
    // A glyph without contours, such as a space, arrives here with empty bounds.
    if (!IsValidSize(SizeOf(bounds))) return {};
    Rasterizer rasterizer(bounds);
    // One rasterizer takes all the contours together, because a hole, like that of an "o", is a
    // contour of its own.
    for (const auto& contour : contours_) rasterizer.AddPolygon(contour);
    return rasterizer.Finish();
  }

  STDMETHODIMP_(void) BeginFigure(D2D1_POINT_2F start, D2D1_FIGURE_BEGIN) noexcept override {
    // Lines and curves are appended to the newest contour, so a figure has to begin before they
    // arrive.
    contours_.push_back({Place(start)});
  }
  STDMETHODIMP_(void) AddLines(const D2D1_POINT_2F* points, UINT32 count) noexcept override {
    for (const auto& point : std::span(points, count)) contours_.back().push_back(Place(point));
  }
  STDMETHODIMP_(void)
  AddBeziers(const D2D1_BEZIER_SEGMENT* curves, UINT32 count) noexcept override {
    for (const auto& curve : std::span(curves, count)) {
      // The curve starts at the last point stored, which has been through Place already.
      AddCurve(contours_.back().back(), Place(curve.point1), Place(curve.point2),
               Place(curve.point3));
    }
  }
  STDMETHODIMP_(void) SetFillMode(D2D1_FILL_MODE) noexcept override {}
  STDMETHODIMP_(void) SetSegmentFlags(D2D1_PATH_SEGMENT) noexcept override {}
  STDMETHODIMP_(void) EndFigure(D2D1_FIGURE_END) noexcept override {}
  STDMETHODIMP Close() noexcept override { return S_OK; }

 private:
  PointF Place(D2D1_POINT_2F point) const { return {point.x * stretch_ + shift_, point.y}; }

  // The points are taken by value: `a` comes from the contour that push_back below may reallocate.
  void AddCurve(PointF a, PointF b, PointF c, PointF d) {
    constexpr int kSteps = 12;
    // Step 0 is left out, as `a` is in the contour already; the last step has t = 1 and yields `d`
    // exactly.
    for (int step = 1; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      const float s = 1 - t;
      const auto along = [&](float PointF::* axis) {
        // The cubic Bézier formula, factored. At t = 0.5 it gives (a + 3b + 3c + d) / 8.
        return s * s * (s * a.*axis + 3 * t * b.*axis) + t * t * (3 * s * c.*axis + t * d.*axis);
      };
      contours_.back().push_back({along(&PointF::x), along(&PointF::y)});
    }
  }

  const float stretch_;
  const float shift_;
  std::vector<std::vector<PointF>> contours_;
};

Color LayerColor(const DWRITE_COLOR_GLYPH_RUN& layer) {
  // Pictures are cached without the text's colour, so a layer that asks for it gets one fixed
  // colour.
  if (layer.paletteIndex == kTextColorLayer) return kAlphaMask;
  const DWRITE_COLOR_F& color = layer.runColor;
  return ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

}  // namespace

FontFace::FontFace(IDWriteFactory* factory, IDWriteFontFace* face) : face_(face) {
  ComPtr<IDWriteFontFace2> colored;
  // On a system without IDWriteFontFace2, or for a font without colour, `color_factory_` stays
  // null and PaintColorLayers gives up at once.
  if (SUCCEEDED(face_.As(&colored)) && colored->IsColorFont()) {
    factory->QueryInterface(IID_PPV_ARGS(color_factory_.GetAddressOf()));
  }
}

void FontFace::DrawGlyph(Canvas& canvas, uint16_t index, float size, PointF at, Color color) {
  // Rounding to quarters comes before the split, so 10.3 becomes pixel 10 with phase 1, and 10.9
  // becomes pixel 11 with phase 0 and not a phase of 4. Floor keeps the phase from going negative
  // left of zero: -0.3 becomes pixel -1 with phase 3.
  const float x = std::round(at.x * kPhases) / kPhases;
  const POINT origin = {static_cast<LONG>(std::floor(x)), std::lround(at.y)};

  // Held until the drawing is done, because `picture` refers into the map, which another thread
  // could clear.
  const std::lock_guard lock(mutex_);
  const Picture& picture = PictureOf({index, static_cast<int>((x - origin.x) * kPhases), size});
  const RECT place = Offset(picture.mask.bounds, origin.x, origin.y);
  if (picture.colored) {
    canvas.DrawTexture(*picture.colored, place, AlphaOf(color) / 255.0f);
  } else {
    canvas.DrawMask(picture.mask.span(), {place.left, place.top}, color);
  }
}

const FontFace::Picture& FontFace::PictureOf(const Key& key) {
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  // Clearing before the insertion keeps the reference returned below valid.
  if (cached_bytes_ > kMaxCachedBytes) {
    pictures_.clear();
    cached_bytes_ = 0;
  }
  const Picture& picture = pictures_[key] = Render(key);
  cached_bytes_ += Width(picture.mask.bounds) * Height(picture.mask.bounds) *
                   (picture.colored ? sizeof(Pixel) : 1);
  return picture;
}

FontFace::Picture FontFace::Render(const Key& key) const {
  if (Picture layered = PaintColorLayers(key); layered.colored) return layered;
  if (const auto bitmap = ReadBitmapGlyph(face_.Get(), key.index, key.size)) {
    // The mask carries only bounds here, which place the texture and count towards the cache's
    // size.
    const RECT bounds = RectAt(bitmap->offset, bitmap->texture->width(), bitmap->texture->height());
    return {.mask = {.bounds = bounds}, .colored = bitmap->texture};
  }
  Mask mask = FillOutline(key);
  // Colour layers skip this step, as they call FillOutline directly.
  for (uint8_t& coverage : mask.coverage) coverage = kContrast[coverage];
  return {.mask = std::move(mask)};
}

Mask FontFace::FillOutline(const Key& key) const {
  // Heights come from the nearest whole size, for which hinted outlines lie on the pixel grid.
  const float whole_size = std::max(std::round(key.size), 1.0f);
  // Size 13.4 is outlined at 13 and widened by 13.4 / 13, so widths stay true to the requested
  // size. Phase 1 shifts the outline by a quarter pixel. The minimum of 1 keeps sizes under a half
  // from dividing by zero.
  OutlineSink sink(key.size / whole_size, static_cast<float>(key.phase) / kPhases);
  face_->GetGlyphRunOutline(whole_size, &key.index, nullptr, nullptr, 1, FALSE, FALSE, &sink);
  return sink.Fill();
}

FontFace::Picture FontFace::PaintColorLayers(const Key& key) const {
  const DWRITE_GLYPH_RUN run = {
      .fontFace = face_.Get(), .fontEmSize = key.size, .glyphCount = 1, .glyphIndices = &key.index};
  ComPtr<IDWriteColorGlyphRunEnumerator> layers;
  // Translation also fails for a glyph that has no colour layers in a font that has some; the
  // empty picture sends Render on to the next source.
  if (!color_factory_ ||
      FAILED(color_factory_->TranslateColorGlyphRun(
          0, 0, &run, nullptr, DWRITE_MEASURING_MODE_NATURAL, nullptr, 0, &layers))) {
    return {};
  }

  const int em = static_cast<int>(std::ceil(key.size));
  // A generous box around the origin, chosen before the layers are known. For an em of 16 it is
  // {-8, -24, 32, 8}, a canvas of 40 by 32.
  const RECT bounds = {-em / 2, -em * 3 / 2, em * 2, em / 2};
  Canvas canvas(Width(bounds), Height(bounds));
  // Puts the glyph's origin inside the canvas, so masks can be drawn at their own coordinates.
  canvas.Translate(-bounds.left, -bounds.top);
  BOOL more = FALSE;
  const DWRITE_COLOR_GLYPH_RUN* layer = nullptr;
  // The layers come from the bottom up, so drawing them in turn stacks them correctly.
  while (SUCCEEDED(layers->MoveNext(&more)) && more && SUCCEEDED(layers->GetCurrentRun(&layer))) {
    const Mask mask = FillOutline({layer->glyphRun.glyphIndices[0], key.phase, key.size});
    canvas.DrawMask(mask.span(), mask.origin(), LayerColor(*layer));
  }
  return {.mask = {.bounds = bounds}, .colored = canvas.ToTexture()};
}

}  // namespace xvisor
