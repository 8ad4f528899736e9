#pragma once

#include <climits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hv/geometry.h"

namespace hv {

class Element;

// No limit; small enough that sums of a few cannot overflow.
inline constexpr int kUnbounded = INT_MAX / 8;

enum class Align { kUnset, kStart, kCenter, kEnd, kStretch };

struct Alignment {
  Align x = Align::kUnset;
  Align y = Align::kUnset;
};

// "center", "top-right", "LEFTCENTER,RIGHT": edges in any case and order. Opposite edges stretch.
std::optional<Alignment> ParseAlignment(std::string_view text);

// What an element asks for along one axis, in device pixels.
struct Extent {
  std::optional<int> size;      // Without one, it follows the content.
  std::optional<int> position;  // Takes the element out of its parent's arrangement.
  int min = 0;
  int max = kUnbounded;
  bool fill = false;

  int Clamp(int length) const;
};

struct LayoutParams {
  Extent x;
  Extent y;
  Insets margin;
  Alignment alignment;
  int weight = 1;         // Its share of the spare room among the filling children of a stack.
  bool floating = false;  // Aligned over the parent's other children; never makes it larger.
  // As narrow as it can be in as many lines, so that a wrapped text has no short last line.
  bool balanced = false;
  int row = 0;
  int column = 0;

  bool IsPinned() const { return x.position || y.position; }
};

// What a layout places, and how the container wants it done.
struct LayoutInput {
  std::span<Element* const> children;  // Shown, and neither pinned nor floating.
  Alignment content_alignment;
  int gap = 0;
};

// A policy for placing children. Policies hold no state of an element.
class Layout {
 public:
  virtual ~Layout() = default;

  // The room that the children need, margins included.
  virtual SIZE Measure(const LayoutInput& input, SIZE limit) const = 0;
  // One rectangle for each child.
  virtual std::vector<RECT> Arrange(const LayoutInput& input, const RECT& area) const = 0;
};

const Layout& AnchorLayout();  // Children overlap, each aligned by itself.
const Layout& ColumnLayout();
const Layout& RowLayout();
const Layout& FlowLayout();  // Rows that wrap.

// The child's natural size with its margins, within `limit`.
SIZE MeasureWithMargins(Element& child, SIZE limit);
// Aligns one child in `area`; `fallback` holds where it has no alignment of its own.
RECT PlaceInArea(Element& child, const RECT& area, Alignment fallback);

}  // namespace hv
