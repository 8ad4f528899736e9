#pragma once

#include "contract/host_control.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "uikit/view/view_of.h"

// The host's bar under the waiting-room list: remove everyone, let everyone in, and a "more" menu
// of the waiting room's settings, which the model lists entry by entry.
class WaitingHostControlView : public ViewOf<contract::host_control::Contract> {
 public:
  // See members_bar::SetDocked.
  void SetDocked(bool docked);
  // An empty waiting room has nobody to admit or remove.
  void SetAnyoneWaiting(bool anyone);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void AttachViewModel(bool attach, Variant context) override;

  void OnButtonTextsChanged(const Variant& texts);
  void OnSettingListChanged(const Variant& list);
  void OnHiddenChanged(const Variant& hidden);
  void OnMoreCtrlButtonClick();
  void OnMoreMenuItemClick(IZRData* choice);
  void UpdateMenuItem(IHVMenuItem* item, const Variant& entry);

  hv::Ref<IHVFrame> stub_;
  Variant setting_list_;
  hv::OwnedMenu more_menu_;
};
