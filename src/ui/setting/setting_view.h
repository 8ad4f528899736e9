#pragma once

#include <map>
#include <memory>
#include <string>

#include "contract/setting.h"
#include "hv/image.h"
#include "hv/tabs.h"
#include "ui/setting/setting_pages.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/render/video_render_helper.h"
#include "uikit/view/hv_ui_view.h"
#include "uikit/view/view_of.h"

class CommonRedDotView;

// The settings window: a column of tab buttons beside the page of the chosen tab. The model says
// which tabs are listed, their labels, badges and selection; the view reports the user's choices
// and follows the model's answer. Pages are made when their tab is first chosen, and live as long
// as the window. Only tabs whose page this build has are shown.
class SettingView : public ViewOf<contract::setting::Contract, HVUIView> {
 public:
  using Tab = contract::setting::Tab;

  explicit SettingView(SettingPages pages = SettingPageRegistration::All());
  ~SettingView() override;

  // Both choose the params' tab first; DoModal returns when the window has gone.
  bool Show(const Variant& params) override;
  void DoModal(Variant params) override;

  // For the pages' registrations. A plain page knows the window as its parent and gets an empty
  // object as its params; a page that shows the camera shares the window's one video render.
  template <class Page>
  std::shared_ptr<AppBaseView> CreateTabPage(contract::ModelId model_id, IHVFrame* container) {
    return MakeChild<Page>(model_id, container, Variant::Object());
  }
  template <class Page>
  std::shared_ptr<AppBaseView> CreateRenderTabPage(contract::ModelId model_id,
                                                   IHVFrame* container) {
    return MakeChild<Page>(model_id, container, {},
                           video_render_helper_.CreateRenderWhenNeeded(root_frame()));
  }

 private:
  struct SettingTabInfo {
    bool shown = true;
    bool tool_tip = false;
    bool enabled = true;
    std::string tool_tip_text;
    hv::Ref<IHVTabButton> button;
    std::string red_dot_path;
    std::string red_dot_shown_path;  // The path the badge was last told.
    hv::Ref<IHVFrame> red_dot_frame;
    std::shared_ptr<CommonRedDotView> red_dot;
    std::shared_ptr<AppBaseView> page;
  };

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void AddTab(int index, std::wstring_view button_name);
  void SelectTabFromParams(const Variant& params);
  void OnTabListChanged(const Variant& tabs);
  void ApplyRedDot(SettingTabInfo& tab);
  void OnTabChanged(IZRData* event);
  void OnTabCtrlPreMessage(hv::Message& message);
  void OnLabInfoMessage(hv::Message& message);
  void CloseWindow();
  void SetWindowTitle(const Variant& title);
  void OnWindowClosed();

  // Of the shown tabs, the next one from the current button's; Tab::kMeeting when the current
  // button is no shown tab, and the current tab's own at either end.
  int GetNeighbourTabType(bool forward, IHVTabButton* current) const;
  bool HasPage(int type) const;
  ATL::CComPtr<IHVFrame> CreatePage(IHVTabButton* button, IHVFrame* container);

  const SettingPages pages_;
  hv::Ref<IHVTabControl> tab_ctrl_;
  hv::Ref<IHVFrame> page_container_;
  hv::Ref<IHVFrame> lab_info_button_;
  hv::Ref<IHVImage> new_hint_;
  VideoRenderHelper video_render_helper_;
  std::map<int, SettingTabInfo> tabs_;
  bool opened_from_menu_ = false;
  uikit::MessageListeners messages_{this};
  CHVTabPageFactoryPtr<SettingView> page_factory_{this, &SettingView::CreatePage};
};
