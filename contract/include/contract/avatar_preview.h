#pragma once

#include "contract/model_id.h"

// The larger picture that opens under an avatar while the pointer rests on it.
namespace contract::avatar_preview {

inline constexpr ModelId kModelId{2};

enum class Action {
  kRequest = 5,  // The data of contract/avatar.h, with kX, kY, kWidth and kHeight.
};

enum class Property {
  kPicture = 10019,  // Object: kType and what goes with it. The first one shows the window.
};

enum class State {
  kLoaded = 6,  // Ends the waiting animation.
};

// The avatar on the screen, in device pixels. kY is its middle.
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
inline constexpr char kWidth[] = "w";
inline constexpr char kHeight[] = "h";

inline constexpr char kType[] = "avatar_type";
inline constexpr char kPath[] = "path";
inline constexpr char kNickname[] = "avatar_nickname";
inline constexpr char kIsFileChanged[] = "is_file_changed";  // Bool: read the file again.

// The three kinds of picture are drawn alike, from kPath.
enum class Type {
  kNickname = 1,  // The default.
  kSmallPicture = 2,
  kLargePicture = 3,
  kPstn = 4,
  kSip = 5,
  kOtherPicture = 6,
  kGray = 7,
};

struct Contract {
  using Action = avatar_preview::Action;
  using Property = avatar_preview::Property;
  using State = avatar_preview::State;
};

}  // namespace contract::avatar_preview
