#include "uikit/control/ov_tab_button.h"

#include "uikit/element/object_map.h"

REGISTER_CLASS(COVTabButton, IOVTabButton::kClassId);

void COVTabButton::SetState(State state) {
  state_ = state;
  // A copy, because the handler may replace itself.
  if (const StateHandler handler = state_handler_) handler(this, state);
}

void COVTabButton::SetStateHandler(StateHandler handler) {
  state_handler_ = std::move(handler);
  SetState(state_);
}
