#pragma once

// A preview of one stream, as in the video settings.
namespace contract::render_view {

inline constexpr int kModelId = 79;

enum class Action {
  kSetStream = 1,  // "stream_id"; empty for none.
};

enum class Property {
  kMirror = 240080,  // Bool.
};

struct Contract {
  using Action = render_view::Action;
  using Property = render_view::Property;
};

}  // namespace contract::render_view
