#pragma once

#include "contract/unbind_ruvion.h"
#include "uikit/view/view_of.h"

// Asks the user to confirm that the account is to be untied from Ruvion. The model does it, and
// closes the page.
class ProfileUnbindRuvionView : public ViewOf<contract::unbind_ruvion::Contract> {
 public:
  void Show(const Variant& params);
  void DoModal();
  void Hide();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnTexts(const Variant& texts);
};
