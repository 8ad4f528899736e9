#pragma once

#include <optional>
#include <string>
#include <vector>

#include "brisel/browser.h"
#include "contract/quality_chart.h"
#include "hv/tabs.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The history of a statistics card, as a chart that a web page draws: the model gives the page's
// address and the data, as scripts for the page to run, and the tabs between its measures. The
// page area shows a spinner until the page is there, and a notice when it cannot load. Modal.
class QualityChartView : public ViewOf<contract::quality_chart::Contract, HVUIView> {
 public:
  bool Show(const Variant& params) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void OnUiData(const Variant& data);
  void OnChartWebViewUrl(const Variant& url);
  void OnChartData(const Variant& script);
  void OnTabChanged(IZRData* event);
  void ShowPageLayer(bool loaded);

  std::optional<brisel::Browser> browser_;
  hv::Ref<IHVFrame> loading_frame_;
  hv::Ref<IHVFrame> load_error_view_;
  hv::Ref<IHVFrame> web_view_;
  hv::Ref<IHVTabControl> tab_ctrl_;
  std::vector<hv::Ref<IHVTabButton>> tab_buttons_;
  std::string chart_url_;
};
