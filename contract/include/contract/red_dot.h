#pragma once

#include "contract/model_id.h"

// The badge that marks something as new. Each has a model object of its own.
namespace contract::red_dot {

inline constexpr ModelId kModelId{206};

enum class Action {
  kSetPath = 0,  // kPath: which badge this is.
  kClicked = 2,  // What it marks was clicked.
};

enum class Property {
  kStatus = 0,  // Object: kIsShown, and when that is true kStyle and perhaps kContent.
};

struct Contract {
  using Action = red_dot::Action;
  using Property = red_dot::Property;
};

inline constexpr char kPath[] = "path";
inline constexpr char kIsShown[] = "is_show";
inline constexpr char kStyle[] = "style";
inline constexpr char kContent[] = "content";       // Object: kLocalPath.
inline constexpr char kLocalPath[] = "local_path";  // A picture of three times the badge's size.

enum class Style { kPoint = 0, kPicture = 1 };

}  // namespace contract::red_dot
