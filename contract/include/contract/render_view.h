#pragma once

#include "contract/model_id.h"

// A preview of one stream, as in the video settings.
namespace contract::render_view {

inline constexpr ModelId kModelId{79};

enum class Action {
  kSetStream = 1,  // kStreamId; empty for none.
};

enum class Property {
  kMirror = 240080,  // Bool.
};

inline constexpr char kStreamId[] = "stream_id";

struct Contract {
  using Action = render_view::Action;
  using Property = render_view::Property;
};

}  // namespace contract::render_view
