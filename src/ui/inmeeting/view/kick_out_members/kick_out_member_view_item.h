#pragma once

#include <string_view>

#include "framework/variant.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"

// One row of the remove-members window: a member's avatar and name, and the remove button, whose
// text shows while the pointer is on the row.
struct IKickOutMemberViewItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("AE1F26E6-F5EB-49BC-821D-9101B81294AB");

  virtual void SetNickName(std::wstring_view name) = 0;
  // The avatar data of contract/avatar.h.
  virtual void SetAvatar(framework::Variant member) = 0;
  virtual void SetRemoveText(std::wstring_view text) = 0;
};
ATL_INTERFACE_ID(IKickOutMemberViewItem, "026C7192-D2E2-4641-9DD4-9361DFD2C2EA");

class CKickOutMemberViewItem : public THVCustomControl<IKickOutMemberViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void HandleMessage(hv::Message& message) override;

  void SetNickName(std::wstring_view name) override;
  void SetAvatar(framework::Variant member) override;
  void SetRemoveText(std::wstring_view text) override;

 private:
  bool building_ = false;
  hv::Ref<IHVStatic> nickname_;
  hv::Ref<IHVStatic> remove_text_;
  hv::Ref<IHVFrame> remove_button_;
};
