#pragma once

#include <cstdint>
#include <string_view>

#include "framework/variant.h"
#include "hv/button.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// One row of a list in which the host chooses who takes the meeting over: the member's avatar and
// name, and a select button. Skins make it by its tag, "host-transfer-item". The list's holder
// fills the rows, and hears kSelectedEvent, with kItemKey, when the user selects one; keeping the
// others unselected is the holder's business.
struct IZRHostTransferViewItem : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("6B39B404-A713-4B71-932B-AA4664D4C226");
  static constexpr int kSelectedEvent = 1000;
  static constexpr wchar_t kItemKey[] = L"item";

  // A value of the holder's, such as the index of the member that the row shows.
  virtual void SetItemData(int32_t data) = 0;
  virtual int32_t GetItemData() = 0;
  virtual void SetNickName(std::wstring_view name) = 0;
  // The avatar data of contract/avatar.h.
  virtual void SetAvatar(framework::Variant member) = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual bool IsSelected() = 0;
};
ATL_INTERFACE_ID(IZRHostTransferViewItem, "98AD1E70-C53D-43EB-B0E5-88AE2B7D8D1D");

class CZRHostTransferViewItem : public THVCustomControl<IZRHostTransferViewItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetItemData(int32_t data) override { item_data_ = data; }
  int32_t GetItemData() override { return item_data_; }
  void SetNickName(std::wstring_view name) override;
  void SetAvatar(framework::Variant member) override;
  void SetSelected(bool selected) override;
  bool IsSelected() override;

 private:
  void OnSelectToggled();

  int32_t item_data_ = 0;
  CHVEventListenerHelper<CZRHostTransferViewItem> events_{this};
};
