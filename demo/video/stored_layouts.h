#pragma once

#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

namespace demo {

// An arrangement of seats that the user has saved, on a board of equally many rows and columns.
struct StoredLayout {
  struct Seat {
    int column;
    int row;
    int span = 1;
  };

  // The first `count` seats, on a board of 16 : 9 in the middle of the panel.
  std::vector<RECT> Arrange(int count, SIZE panel) const;

  std::string_view id;
  std::string_view name_id;
  int cells;
  std::vector<Seat> seats;
};

std::span<const StoredLayout> StoredLayouts();
// Null for an unknown id.
const StoredLayout* FindStoredLayout(std::string_view id);

}  // namespace demo
