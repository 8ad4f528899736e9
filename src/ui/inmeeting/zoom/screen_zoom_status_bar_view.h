#pragma once

#include "basalt/timer.h"
#include "contract/screen_zoom.h"
#include "hv/geometry.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// The title's margin beside the audio icon and the ratio button, top and bottom kept.
hv::Insets ScreenZoomTitleMargin(hv::Insets current, bool audio_shown, bool ratio_hidden);

// The bar over a screen that another member shares: whose screen it is, whether its sound comes
// along, and the button that opens the zoom menu. Its model decides all of it, and hears each
// choice.
class ScreenZoomStatusBarView : public ViewOf<contract::screen_zoom::Contract, WindowTypeAppView> {
 public:
  ~ScreenZoomStatusBarView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnIcons(const Variant& icons);
  void OnBarShown(const Variant& shown);
  void OnTitle(const Variant& title);
  void OnRatioShown(const Variant& shown);
  void OnTips(const Variant& tips);

  void LayOutTitle();
  void OpenMenu(const Variant& entries);
  void AddMenuEntry(IHVMenu* menu, const Variant& entry);
  void OnMenuClosed();
  // Without telling the model.
  void CloseMenu();
  void OnBarMessage(hv::Message& message);
  void ShowPendingTips();
  void ApplyBarShown();

  hv::Ref<IHVFrame> bar_frame_;
  hv::Ref<IHVButton> ratio_button_;
  hv::Ref<IHVMenu> zoom_menu_;
  bool hovered_ = false;
  bool audio_shown_ = false;
  bool tips_shown_ = false;
  bool ratio_hidden_ = false;
  bool menu_open_ = false;
  bool bar_shown_ = false;
  std::wstring pending_tips_;
  // Each gathers a burst of updates into its last one.
  basalt::Timer tips_timer_;
  basalt::Timer visibility_timer_;
};
