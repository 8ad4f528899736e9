#pragma once

#include "framework/variant.h"

namespace demo {

// How "Meet now" starts its meeting. An object of the world.
struct QuickMeetingOptions {
  framework::Variant MakeMeetingItem() const;

  bool video_on = false;
  bool uses_personal_id = false;
};

}  // namespace demo
