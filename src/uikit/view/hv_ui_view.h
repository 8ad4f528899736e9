#pragma once

#include "uikit/view/app_view.h"

// A view whose root frame is, as a rule, a window of its own, shown modally or not.
class HVUIView : public AppView {
 public:
  // Both return when the window has closed. The first disables the host frame's window meanwhile.
  void DoModal();
  virtual void DoModal(Variant params);

  // Centred over the page that is open, and activated. Answers false: the window stays until it is
  // closed, which is what a page's controller wants to know (RoutedView).
  virtual bool Show(const Variant& params = {});

 protected:
  // For BuildFrame. A later call answers the same frame.
  hv::Ref<IHVFrame> CreateMainWnd(std::wstring_view skin, IHVElement* parent);

  hv::Ref<IHVFrame> main_wnd_;

 private:
  // Empty when there is no frame, which is logged, or when it is no window.
  hv::Ref<IHVStandardWin> StandardWindow() const;
};
