#pragma once

#include "contract/model_id.h"

// The presenter layout: one big tile, and a strip of small ones that the view pages by itself. A
// stream is an object with "user_id" and "stream_id".
namespace contract::video_presenter {

inline constexpr ModelId kModelId{189};

enum class Action {
  kSmallTileDoubleClicked = 1,  // The stream.
  kStreamsShown = 2,            // Array: those of the strip's page unless folded, then the big one.
  kPointerMoved = 5,            // {"request_with_no_timer": true}.
};

enum class Property {
  kStreams = 240010,         // Array: all streams of the strip.
  kBigStream = 240013,       // The stream.
  kStripShown = 240021,      // Bool.
  kStripPosition = 240025,   // StripPosition; any other value gives no strip.
  kCompactMargins = 240029,  // Bool: the window's bars lie beside the layout, not over it.
};

enum class StripPosition { kRight = 0, kTop = 1 };

struct Contract {
  using Action = video_presenter::Action;
  using Property = video_presenter::Property;
};

}  // namespace contract::video_presenter
