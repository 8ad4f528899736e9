#pragma once

#include "contract/loading.h"
#include "uikit/view/view_of.h"

// The main window. It shows the splash until the model knows who is signed in; from then on the
// guide page and the main page take turns in its container frame.
class LoadingView : public ViewOf<contract::loading::Contract> {
 public:
  LoadingView();

  // Returns when the window is destroyed or the thread is told to quit.
  void DoModal();
  void Show(bool show);
  void BringToTop();

  IHVFrame* GetContainerFrame() const { return container_.Get(); }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnActivate() override;
  void SubscribeProperties(framework::StatefulViewModel* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void ShowGuidePage();
  void ShowMainPage();
  void KeepKeyboardOnPage();
  void OnSplashChanged(const Variant& splash);
  void OnSysButtonEvt(int type, IZRData* command);
  void OnCloseRequest(hv::Message& message);

  hv::Ref<IHVFrame> container_;
  hv::Ref<IHVFrame> splash_;
};
