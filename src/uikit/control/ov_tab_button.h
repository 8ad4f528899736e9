#pragma once

#include <functional>

#include "uikit/element/custom_control.h"

// One tab of an IOVTabControl. Its state handler gives it the look of its state. <tab-button>.
struct IOVTabButton : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("C2DC1106-027B-411C-BA8E-585F09CA26B2");

  enum class State { kUnattached, kNormal, kCurrent };
  using StateHandler = std::function<void(IOVTabButton* button, State state)>;

  virtual State GetState() = 0;
  virtual void SetState(State state) = 0;
  // It is told the present state at once.
  virtual void SetStateHandler(StateHandler handler) = 0;
};
ATL_INTERFACE_ID(IOVTabButton, "E03DCFC9-C3BE-4E4C-94C2-0573C033EE67");

class COVTabButton : public THVCustomControl<IOVTabButton> {
 public:
  static constexpr bool kAggregatable = true;
  static constexpr const wchar_t* kFriendlyName = L"COVTabButton Object";

  // IOVTabButton
  State GetState() override { return state_; }
  void SetState(State state) override;
  void SetStateHandler(StateHandler handler) override;

 private:
  State state_ = State::kUnattached;
  StateHandler state_handler_;
};
