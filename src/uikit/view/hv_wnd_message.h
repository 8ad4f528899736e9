#pragma once

#include "uikit/element/message_listener_helper.h"

// A mixin that hears every message that bubbles up to one window.
class HVWndMessage {
 protected:
  // `owner` is the object that this is part of. It is kept alive while it handles a message.
  explicit HVWndMessage(uikit::CallbackOwner owner) : listeners_(owner) {}
  virtual ~HVWndMessage() = default;

  void AttachWindow(IHVElement* window) {
    listeners_.AddBubbling(window, [this](hv::Message& message) { OnWndMessage(message); });
  }

  virtual void OnWndMessage(hv::Message& message) = 0;

 private:
  uikit::MessageListeners listeners_;
};
