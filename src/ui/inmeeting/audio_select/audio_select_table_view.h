#pragma once

#include <array>
#include <memory>

#include "contract/audio_select.h"
#include "uikit/element/hv_callbacks.h"
#include "uikit/view/view_of.h"

class LocalAudioConnectView;
class AudioConcentPstnInView;
class PstnConnectView;

// The window in which the user chooses how his audio joins the meeting: the call-me, dial-in and
// computer-audio tabs, each a view with a model of its own. The window's model says which tabs
// are offered and when the window goes: its close button only asks.
class AudioSelectTableView : public ViewOf<contract::audio_select::Contract> {
 public:
  AudioSelectTableView();
  ~AudioSelectTableView() override;

  // Selects the params' tab, when it is offered, and shows and raises the window.
  void Show(const Variant& params);
  void CloseWindow();

 private:
  using Tab = contract::audio_select::Tab;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  ATL::CComPtr<IHVFrame> CreatePage(IHVTabButton* tab, IHVFrame* container);
  void OnTabSelected();
  void OnTabListChanged(const Variant& tabs);
  void OnClosePage();

  hv::Ref<IHVTabButton> TabButton(Tab tab) const;

  hv::Ref<IHVStandardWin> window_;
  hv::Ref<IHVTabControl> tabs_;
  std::array<hv::Ref<IHVTabButton>, 3> tab_buttons_;
  ViewHolder<PstnConnectView> call_me_;
  ViewHolder<AudioConcentPstnInView> dial_in_;
  ViewHolder<LocalAudioConnectView> computer_audio_;
  CHVTabPageFactoryPtr<AudioSelectTableView> page_factory_{this, &AudioSelectTableView::CreatePage};
};
