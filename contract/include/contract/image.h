#pragma once

#include "contract/model_id.h"

// A picture that the UI knows only by its address. Each has a model object of its own.
namespace contract::image {

inline constexpr ModelId kModelId{64};

enum class Action {
  kLoad = 1,  // kUrl, which may be empty.
};

enum class State {
  kReady = 1,  // kPath: the picture on this computer.
};

struct Contract {
  using Action = image::Action;
  using State = image::State;
};

inline constexpr char kUrl[] = "url";
inline constexpr char kPath[] = "path";

}  // namespace contract::image
