#pragma once

#include "uikit/element/message_listener_helper.h"

namespace hv::helper {

// Keeps the "sysButton" bar of a frame in step with whichever window the frame lies in.
class HVSysButtonSupporter {
 public:
  virtual ~HVSysButtonSupporter() = default;

  void Attach(IHVFrame* frame);

 protected:
  virtual void OnMaximized() {}
  virtual void OnRestored() {}

 private:
  void OnSizeMessage(Message& message);

  CHVMessageListenerHelper<HVSysButtonSupporter> messages_{this};
};

}  // namespace hv::helper
