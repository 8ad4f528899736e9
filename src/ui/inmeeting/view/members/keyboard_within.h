#pragma once

#include "hv/factory.h"
#include "hv/frame.h"
#include "hv/message.h"
#include "uikit/element/destroy_listener.h"

// Which element of a subtree has the keyboard, from the focus messages that bubble up to the
// subtree's root: a list hands it each message that its listener hears.
class KeyboardWithin {
 public:
  // True when `message` told that the keyboard left the subtree's element that had it.
  bool Follow(const hv::Message& message) {
    if (message.id != hv::MessageId::kFocusChanged) return false;
    if (message.active) {
      focused_ = message.sender;
      return false;
    }
    if (uikit::IsSameElement(focused_, message.sender)) focused_ = nullptr;
    return true;
  }
  // A key put the keyboard there, so that it is drawn as focused.
  bool IsThereByKey() const { return focused_ && focused_->ShowsKeyboardFocus(); }
  void Reset() { focused_ = nullptr; }

 private:
  hv::Ref<IHVFrame> focused_;
};
