#pragma once

#include "uikit/view/app_view.h"

// The identity verification window. Its model decides all that it shows, and when it closes.
class FaceRecognitionView : public AppView {
 public:
  void Show();
  void DoModal();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnViewStatefulChanged(int state, const Variant& data) override;

  void OnUpdateUi(const Variant& texts);
  void SetTitle(const Variant& title);
  void ShowLoading(bool on);
  // Logs when there is none.
  bool HasWindow() const;
};
