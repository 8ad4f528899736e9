#pragma once

#include "core/element.h"
#include "hv/image.h"

namespace hv {

class Image : public Kind<IHVImage> {
 public:
  // IHVImage
  void SetImagePath(std::wstring_view path) override;
  std::wstring GetImagePath() override;
  void SetImageBuffer(IZRBuffer* encoded) override;
  void SetTexture(xvisor::TexturePtr texture) override;
  void SetImageDrawing(IHVDrawing* drawing) override;

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;

 protected:
  SIZE MeasureContent(SIZE limit) override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  void SetMode(ImageMode mode);
  SIZE NaturalSize() { return drawing_ ? drawing_->GetNaturalSize() : SIZE{}; }

  ATL::CComPtr<IHVDrawing> drawing_;
  SIZE measured_picture_ = {};
  ImageMode mode_ = ImageMode::kStretch;
  Stateful<Color> tint_;
};

}  // namespace hv
