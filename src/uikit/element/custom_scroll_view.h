#pragma once

#include "hv/scroll.h"
#include "uikit/element/custom_control.h"

namespace uikit {

// Wraps a scroll view. See custom_control.h.
class CustomScrollView : public CustomControl, public virtual IHVScrollView {
 public:
  BEGIN_COM_MAP(CustomScrollView)
    COM_INTERFACE_ENTRY(IHVScrollView)
    COM_INTERFACE_ENTRY_CHAIN(CustomControl)
  END_COM_MAP()

  CustomScrollView();

  // IHVScrollView
  IHVFrame* GetContentView() override;
  IHVScrollBar* GetScrollBar(hv::Axis axis) override;
  void EnableScroll(hv::Axis axis, bool enable) override;
  void SetScrollPos(POINT position) override;
  POINT GetScrollPos() override;
};

}  // namespace uikit

template <typename Interface = IHVScrollView>
using THVCustomScrollView = uikit::WithInterface<uikit::CustomScrollView, Interface>;
