#pragma once

#include <string>

#include "framework/variant.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/event_listener_helper.h"

// One row of the raised-hands page.
class CZRHandsupViewItem : public THVCustomControl<> {
 public:
  // The row's own events.
  static constexpr int kAgreeEvent = 1000;
  static constexpr int kRejectEvent = 1001;

  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  // Both have the keys of contract/handsup.h.
  void SetMember(const framework::Variant& member);
  void SetButtonTexts(const framework::Variant& texts);

  const std::string& user_id() const { return user_id_; }

 private:
  void UpdateAvatar(framework::Variant member);

  std::string user_id_;
  CHVEventListenerHelper<CZRHandsupViewItem> events_{this};
};
