#pragma once

#include "contract/identity_verification.h"
#include "uikit/view/view_of.h"

// The identity verification window. Its model decides all that it shows, and when it closes.
class FaceRecognitionView : public ViewOf<contract::identity_verification::Contract> {
 public:
  void Show();
  void DoModal();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnUpdateUi(const Variant& texts);
  void SetTitle(const Variant& title);
  void ShowLoading(bool on);
  // Logs when there is none.
  bool HasWindow() const;
};
