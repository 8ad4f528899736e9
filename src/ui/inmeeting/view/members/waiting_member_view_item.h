#pragma once

#include <string_view>

#include "contract/waiting_members.h"
#include "framework/variant.h"
#include "hv/button.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/timer_callback.h"

// One row of the waiting room's list: the avatar, the name with an optional organisation, and
// either the buttons "allow", "remove" and "more" or, while the member is busy, a line of wording.
// The list binds the buttons' clicks.
struct IWaitingMemberViewItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("48AB23FE-24CD-40EF-A9FA-A1CD3B3DF391");

  // Unless `keep_organization`, an empty `organization` hides its line.
  virtual void SetNickName(std::wstring_view nickname, std::wstring_view organization,
                           bool keep_organization) = 0;
  // `data` is the avatar data of contract::avatar.
  virtual void UpdateAvatar(framework::Variant data) = 0;
  // Takes the button texts of a list entry, when it has all three, and shows the buttons.
  virtual void ShowActionButtons(const framework::Variant& entry) = 0;
  // Busy shows the wording, anything else the buttons.
  virtual void SetOperationState(contract::waiting_member::OperationState state) = 0;
};
ATL_INTERFACE_ID(IWaitingMemberViewItem, "5E3EC7BB-901D-484E-AB24-C8549CCE227C");

class CWaitingMemberViewItem : public THVCustomControl<IWaitingMemberViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  void HandleMessage(hv::Message& message) override;

  void SetNickName(std::wstring_view nickname, std::wstring_view organization,
                   bool keep_organization) override;
  void UpdateAvatar(framework::Variant data) override;
  void ShowActionButtons(const framework::Variant& entry) override;
  void SetOperationState(contract::waiting_member::OperationState state) override;

 private:
  void ShowButtons(bool shown);
  // The name takes what the action area and a margin leave of the row.
  void AdjustNickNameWidth();

  CZRAsyncCallbackPtr<CWaitingMemberViewItem> relayout_{
      this, &CWaitingMemberViewItem::AdjustNickNameWidth};
  bool creating_ = false;
  hv::Ref<IHVStatic> nick_name_;
  hv::Ref<IHVStatic> rank_information_;
  hv::Ref<IHVFrame> action_panel_;
  hv::Ref<IHVButton> remove_button_;
  hv::Ref<IHVButton> allow_button_;
  hv::Ref<IHVButton> more_button_;
  hv::Ref<IHVButton> allow_parent_button_;
  hv::Ref<IHVStatic> join_wording_;
};
