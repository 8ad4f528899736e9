#pragma once

#include "contract/host_control.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "uikit/view/view_of.h"

// The host's bar under the meeting's member list: mute all, unmute all, and a "more" menu of the
// further commands that the model lists, one of which may carry the submenu of who may join.
class HostControlView : public ViewOf<contract::host_control::Contract> {
 public:
  // See members_bar::SetDocked.
  void SetDocked(bool docked);

 private:
  using Limit = contract::host_control::Limit;

  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void AttachViewModel(bool attach, Variant context) override;

  void OnTextsChanged(const Variant& texts);
  void OnEmphasisChanged(const Variant& emphasized);
  void OnMoreMenuChanged(const Variant& entries);
  void OnHiddenChanged(const Variant& hidden);
  void OnLimitChecksChanged(const Variant& checks);

  void OpenMoreMenu();
  // Makes the open menu's items match the kept entries, and sets each up afresh.
  void UpdateMoreMenu();
  void AppendItem(const Variant& entry);
  void SetUpItem(IHVMenuItem* item, const Variant& entry);
  void AttachLimitMenu(IHVMenuItem* item, const Variant& entry);
  void AddLimitItem(const Variant& entry, const char* key, Limit type);
  hv::Owned<IHVMenuItem>& LimitItem(Limit type);

  Variant entries_;
  hv::OwnedMenu more_menu_;
  hv::OwnedMenu limit_menu_;
  hv::Owned<IHVMenuItem> limit_all_;
  hv::Owned<IHVMenuItem> limit_internal_;
};
