#pragma once

#include <utility>

#include "contract/in_meeting.h"
#include "demo/core/model.h"

namespace demo {

// The model of a meeting window. It speaks its window's contract, and contract::meeting_window,
// which both windows share, through OnWindow and PublishWindow.
template <class Contract>
class MeetingWindowModel : public ModelOf<Contract> {
 protected:
  using WindowAction = contract::meeting_window::Action;
  using WindowProperty = contract::meeting_window::Property;

  template <class Handler>
  void OnWindow(WindowAction action, Handler handler) {
    Model::On(action, std::move(handler));
  }
  void PublishWindow(WindowProperty property, Variant value) {
    Model::Publish(property, std::move(value));
  }
};

}  // namespace demo
