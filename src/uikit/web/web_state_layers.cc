#include "uikit/web/web_state_layers.h"

#include "uikit/element/element_helpers.h"

void WebStateLayers::ShowLoading(IHVFrame* host, bool show) {
  if (show && !loading_) {
    loading_ = CreateHVFrameByXtml(L"platformxtml:WebLayers.xml|WebLoadingLayer", host);
  }
  loading_->SetHidden(!show);
}

void WebStateLayers::ShowError(IHVFrame* host, bool show) {
  if (show && !error_) {
    error_ = CreateHVFrameByXtml(L"platformxtml:WebLayers.xml|WebErrorLayer", host);
    events_.Add(FindChildButton(error_, L"refreshButton"), hv::event::kClick, hv::event::kClick,
                uikit::WidenEventHandler<int>(on_retry_));
  }
  error_->SetHidden(!show);
}
