#pragma once

#include <optional>
#include <string>

#include "framework/variant.h"

namespace demo {

// How "Meet now" starts its meeting. An object of the world.
class QuickMeetingOptions {
 public:
  // The meeting to start, which the client then joins.
  framework::Variant MakeMeetingItem();
  // Whether the camera starts with the meeting that `MakeMeetingItem` made last, for its one join;
  // none for another meeting. The client offers no choice of camera when it joins from home, so
  // the server keeps it.
  std::optional<bool> TakeCameraChoice(const std::string& meeting_code);

  bool video_on = false;
  bool uses_personal_id = false;

 private:
  std::string started_code_;
};

}  // namespace demo
