#pragma once

#include "framework/variant.h"
#include "hv/frame.h"

class BrowserView;

// What a web window shows of its page's loading. It may lack either part.
struct LoadIndicators {
  // Acts on the load state and the progress of contract::browser::Callback, and on no other.
  void Follow(const framework::Variant& callback, BrowserView& page) const;

  hv::Ref<IHVFrame> error_frame;
  hv::Ref<IHVFrame> loading_bar;  // Holds the track, "completeImage", and "statusImage".
};
