#pragma once

#include "widgets/static.h"

namespace hv {

class LinkStatic : public Kind<IHVLinkStatic, Static> {
 public:
  // IHVLinkStatic
  void SetLinkRange(int start, int end) override;
  void SetLinkColor(PointerState state, Color color) override;

  // Element. Its link takes the keyboard: Enter or Space follows it, and its words wear the
  // focus-ring.
  bool IsFocusable() const override;
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool AcceptsClick() const override { return over_link_ || Static::AcceptsClick(); }
  void PerformClick(POINT screen_point) override;
  std::wstring CursorAt(POINT local_point) override;

 protected:
  void PaintContent(xvisor::Canvas& canvas) override;
  void PaintOverlay(xvisor::Canvas& canvas) override;

 private:
  bool IsLinkAt(POINT local_point);
  void SetOverLink(bool over_link);

  xvisor::TextRange link_;
  Stateful<Color> link_color_;
  bool over_link_ = false;
  ATL::CComPtr<IHVDrawing> link_focus_ring_;
};

}  // namespace hv
