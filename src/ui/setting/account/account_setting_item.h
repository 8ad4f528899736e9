#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/variant.h"
#include "hv/button.h"
#include "hv/owned.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// One detail line under an unfolded row of the Account tab.
struct AccountDetailData {
  std::wstring btn_title;  // Empty hides the line's title.
  std::wstring date;
  std::wstring title;
  hv::Color btn_title_color = 0;
  hv::Color date_color = 0;
  hv::Color title_color = 0;
  bool freezed = false;
};

// A row of the Account tab as the model gives it.
struct AccountItemData {
  int type = 0;
  std::wstring title;
  std::wstring desc;  // The help bubble's text; empty: no help icon.
  std::wstring content;
  std::wstring content_tips;
  std::wstring btn_title;  // Empty: no button.
  hv::Color title_color = 0;
  hv::Color content_color = 0;
  hv::Color btn_title_color = 0;
  // The DrawText format of the button's text; 0 keeps the skin's.
  int action_text_format = 0;
  bool fold_btn_visibility = false;
  bool show_detail = false;
  std::vector<AccountDetailData> details;
};

// A row of type 3 shows its content as its button, in the content's colour.
AccountItemData ParseAccountItemData(const framework::Variant& row);
AccountDetailData ParseAccountDetailData(const framework::Variant& detail);
// HV's text alignment for DT_CENTER or DT_RIGHT across and DT_VCENTER or DT_BOTTOM down.
std::wstring TextAlignOfFormat(UINT format);

// What a row tells the tab that owns it. A row is known by its type.
struct IAccountSettingEvent {
  virtual void OnItemActionClick(int type) = 0;
  // The pointer came to the row's help icon, or left it.
  virtual void OnItemTips(bool show, const std::wstring& tips, IHVFrame* frame) = 0;
  // `by_keyboard`: the fold arrow had the keyboard, which it keeps when the row is drawn anew.
  virtual void OnItemFoldClick(int type, bool by_keyboard) = 0;
  // The title of one of the row's detail lines.
  virtual void OnItemDetailClick() = 0;

 protected:
  ~IAccountSettingEvent() = default;
};

struct IAccountSettingItemDetail : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("BB349D11-1AD8-4CE9-8AE6-1137AFEAAA91");

  using IHVElement::SetData;
  virtual void SetData(const AccountDetailData& data) = 0;
  virtual void SetOnTitleClick(std::function<void()> on_click) = 0;
};
ATL_INTERFACE_ID(IAccountSettingItemDetail, "BB349D11-1AD8-4CE9-8AE6-1137AFEAAA90");

struct IAccountSettingItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("BB349D11-1AD8-4CE9-8AE6-1137AFEAAA93");

  // Not held: the tab owns the list that owns its rows.
  virtual void SetEventSink(IAccountSettingEvent* sink) = 0;
  using IHVElement::SetData;
  virtual void SetData(const AccountItemData& data) = 0;
  virtual void FocusFold() = 0;
};
ATL_INTERFACE_ID(IAccountSettingItem, "BB349D11-1AD8-4CE9-8AE6-1137AFEAAA92");

class CAccountSettingItemDetail : public THVCustomControl<IAccountSettingItemDetail> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  using CustomControl::SetData;
  void SetData(const AccountDetailData& data) override;
  void SetOnTitleClick(std::function<void()> on_click) override { on_click_ = std::move(on_click); }

 private:
  AccountDetailData data_;
  hv::Ref<IHVFrame> title_frame_;
  hv::Ref<IHVButton> title_;
  hv::Ref<IHVStatic> info_date_;
  hv::Ref<IHVStatic> info_;
  hv::Ref<IHVFrame> freeze_;
  std::function<void()> on_click_;
  uikit::EventListeners events_{this};
};

class CAccountSettingItem : public THVCustomControl<IAccountSettingItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetEventSink(IAccountSettingEvent* sink) override { sink_ = sink; }
  void FocusFold() override {
    if (more_ && !more_->IsHidden()) more_->SetFocus();
  }
  using CustomControl::SetData;
  void SetData(const AccountItemData& data) override;

 private:
  void RebuildDetails();
  void ClearDetails();

  IAccountSettingEvent* sink_ = nullptr;
  AccountItemData data_;
  hv::Ref<IHVFrame> panel_;
  hv::Ref<IHVFrame> details_frame_;
  hv::Ref<IHVButton> more_;
  hv::Ref<IHVButton> tips_;
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVStatic> info_;
  hv::Ref<IHVButton> action_;
  std::vector<hv::Owned<IAccountSettingItemDetail>> details_;
  uikit::EventListeners events_{this};
};

// Null when the row cannot be made.
ATL::CComPtr<IAccountSettingItem> CreateAccountSettingItem(IHVElement* parent);
