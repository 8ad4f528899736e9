#pragma once

#include <string>
#include <string_view>

#include "hv/text.h"
#include "uikit/element/custom_control.h"

// Two lines of text along the element's diagonal.
struct IZRWatermarkViewItem : virtual IHVControl {
  // The first word takes one line and the rest the other.
  virtual void SetWatermarkText(std::string_view text) = 0;
  // In points. It shrinks from there until the first line fits; the second is cut.
  virtual void SetFontSize(double size) = 0;
};
ATL_INTERFACE_ID(IZRWatermarkViewItem, "0F54907B-F29E-4748-A993-8563650761FF");

struct WatermarkLines {
  bool operator==(const WatermarkLines&) const = default;

  std::wstring first;
  std::wstring second;
};

WatermarkLines SplitWatermark(std::wstring_view text);

class CZRWatermarkViewItem : public THVCustomControl<IZRWatermarkViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  void SetWatermarkText(std::string_view text) override;
  void SetFontSize(double size) override;

 private:
  void FitText();
  std::wstring ElideNickname(IHVFont* font, int available) const;
  void SetTextTransform(double font_factor);

  hv::Ref<IHVStatic> watermark_;
  hv::Ref<IHVStatic> nickname_;
  WatermarkLines lines_;
  double font_size_ = 0;
};
