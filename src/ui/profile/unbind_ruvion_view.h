#pragma once

#include "contract/unbind_ruvion.h"
#include "ui/profile/profile_page_view.h"

// Asks the user to confirm that the account is to be untied from Ruvion. The model does it, and
// closes the page.
class ProfileUnbindRuvionView : public ProfilePageView<contract::unbind_ruvion::Contract> {
 public:
  ProfileUnbindRuvionView() : ProfilePageView("profile_unbind_ruvion_wnd_") {}

  void Show(const Variant& params);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnUnbindInfoChanged(const Variant& texts);
};
