#include "widgets/image.h"

#include <span>

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kImage = RegisterKind<Image, IHVImage>("image");

}  // namespace

void Image::SetImagePath(std::wstring_view path) {
  SetImageDrawing(path.empty() ? nullptr : MakeImageDrawing(path, mode_).Get());
}

std::wstring Image::GetImagePath() {
  const auto picture = ATL::QueryAs<IHVImageDrawing>(drawing_);
  return picture ? picture->GetSource() : std::wstring();
}

void Image::SetImageBuffer(IZRBuffer* encoded) {
  const auto picture = MakeImageDrawing({}, mode_);
  if (encoded) picture->LoadFromBuffer(std::as_bytes(encoded->Bytes()));
  SetImageDrawing(picture);
}

void Image::SetTexture(xvisor::TexturePtr texture) {
  const auto picture = MakeImageDrawing({}, mode_);
  picture->SetTexture(std::move(texture));
  SetImageDrawing(picture);
}

void Image::SetImageDrawing(IHVDrawing* drawing) {
  drawing_ = drawing;
  // The frames of an animation are of one size, and must not cost a layout each.
  const bool sized = layout_params().x.size && layout_params().y.size;
  if (!sized && NaturalSize() != measured_picture_) return InvalidateLayout();
  Invalidate();
}

bool Image::ApplyAttribute(const Attribute& attribute) {
  if (attribute.Is("src")) {
    drawing_ = attribute.AsDrawing(mode_);
  } else if (attribute.Is("mode")) {
    SetMode(attribute.AsChoice<ImageMode>({{"stretch", ImageMode::kStretch},
                                           {"fit", ImageMode::kFit},
                                           {"cover", ImageMode::kCover},
                                           {"center", ImageMode::kCenter}}));
  } else if (attribute.IsStateful("tint")) {
    attribute.Store(tint_, attribute.AsColor());
  } else {
    return Element::ApplyAttribute(attribute);
  }
  return true;
}

SIZE Image::MeasureContent(SIZE /*limit*/) {
  const SIZE picture = measured_picture_ = NaturalSize();
  if (picture.cx <= 0 || picture.cy <= 0) return {};

  // With one dimension given, the other keeps the proportion.
  const Insets padding = ContentInsets();
  if (const std::optional<int> width = layout_params().x.size) {
    return {picture.cx, MulDiv(*width - padding.Width(), picture.cy, picture.cx)};
  }
  if (const std::optional<int> height = layout_params().y.size) {
    return {MulDiv(*height - padding.Height(), picture.cx, picture.cy), picture.cy};
  }
  return picture;
}

void Image::PaintContent(xvisor::Canvas& canvas) {
  if (drawing_) {
    DrawTinted(canvas, *drawing_, content_bounds(), corner_radius(), tint_.Get(states()));
  }
}

void Image::SetMode(ImageMode mode) {
  mode_ = mode;
  if (const std::wstring path = GetImagePath(); !path.empty()) SetImagePath(path);
}

}  // namespace hv
