#pragma once

#include <string_view>

#include "xvisor/types.h"

namespace demo {

// What sets one camera's person and room apart from the others.
struct Look {
  enum class Hair { kShort, kLong, kBun, kCurly, kBob };
  enum class Neckline { kRound, kCollar, kJacket };
  enum class Furniture { kShelves, kPictures, kLamp };

  xvisor::Color skin;
  xvisor::Color hair_color;
  xvisor::Color clothes;
  xvisor::Color wall;
  xvisor::Color accent;
  Hair hair;
  Neckline neckline;
  Furniture furniture;
  bool glasses;
  float seat_offset;  // From the middle of the picture, in its design units.
  float phase_s;      // So that no two people move in step.
};

// The same name always gives the same look.
Look ChooseLook(std::string_view name);

// The look of a camera's person. The user and the colleagues who have a portrait look on camera as
// they do in it; everyone else gets the look that their id chooses. An empty id is a local
// camera's.
Look LookOfUser(std::string_view user_id);

// The user in front of a camera of this computer, which each name places in a room of its own.
// `beauty`, from 0 to 1, evens and brightens the skin.
Look LookOfLocalCamera(std::string_view camera_name, float beauty);

}  // namespace demo
