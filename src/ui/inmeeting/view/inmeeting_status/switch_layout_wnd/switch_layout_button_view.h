/*
 * Declares the view behind the layout button, which holds the window it opens and closes it when
 * it is itself deactivated.
 */
#pragma once

#include "contract/switch_layout.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

class SwitchLayoutWindow;

// Works the "switchLayoutFrame" of its host: one of two buttons, and the layout window under it.
class SwitchLayoutButtonView : public ViewOf<contract::switch_layout::Contract, WindowTypeAppView> {
 public:
  // Both are defined in the source file, where SwitchLayoutWindow is a complete type; here it is
  // just a declared name.
  SwitchLayoutButtonView();
  ~SwitchLayoutButtonView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override { CloseLayoutWindow(); }

  void OnLayoutInfo(const Variant& info);
  void OnShowSwitchLayoutWindow(const Variant& show);
  void OnLayoutWindowMessage(hv::Message& message);
  void CloseLayoutWindow();

  hv::Ref<IHVButton> layout_button_;
  hv::Ref<IHVButton> view_button_;
  // Empty until the first show, and again after CloseLayoutWindow.
  ViewHolder<SwitchLayoutWindow> layout_window_;
};
