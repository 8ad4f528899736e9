#include "ui/setting/quality/setting_quality_view.h"

#include <string>

#include "ui/setting/quality/quality_tab_buttons.h"
#include "ui/setting/setting_pages.h"
#include "ui/setting/setting_view.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

namespace {

using namespace contract::setting_quality;

constexpr wchar_t kTabSkin[] = L"platformxtml:SettingQuality.xml|TabFrameQuality";
constexpr wchar_t kTabStyle[] = L"quality-chart-tab-button";
constexpr wchar_t kGeneralTab[] = L"generalTabBtn";
constexpr wchar_t kAudioVideoTab[] = L"audioVideoTabBtn";

const SettingPageRegistration kPage(contract::setting::Tab::kQuality, [](SettingView& window,
                                                                         IHVFrame* container) {
  return window.CreateTabPage<SettingQualityView>(kModelId, container);
});

}  // namespace

hv::Ref<IHVFrame> SettingQualityView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (!CreateMainWnd(kTabSkin, host)) return nullptr;
  detect_button_ = Find<IHVButton>(L"detectNetworkButton");
  tab_ctrl_ = Find<IHVTabControl>(L"qualityTabctrl");
  page_container_ = Find(L"tabPageContainer");
  if (tab_ctrl_) {
    tab_ctrl_->SetPageContainer(page_container_);
    tab_ctrl_->SetPageFactory(page_factory_);
  }
  return main_wnd_;
}

void SettingQualityView::OnActivate() {
  OnClick(detect_button_.Get(), [this] { SendAction(Action::kDetectNetwork); });
}

void SettingQualityView::OnDeactivate() {
  if (tab_ctrl_) tab_ctrl_->SetPageFactory(nullptr);
}

void SettingQualityView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUiData, &SettingQualityView::OnUiData);
}

void SettingQualityView::OnUiData(const Variant& data) {
  if (data.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return;
  }
  if (!root_frame()) return;
  Find(L"detectNetworkPanel")->SetHidden(!data.GetBool(kNetworkDetectVisible));
  SetChildStaticText(root_frame(), L"networkDetectStatic", data.GetStr(kNetworkDetectTips));
  SetChildStaticText(root_frame(), L"versionTitleStatic", data.GetStr(kVersionTitle));
  SetChildStaticText(root_frame(), L"versionStatic", data.GetStr(kVersion));
  detect_button_->SetText(data.GetWStr(kDetectButtonTitle));

  // An update reuses the buttons of the last by position, so that they are never doubled.
  std::vector<TabButtonSpec> tabs;
  for (const Variant& tab : data[kTabs].AsArray()) {
    const bool general = tab.GetEnum(kId, static_cast<Page>(-1)) == Page::kGeneral;
    tabs.push_back({tab.GetWStr(kTitle), general ? kGeneralTab : kAudioVideoTab});
  }
  SyncTabButtons(tab_ctrl_, tab_buttons_, tabs, kTabStyle);
  tab_ctrl_->SelectIndex(data.GetInt32(kSelectIndex));
}

ATL::CComPtr<IHVFrame> SettingQualityView::CreatePage(IHVTabButton* button,
                                                      IHVFrame* /*container*/) {
  const std::wstring name = button ? button->GetName() : L"";
  ATL::CComPtr<IHVFrame> frame;
  if (name == kGeneralTab) {
    frame = PageFrame(general_page_, contract::quality_general::kModelId, quality_page::kGeneral);
  } else if (name == kAudioVideoTab) {
    frame = PageFrame(audio_video_page_, contract::quality_audio_video::kModelId,
                      quality_page::kAudioVideo);
  }
  if (!frame) ORVANE_LOG(Error) << "view is nullptr.";
  return frame;
}

template <class Page>
ATL::CComPtr<IHVFrame> SettingQualityView::PageFrame(std::shared_ptr<Page>& page,
                                                     contract::ModelId model_id,
                                                     const quality_page::Setup& setup) {
  if (!page) page = MakeChild<Page>(model_id, page_container_, Variant(params()), setup);
  return ATL::CComPtr<IHVFrame>(page->root_frame().Get());
}
