#pragma once

#include "contract/model_id.h"

// The grid layout. The view reports the size of its panel, and the model answers with the seats.
namespace contract::video_grid {

inline constexpr ModelId kModelId{137};
// The same contract, for a layout that the host has arranged.
inline constexpr ModelId kCustomModelId{202};

enum class Action {
  kPreviousPage = 550030,
  kNextPage = 550031,
  kPointerOnPageButton = 550033,  // {"request_with_no_timer": true}.
  kPanelResized = 550034,         // PanelKey.
  kTileDoubleClicked = 550035,    // "user_id", "stream_id".
};

enum class Property {
  kPreviousShown = 550009,    // Bool.
  kNextShown = 550010,        // Bool.
  kPreviousEnabled = 550011,  // Bool.
  kNextEnabled = 550012,      // Bool.
  kSeats = 550013,            // Array of objects with SeatKey.
  kBackground = 550014,       // String: a picture's path, or empty.
};

// Device pixels.
enum class PanelKey { kWidth = 550037, kHeight = 550038 };

enum class SeatKey {
  kUserId = 550016,
  kStreamId = 550017,
  kSeatId = 550018,  // From 0. A seat keeps its tile for as long as its id is in the list.
  // Device pixels in the panel.
  kLeft = 550019,
  kTop = 550020,
  kWidth = 550021,
  kHeight = 550022,
};

struct Contract {
  using Action = video_grid::Action;
  using Property = video_grid::Property;
};

}  // namespace contract::video_grid
