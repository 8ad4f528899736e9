#pragma once

#include <memory>
#include <vector>

#include "contract/setting_quality.h"
#include "hv/button.h"
#include "hv/tabs.h"
#include "ui/setting/quality/setting_quality_page.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

// The statistics tab: an entry to the network check, the version, and two pages of the meeting's
// figures under tabs that the model lists. Each page is made when its tab is first chosen.
class SettingQualityView : public ViewOf<contract::setting_quality::Contract, HVUIView> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void OnUiData(const Variant& data);
  ATL::CComPtr<IHVFrame> CreatePage(IHVTabButton* button, IHVFrame* container);
  template <class Page>
  ATL::CComPtr<IHVFrame> PageFrame(std::shared_ptr<Page>& page, contract::ModelId model_id,
                                   const quality_page::Setup& setup);

  CHVTabPageFactoryPtr<SettingQualityView> page_factory_{this, &SettingQualityView::CreatePage};
  hv::Ref<IHVTabControl> tab_ctrl_;
  hv::Ref<IHVFrame> page_container_;
  std::vector<hv::Ref<IHVTabButton>> tab_buttons_;
  std::shared_ptr<SettingQualityGeneralView> general_page_;
  std::shared_ptr<SettingQualityAudioVideoView> audio_video_page_;
  hv::Ref<IHVButton> detect_button_;
};
