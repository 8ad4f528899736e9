#pragma once

#include <unknwn.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "atl/com_ptr.h"
#include "atl/guid.h"
#include "hv/export.h"
#include "hv/geometry.h"
#include "xvisor/text.h"
#include "xvisor/texture.h"

namespace xvisor {
class Canvas;
}

// Something that paints a rectangle: a background, an icon, a border. Elements may share one;
// whoever changes it afterwards invalidates them.
struct IHVDrawing : IUnknown {
  // In device pixels. `corner_radius` is that of the element being painted, or 0.
  virtual void Draw(xvisor::Canvas& canvas, const RECT& rect, float corner_radius) = 0;
  // In device pixels; 0 x 0 for a drawing that has no size of its own.
  virtual SIZE GetNaturalSize() = 0;
};

struct IHVColorDrawing : IHVDrawing {
  virtual void SetColor(hv::Color color) = 0;
  virtual hv::Color GetColor() = 0;
};

namespace hv {

enum class ImageMode {
  kCenter,   // At its own size in the middle; shrunk when it does not fit.
  kStretch,  // To the rectangle. A ".gft" picture keeps its corners.
  kFit,      // As large as fits, in proportion.
  kCover,    // In proportion, cut to fill the rectangle.
};

}  // namespace hv

struct IHVImageDrawing : IHVDrawing {
  // A resource or disk path; an empty one draws nothing. Loaded when first needed.
  virtual void SetSource(std::wstring_view path) = 0;
  virtual std::wstring GetSource() = 0;
  virtual bool LoadFromBuffer(std::span<const std::byte> encoded) = 0;
  virtual void SetTexture(xvisor::TexturePtr texture) = 0;
  virtual bool IsLoaded() = 0;
  // kStretch by default.
  virtual void SetDrawMode(hv::ImageMode mode) = 0;
};

// A line along the inside of the rectangle, around an optional fill. Logical units.
struct IHVBorderDrawing : IHVDrawing {
  virtual void SetLineWidth(float width) = 0;
  virtual void SetColor(hv::Color color) = 0;
  // Without this, the corners follow the element's.
  virtual void SetRadius(float radius) = 0;
  virtual void SetFill(IHVDrawing* fill) = 0;
};

// Starts as the theme's body font: 14 px, which is 10.5 points, in the default face.
struct IHVFont : IUnknown {
  virtual void SetSize(double points) = 0;
  virtual double GetSize() = 0;
  virtual void SetFace(std::wstring_view face) = 0;
  virtual std::wstring GetFace() = 0;
  virtual void SetWeight(int weight) = 0;
  virtual void SetItalic(bool italic) = 0;
  virtual void SetUnderline(bool underline) = 0;
  virtual ATL::CComPtr<IHVFont> Clone() = 0;
  // With its size in device pixels.
  virtual xvisor::FontSpec GetSpec() = 0;
};

// A text with its look, to measure or to draw by hand. It also answers IHVCalcSizeSupporter.
struct IHVTextFormat : IHVDrawing {
  virtual void SetText(std::wstring_view text) = 0;
  virtual void SetFont(IHVFont* font) = 0;
  virtual IHVFont* GetFont() = 0;
  virtual void SetColor(hv::Color color) = 0;
  virtual hv::Color GetColor() = 0;
  // DT_CENTER, DT_RIGHT, DT_VCENTER, DT_WORDBREAK and DT_END_ELLIPSIS.
  virtual void SetFormatFlags(UINT flags) = 0;
};

ATL_INTERFACE_ID(IHVDrawing, "5E0B7C44-2D19-4A6F-8C3E-91A7F2B6D058");
ATL_INTERFACE_ID(IHVColorDrawing, "02E0D433-A732-417B-9109-4054079CDD74");
ATL_INTERFACE_ID(IHVImageDrawing, "40C0A0B4-33E3-4091-AE36-918F9C09E350");
ATL_INTERFACE_ID(IHVBorderDrawing, "E80B5869-91D5-40E0-A777-E0DC242B8306");
ATL_INTERFACE_ID(IHVFont, "208308FE-CD22-4420-BF71-80396E326181");
ATL_INTERFACE_ID(IHVTextFormat, "69AD07EA-62E0-4E59-BC30-2DA4A934A1E5");

namespace hv {

HV_EXPORT ATL::CComPtr<IHVColorDrawing> MakeColorDrawing(Color color);
HV_EXPORT ATL::CComPtr<IHVDrawing> MakeGradientDrawing(Color top, Color bottom);
HV_EXPORT ATL::CComPtr<IHVImageDrawing> MakeImageDrawing(std::wstring_view path = {},
                                                         ImageMode mode = ImageMode::kStretch);
HV_EXPORT ATL::CComPtr<IHVBorderDrawing> MakeBorderDrawing(Color color = 0, float line_width = 1);
HV_EXPORT ATL::CComPtr<IHVFont> MakeFont();
HV_EXPORT ATL::CComPtr<IHVTextFormat> MakeTextFormat();

}  // namespace hv
