#pragma once

#include <string_view>

#include "framework/variant.h"
#include "hv/image.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/timer_callback.h"

// A member's row of the chat's receiver list: avatar, name, remark (such as the role), and a check
// on the current receiver.
struct IChatMemberItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("9AC85B6C-D7E5-4477-8376-AD2430428370");

  virtual void SetNameText(std::wstring_view nickname, std::wstring_view remark) = 0;
  // The avatar data of contract/avatar.h.
  virtual void SetAvatarInfo(framework::Variant* user_info) = 0;
  virtual void SetChecked(bool checked) = 0;
};
ATL_INTERFACE_ID(IChatMemberItem, "62A3DDAD-3141-4D0E-A34E-4789F6845239");

// A row of the receiver list for a group, such as everyone.
struct IChatAllMemberItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("44B3BAFC-7DDA-4E37-8B73-ED82199BD4AB");

  virtual void SetNameText(std::wstring_view text) = 0;
  virtual void SetChecked(bool checked) = 0;
};
ATL_INTERFACE_ID(IChatAllMemberItem, "6087810E-FAE1-49C0-8FBE-4AF3EE6DBA3E");

// Without their skin, the rows stay empty and their operations do nothing.
class CChatMemberItem : public THVCustomControl<IChatMemberItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetNameText(std::wstring_view nickname, std::wstring_view remark) override;
  void SetAvatarInfo(framework::Variant* user_info) override;
  void SetChecked(bool checked) override;
  void FinalDestroy() override;

 private:
  void HandleMessage(hv::Message& message) override;
  // As a member row's: the name keeps the room it wants, and the remark is cut, or goes.
  void FitTexts();

  hv::Ref<IHVStatic> nickname_;
  hv::Ref<IHVStatic> remark_;
  hv::Ref<IHVImage> check_;
  // After the layout that a change of size or text brings.
  CZRAsyncCallbackPtr<CChatMemberItem> deferred_fit_{this, &CChatMemberItem::FitTexts};
};

class CChatAllMemberItem : public THVCustomControl<IChatAllMemberItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetNameText(std::wstring_view text) override;
  void SetChecked(bool checked) override;

 private:
  hv::Ref<IHVStatic> name_;
  hv::Ref<IHVImage> check_;
};
