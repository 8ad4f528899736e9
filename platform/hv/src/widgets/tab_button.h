#pragma once

#include "hv/tabs.h"
#include "widgets/button.h"

namespace hv {

class TabButton : public Kind<IHVTabButton, Button> {
 public:
  // IHVTabButton
  bool IsPushed() override { return IsToggled(); }

  // Element
  bool ApplyAttribute(const Attribute& attribute) override;
  // The control holds the focus for all of its tabs.
  bool IsFocusable() const override { return false; }

  void SetPushed(bool pushed);
  // The tab's page, for which `factory` is asked while there is none.
  ATL::CComPtr<IHVFrame> ObtainPage(IHVTabPageFactory* factory, IHVFrame* container);
  void PaintFocusRing(xvisor::Canvas& canvas, IHVDrawing& ring) const;

 protected:
  void OnDestroy() override { page_ = nullptr; }
  void Activate() override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  Color indicator_color_ = 0;
  ATL::CComPtr<IHVFrame> page_;
  bool creating_page_ = false;
};

}  // namespace hv
