#pragma once

#include "hv/frame.h"

// A picture, at its own size unless the element is given another. Each setter replaces what was
// shown before. <image>.
struct IHVImage : virtual IHVControl {
  // A resource or disk path. An empty one shows nothing.
  virtual void SetImagePath(std::wstring_view path) = 0;
  // Empty for a picture that has no path.
  virtual std::wstring GetImagePath() = 0;
  // The bytes of a picture file.
  virtual void SetImageBuffer(IZRBuffer* encoded) = 0;
  virtual void SetTexture(xvisor::TexturePtr texture) = 0;
  // The drawing keeps its own mode.
  virtual void SetImageDrawing(IHVDrawing* drawing) = 0;
  void ClearImage() { SetImageDrawing(nullptr); }
};

ATL_INTERFACE_ID(IHVImage, "A280366E-B916-4930-9027-24D7F60134F3");
