#pragma once

#include <string>
#include <string_view>

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// The reactions that the user sends. Each shows beside the user's name for a while, as the others
// would see it. An object of the world.
class Reactions {
 public:
  static constexpr int kShownMs = 5000;

  // The emojis of the toolbar's picker, in its order.
  static const std::string* Emoji(int index);
  // The picture of Emoji(index).
  static std::string ImagePath(int index);
  // The index of `emoji`, or -1 when it is not one of them.
  static int IndexOf(std::string_view emoji);

  void Send(std::string emoji);

 private:
  Meeting& meeting_ = World::Get<Meeting>();
  std::string member_id_;  // Whose reaction shows.
  basalt::Timer fade_;
};

}  // namespace demo
