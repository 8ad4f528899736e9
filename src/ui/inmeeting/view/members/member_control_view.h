#pragma once

#include <vector>

#include "contract/member_control.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "hv/panels.h"
#include "uikit/view/view_of.h"

// The bar at the foot of the member panel's meeting tab: the raised-hand button, a "more" button
// and the buttons that the model lists. It decides nothing; each click goes back to the model.
class MemberControlView : public ViewOf<contract::member_control::Contract> {
 public:
  // The panel's docked flag: a docked bar centres its buttons and drops the spacer beside them.
  void SetStubHidden(bool hidden);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnHiddenChanged(const Variant& hidden);
  void OnHandsUpChanged(const Variant& button);
  void OnMoreButtonChanged(const Variant& button);
  void OnMoreMenuItems(const Variant& items);
  void OnControlButtonList(const Variant& list);
  void OnControlButtonClick(IHVFrame* sender);
  void OnMoreMenuItemClick(IZRData* data);

  // Made as the list grows; a shorter list only hides the rest.
  hv::Ref<IHVButton> ListedButton(size_t index);
  void ShowListedButton(const hv::Ref<IHVButton>& button, const Variant& entry);

  hv::Ref<IHVFrame> stub_;
  hv::Ref<IHVStackPanel> button_panel_;
  ATL::CComPtr<IHVFont> font_;
  std::vector<hv::Ref<IHVButton>> buttons_;
  hv::OwnedMenu more_menu_;
};
