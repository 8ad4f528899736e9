/*
 * Hands VideoCache a Direct2D target whose GetBitmap fails, and checks both sides of the outcome:
 * the cache reports the failure and holds nothing for the key, and a single log record gives the
 * error, the key, the size and the target's address. The fake target has to override the
 * interface's pure virtual methods, as it could not be instantiated otherwise. The recording
 * runtime must exist before the cache is asked, because the record is read back from its log
 * channel afterwards.
 */
#include "uikit/render/render_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"

namespace {

// A video target that cannot hand out its bitmap. Nothing else of it is used.
class TargetWithoutBitmap : public ID2D1BitmapRenderTarget {
 public:
  // Fails without writing to the out pointer, so a caller has to go by the HRESULT and not by the
  // pointer. The same code is looked for in the log text at the end of the test.
  STDMETHOD(GetBitmap)(ID2D1Bitmap**) override { return D2DERR_RECREATE_TARGET; }

  // COM wants the out pointer nulled when an interface is refused, so that a caller who looks only
  // at the pointer sees that it got nothing.
  STDMETHOD(QueryInterface)(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The target is a local of the test, so no count is kept. Release never deletes, and a smart
  // pointer that takes and drops a reference leaves the object alone.
  STDMETHOD_(ULONG, AddRef)() override { return 1; }
  STDMETHOD_(ULONG, Release)() override { return 1; }
  // There is no HRESULT to fail with here, so null has to say that there is no factory.
  STDMETHOD_(void, GetFactory)(ID2D1Factory** factory) const override { *factory = nullptr; }
  // The creating methods from here on fail and leave their out pointers as they were. Their code
  // differs from the one that GetBitmap returns, so the two kinds of failure can be told apart in
  // a log line.
  STDMETHOD(CreateBitmap)(D2D1_SIZE_U, const void*, UINT32, const D2D1_BITMAP_PROPERTIES*,
                          ID2D1Bitmap**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateBitmapFromWicBitmap)(IWICBitmapSource*, const D2D1_BITMAP_PROPERTIES*,
                                       ID2D1Bitmap**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateSharedBitmap)(REFIID, void*, const D2D1_BITMAP_PROPERTIES*,
                                ID2D1Bitmap**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateBitmapBrush)(ID2D1Bitmap*, const D2D1_BITMAP_BRUSH_PROPERTIES*,
                               const D2D1_BRUSH_PROPERTIES*, ID2D1BitmapBrush**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateSolidColorBrush)(const D2D1_COLOR_F*, const D2D1_BRUSH_PROPERTIES*,
                                   ID2D1SolidColorBrush**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateGradientStopCollection)(const D2D1_GRADIENT_STOP*, UINT, D2D1_GAMMA,
                                          D2D1_EXTEND_MODE,
                                          ID2D1GradientStopCollection**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateLinearGradientBrush)(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES*,
                                       const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
                                       ID2D1LinearGradientBrush**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateRadialGradientBrush)(const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES*,
                                       const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
                                       ID2D1RadialGradientBrush**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateCompatibleRenderTarget)(const D2D1_SIZE_F*, const D2D1_SIZE_U*,
                                          const D2D1_PIXEL_FORMAT*,
                                          D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS,
                                          ID2D1BitmapRenderTarget**) override {
    return E_NOTIMPL;
  }
  STDMETHOD(CreateLayer)(const D2D1_SIZE_F*, ID2D1Layer**) override { return E_NOTIMPL; }
  STDMETHOD(CreateMesh)(ID2D1Mesh**) override { return E_NOTIMPL; }
  STDMETHOD_(void, DrawLine)(D2D1_POINT_2F, D2D1_POINT_2F, ID2D1Brush*, FLOAT,
                             ID2D1StrokeStyle*) override {}
  STDMETHOD_(void, DrawRectangle)(const D2D1_RECT_F*, ID2D1Brush*, FLOAT,
                                  ID2D1StrokeStyle*) override {}
  STDMETHOD_(void, FillRectangle)(const D2D1_RECT_F*, ID2D1Brush*) override {}
  STDMETHOD_(void, DrawRoundedRectangle)(const D2D1_ROUNDED_RECT*, ID2D1Brush*, FLOAT,
                                         ID2D1StrokeStyle*) override {}
  STDMETHOD_(void, FillRoundedRectangle)(const D2D1_ROUNDED_RECT*, ID2D1Brush*) override {}
  STDMETHOD_(void, DrawEllipse)(const D2D1_ELLIPSE*, ID2D1Brush*, FLOAT,
                                ID2D1StrokeStyle*) override {}
  STDMETHOD_(void, FillEllipse)(const D2D1_ELLIPSE*, ID2D1Brush*) override {}
  STDMETHOD_(void, DrawGeometry)(ID2D1Geometry*, ID2D1Brush*, FLOAT, ID2D1StrokeStyle*) override {}
  STDMETHOD_(void, FillGeometry)(ID2D1Geometry*, ID2D1Brush*, ID2D1Brush*) override {}
  STDMETHOD_(void, FillMesh)(ID2D1Mesh*, ID2D1Brush*) override {}
  STDMETHOD_(void, FillOpacityMask)(ID2D1Bitmap*, ID2D1Brush*, D2D1_OPACITY_MASK_CONTENT,
                                    const D2D1_RECT_F*, const D2D1_RECT_F*) override {}
  STDMETHOD_(void, DrawBitmap)(ID2D1Bitmap*, const D2D1_RECT_F*, FLOAT,
                               D2D1_BITMAP_INTERPOLATION_MODE, const D2D1_RECT_F*) override {}
  STDMETHOD_(void, DrawText)(const WCHAR*, UINT, IDWriteTextFormat*, const D2D1_RECT_F*,
                             ID2D1Brush*, D2D1_DRAW_TEXT_OPTIONS, DWRITE_MEASURING_MODE) override {}
  STDMETHOD_(void, DrawTextLayout)(D2D1_POINT_2F, IDWriteTextLayout*, ID2D1Brush*,
                                   D2D1_DRAW_TEXT_OPTIONS) override {}
  STDMETHOD_(void, DrawGlyphRun)(D2D1_POINT_2F, const DWRITE_GLYPH_RUN*, ID2D1Brush*,
                                 DWRITE_MEASURING_MODE) override {}
  STDMETHOD_(void, SetTransform)(const D2D1_MATRIX_3X2_F*) override {}
  // Leaves the matrix unfilled, so a caller would go on with whatever its own variable held. The
  // getters of the tags, the text parameters and the dpi below do the same.
  STDMETHOD_(void, GetTransform)(D2D1_MATRIX_3X2_F*) const override {}
  STDMETHOD_(void, SetAntialiasMode)(D2D1_ANTIALIAS_MODE) override {}
  STDMETHOD_(D2D1_ANTIALIAS_MODE, GetAntialiasMode)() const override {
    return D2D1_ANTIALIAS_MODE_ALIASED;
  }
  STDMETHOD_(void, SetTextAntialiasMode)(D2D1_TEXT_ANTIALIAS_MODE) override {}
  STDMETHOD_(D2D1_TEXT_ANTIALIAS_MODE, GetTextAntialiasMode)() const override {
    return D2D1_TEXT_ANTIALIAS_MODE_DEFAULT;
  }
  STDMETHOD_(void, SetTextRenderingParams)(IDWriteRenderingParams*) override {}
  STDMETHOD_(void, GetTextRenderingParams)(IDWriteRenderingParams**) const override {}
  STDMETHOD_(void, SetTags)(D2D1_TAG, D2D1_TAG) override {}
  STDMETHOD_(void, GetTags)(D2D1_TAG*, D2D1_TAG*) const override {}
  STDMETHOD_(void, PushLayer)(const D2D1_LAYER_PARAMETERS*, ID2D1Layer*) override {}
  STDMETHOD_(void, PopLayer)() override {}
  STDMETHOD(Flush)(D2D1_TAG*, D2D1_TAG*) override { return E_NOTIMPL; }
  STDMETHOD_(void, SaveDrawingState)(ID2D1DrawingStateBlock*) const override {}
  STDMETHOD_(void, RestoreDrawingState)(ID2D1DrawingStateBlock*) override {}
  STDMETHOD_(void, PushAxisAlignedClip)(const D2D1_RECT_F*, D2D1_ANTIALIAS_MODE) override {}
  STDMETHOD_(void, PopAxisAlignedClip)() override {}
  STDMETHOD_(void, Clear)(const D2D1_COLOR_F*) override {}
  STDMETHOD_(void, BeginDraw)() override {}
  // The drawing calls above do nothing, so the end of a drawing reports a failure and not a
  // success without pixels.
  STDMETHOD(EndDraw)(D2D1_TAG*, D2D1_TAG*) override { return E_NOTIMPL; }
  using ID2D1RenderTarget::GetPixelFormat;
  using ID2D1RenderTarget::GetPixelSize;
  using ID2D1RenderTarget::GetSize;
  // The result is written through the pointer, and the same pointer is returned. An override hides
  // the base's other overloads of its name, which the using-declarations above bring back. The two
  // size getters below follow the same pattern.
  D2D1_PIXEL_FORMAT* STDMETHODCALLTYPE GetPixelFormat(D2D1_PIXEL_FORMAT* format) const override {
    *format = {};
    return format;
  }
  STDMETHOD_(void, SetDpi)(FLOAT, FLOAT) override {}
  STDMETHOD_(void, GetDpi)(FLOAT*, FLOAT*) const override {}
  D2D1_SIZE_F* STDMETHODCALLTYPE GetSize(D2D1_SIZE_F* size) const override {
    *size = {};
    return size;
  }
  D2D1_SIZE_U* STDMETHODCALLTYPE GetPixelSize(D2D1_SIZE_U* size) const override {
    *size = {};
    return size;
  }
  // With a maximum of 0, a check of the size against this limit would turn down even 320 x 180.
  STDMETHOD_(UINT32, GetMaximumBitmapSize)() const override { return 0; }
  STDMETHOD_(BOOL, IsSupported)(const D2D1_RENDER_TARGET_PROPERTIES*) const override {
    return FALSE;
  }
};

// The line names the video cache as its source, and what it could not keep.
TEST(RenderCacheLog, TellsOfAFrameThatItCouldNotKeep) {
  // Declared first, so that it is there when the cache logs and is destroyed only after the cache
  // and the target.
  test::RecordingAppRuntime runtime;
  TargetWithoutBitmap target;
  VideoCache cache;
  EXPECT_FALSE(cache.CacheToD2DBitmap(RenderKey{7}, target, {320, 180}));
  // A failed copy must leave no entry, or Has would promise a bitmap that does not exist.
  EXPECT_FALSE(cache.Has(RenderKey{7}));

  std::vector<framework::Variant> lines;
  for (const test::Sent& record : runtime.Channel(contract::Channel::kLog).Take()) {
    lines.push_back(record.argument);
  }
  // An ASSERT, because lines[0] of an empty vector would be undefined behaviour. It also rules out
  // that one failure is logged twice.
  ASSERT_EQ(lines.size(), 1u);
  namespace log = contract::log_channel;
  // Only the end is compared, as the directories before it may differ between builds.
  EXPECT_THAT(lines[0].GetStr(log::kSource), testing::EndsWith("uikit/render/render_cache.cc"));
  // The expected text goes through a stream as well, since the standard leaves the written form of
  // a pointer to the library and the target's address is known only at run time.
  std::ostringstream expected;
  // As an HRESULT the code is a signed 32-bit number, so 0x8899000C is written as -2003238900.
  expected << "hr = " << static_cast<HRESULT>(D2DERR_RECREATE_TARGET)
           << " key = 7 width = 320 height = 180 bm_render_target = "
           << static_cast<const void*>(&target);
  EXPECT_EQ(lines[0].GetStr(log::kContent), expected.str());
}

}  // namespace
