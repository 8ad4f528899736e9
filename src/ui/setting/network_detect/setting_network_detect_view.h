#pragma once

#include "contract/setting_network_detect.h"
#include "hv/button.h"
#include "hv/image.h"
#include "hv/panels.h"
#include "hv/text.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The network check tab: a button that starts the model's check, a spinner while it runs, and
// then the verdict with one row for each item tested and a button to check again. What is shown
// is all the state there is.
class SettingNetworkDetectView
    : public ViewOf<contract::setting_network_detect::Contract, HVUIView> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnReadyTexts(const Variant& texts);
  void OnCheckingTexts(const Variant& texts);
  void OnResult(const Variant& result);

  void StartCheck();
  void CheckAgain();
  void RemoveResultRows();

  hv::Ref<IHVStackPanel> detect_panel_;
  hv::Ref<IHVStackPanel> result_panel_;
  hv::Ref<IHVStatic> state_title_;
  hv::Ref<IHVStatic> state_desc_;
  hv::Ref<IHVButton> start_button_;
  hv::Ref<IHVFrame> waiting_;
  hv::Ref<IHVImage> result_icon_;
  hv::Ref<IHVStatic> result_title_;
  hv::Ref<IHVStatic> result_desc_;
  hv::Ref<IHVButton> redetect_button_;
  hv::Ref<IHVStackPanel> result_rows_;
};
