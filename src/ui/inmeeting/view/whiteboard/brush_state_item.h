#pragma once

#include <string_view>

#include "hv/button.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// One cell of the brush-state pop-up: a colour swatch or an icon button. A click on its button
// raises kClickEvent with kItemKey, the item itself; the pop-up then makes the pick. Items know
// nothing of brush values, only their index and how they look.
struct IZRBrushStateItem : virtual IHVControl {
  static constexpr int kClickEvent = 1000;
  static constexpr wchar_t kItemKey[] = L"item";

  virtual void SetIndex(int index) = 0;
  virtual int GetIndex() = 0;
};
ATL_INTERFACE_ID(IZRBrushStateItem, "0F54907B-F29E-4748-A993-8563650761FF");

// What every kind shares: its element of WhiteboardBrushStateWnd.xml, with one button.
class BrushStateItem : public THVCustomControl<IZRBrushStateItem> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetIndex(int index) override { index_ = index; }
  int GetIndex() override { return index_; }

 protected:
  BrushStateItem(std::wstring_view element, std::wstring_view button)
      : element_(element), button_name_(button) {}

  // Null when the skin lacks it.
  hv::Ref<IHVButton> button() { return FindChild<IHVButton>(button_name_); }

 private:
  void FireItemClick();

  const std::wstring_view element_;
  const std::wstring_view button_name_;
  int index_ = 0;
  CHVEventListenerHelper<BrushStateItem> events_{this};
};
