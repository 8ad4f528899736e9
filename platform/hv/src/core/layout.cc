#include "core/layout.h"

#include <cctype>

#include "core/element.h"

namespace hv {
namespace {

Align Or(Align own, Align fallback) { return own == Align::kUnset ? fallback : own; }

Align Combine(bool start, bool end, bool center) {
  if (start && end) return Align::kStretch;
  if (start || end) return start ? Align::kStart : Align::kEnd;
  return center ? Align::kCenter : Align::kUnset;
}

bool Stretches(const Extent& extent, Align align) {
  return !extent.size && (extent.fill || align == Align::kStretch);
}

int AlignedOffset(Align align, int spare) {
  return align == Align::kCenter ? spare / 2 : align == Align::kEnd ? spare : 0;
}

class Anchors final : public Layout {
 public:
  SIZE Measure(const LayoutInput& input, SIZE limit) const override {
    SIZE size = {};
    for (Element* child : input.children) {
      const SIZE own = MeasureWithMargins(*child, limit);
      size = {std::max(size.cx, own.cx), std::max(size.cy, own.cy)};
    }
    return size;
  }

  std::vector<RECT> Arrange(const LayoutInput& input, const RECT& area) const override {
    std::vector<RECT> places;
    places.reserve(input.children.size());
    for (Element* child : input.children) {
      places.push_back(PlaceInArea(*child, area, input.content_alignment));
    }
    return places;
  }
};

// One child's claim on the length of a stack, margins included.
struct Slot {
  int length = 0;
  int min = 0;
  int max = kUnbounded;
  int weight = 0;  // Only for a child that fills.
  bool shrinks = false;
  bool gives_way_first = false;
};

int TotalLength(const std::vector<Slot>& slots) {
  int total = 0;
  for (const Slot& slot : slots) total = std::min(total + slot.length, kUnbounded);
  return total;
}

// The filling slots share what the others leave of `room`, whatever their content needs.
void ShareSpareRoom(std::vector<Slot>& slots, int room) {
  int weights = 0;
  for (const Slot& slot : slots) {
    weights += slot.weight;
    if (slot.weight == 0) room -= slot.length;
  }
  for (Slot& slot : slots) {
    if (slot.weight == 0) continue;
    slot.length = std::max(slot.min, std::min(MulDiv(room, slot.weight, weights), slot.max));
    room -= slot.length;
    weights -= slot.weight;
  }
}

// What of a row a slot that gives way first keeps, as a part of the row: a quarter.
constexpr int kFirstToGiveWayKeeps = 4;

// Cuts those that give way first, down to a quarter of the row, then the longest shrinking slots
// down to a common length, so that a short label next to a long one stays whole.
void ShrinkToFit(std::vector<Slot>& slots, int room) {
  for (Slot& slot : slots) {
    const int excess = TotalLength(slots) - room;
    if (excess <= 0) return;
    if (slot.shrinks && slot.gives_way_first) {
      const int least = std::min(slot.length, std::max(slot.min, room / kFirstToGiveWayKeeps));
      slot.length = std::max(least, slot.length - excess);
    }
  }
  if (TotalLength(slots) <= room) return;
  const auto cut_to = [&slots](int cap) {
    std::vector<Slot> cut = slots;
    for (Slot& slot : cut) {
      if (slot.shrinks) slot.length = std::min(slot.length, std::max(cap, slot.min));
    }
    return cut;
  };

  int fits = 0;
  for (int too_long = room + 1; too_long - fits > 1;) {
    const int cap = (fits + too_long) / 2;
    (TotalLength(cut_to(cap)) <= room ? fits : too_long) = cap;
  }
  slots = cut_to(fits);
}

class Stack final : public Layout {
 public:
  explicit Stack(bool horizontal) : horizontal_(horizontal) {}

  SIZE Measure(const LayoutInput& input, SIZE limit) const override {
    std::vector<Slot> slots = MakeSlots(input, limit);
    const int room = Along(limit) - Gaps(input);
    if (horizontal_ && TotalLength(slots) > room) Fit(input, slots, room, limit);

    LONG across = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
      const SIZE size = MeasureWithMargins(*input.children[i], LimitFor(slots[i].length, limit));
      across = std::max(across, horizontal_ ? size.cy : size.cx);
    }
    const int along = TotalLength(slots) + Gaps(input);
    return horizontal_ ? SIZE{along, across} : SIZE{across, along};
  }

  std::vector<RECT> Arrange(const LayoutInput& input, const RECT& area) const override {
    std::vector<Slot> slots = MakeSlots(input, SizeOf(area));
    const int room = Along(SizeOf(area)) - Gaps(input);
    Fit(input, slots, room, SizeOf(area));

    const Alignment content = input.content_alignment;
    const Alignment fallback = horizontal_
                                   ? Alignment{Align::kStretch, Or(content.y, Align::kCenter)}
                                   : Alignment{Or(content.x, Align::kStretch), Align::kStretch};
    int offset =
        AlignedOffset(horizontal_ ? content.x : content.y, std::max(room - TotalLength(slots), 0));

    std::vector<RECT> places;
    places.reserve(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      const int length = slots[i].length;
      const RECT cell = horizontal_
                            ? MakeRect({area.left + offset, area.top}, {length, Height(area)})
                            : MakeRect({area.left, area.top + offset}, {Width(area), length});
      places.push_back(PlaceInArea(*input.children[i], cell, fallback));
      offset += length + input.gap;
    }
    return places;
  }

 private:
  int Along(SIZE size) const { return horizontal_ ? size.cx : size.cy; }

  // Only a width limits what a child measures; heights follow from it.
  SIZE LimitFor(int length, SIZE area) const {
    return {horizontal_ ? length : area.cx, kUnbounded};
  }

  static int Gaps(const LayoutInput& input) {
    return input.children.empty() ? 0 : input.gap * static_cast<int>(input.children.size() - 1);
  }

  std::vector<Slot> MakeSlots(const LayoutInput& input, SIZE area) const {
    std::vector<Slot> slots;
    slots.reserve(input.children.size());
    for (Element* child : input.children) {
      const LayoutParams& params = child->layout_params();
      const Extent& extent = horizontal_ ? params.x : params.y;
      const int margins = horizontal_ ? params.margin.Width() : params.margin.Height();
      const bool fills = Stretches(extent, horizontal_ ? params.alignment.x : params.alignment.y);
      slots.push_back({.length = Along(MeasureWithMargins(*child, LimitFor(area.cx, area))),
                       .min = extent.min + margins,
                       .max = extent.max + margins,
                       .weight = fills ? params.weight : 0,
                       .shrinks = horizontal_ && !fills && !extent.size && child->CanShrink(),
                       .gives_way_first = child->GivesWayFirst()});
    }
    return slots;
  }

  // A child that was cut may draw less than its share: the next one follows what it draws.
  void Fit(const LayoutInput& input, std::vector<Slot>& slots, int room, SIZE area) const {
    const std::vector<Slot> natural = slots;
    ShareSpareRoom(slots, room);
    ShrinkToFit(slots, room);
    for (size_t i = 0; i < slots.size(); ++i) {
      Slot& slot = slots[i];
      if (!slot.shrinks || slot.length >= natural[i].length) continue;
      const int drawn = Along(MeasureWithMargins(*input.children[i], LimitFor(slot.length, area)));
      slot.length = std::max(slot.min, std::min(slot.length, drawn));
    }
  }

  const bool horizontal_;
};

// A child that fills takes the spare room of its line, so that a row of buttons with a spacer
// between its two groups keeps them apart on one line and wraps the second group when it is narrow.
class Flow final : public Layout {
 public:
  SIZE Measure(const LayoutInput& input, SIZE limit) const override {
    SIZE size = {};
    for (const RECT& cell : Cells(input, limit.cx, Align::kStart, /*share_spare_room=*/false)) {
      size = {std::max(size.cx, cell.right), std::max(size.cy, cell.bottom)};
    }
    return size;
  }

  std::vector<RECT> Arrange(const LayoutInput& input, const RECT& area) const override {
    std::vector<RECT> places =
        Cells(input, Width(area), input.content_alignment.x, /*share_spare_room=*/true);
    for (size_t i = 0; i < places.size(); ++i) {
      places[i] = PlaceInArea(*input.children[i], Offset(places[i], OriginOf(area)),
                              {Align::kStart, Or(input.content_alignment.y, Align::kCenter)});
    }
    return places;
  }

 private:
  static int FillWeight(const Element& child) {
    const LayoutParams& params = child.layout_params();
    return Stretches(params.x, params.alignment.x) ? params.weight : 0;
  }

  // Each cell is as wide as its child and as high as its line.
  static std::vector<RECT> Cells(const LayoutInput& input, int width, Align line_alignment,
                                 bool share_spare_room) {
    std::vector<RECT> cells;
    size_t line_start = 0;
    POINT pen = {};
    LONG line_bottom = 0;

    const auto end_line = [&] {
      const std::span<RECT> line = std::span(cells).subspan(line_start);
      int spare = std::max(width - static_cast<int>(pen.x - input.gap), 0);
      int weights = 0;
      for (size_t i = line_start; i < cells.size(); ++i) weights += FillWeight(*input.children[i]);
      int shift = 0;
      if (!share_spare_room || weights == 0) shift = AlignedOffset(line_alignment, spare);
      for (size_t i = 0; i < line.size(); ++i) {
        RECT& cell = line[i];
        const int weight = share_spare_room ? FillWeight(*input.children[line_start + i]) : 0;
        const int extra = weight == 0 ? 0 : MulDiv(spare, weight, weights);
        spare -= extra;
        weights -= weight;
        cell = {cell.left + shift, cell.top, cell.right + shift + extra, line_bottom};
        shift += extra;
      }
      line_start = cells.size();
      pen = {0, line_bottom + input.gap};
    };

    for (Element* child : input.children) {
      const SIZE size = MeasureWithMargins(*child, {width, kUnbounded});
      if (cells.size() > line_start && pen.x + size.cx > width) end_line();
      cells.push_back(MakeRect(pen, size));
      line_bottom = std::max(line_bottom, pen.y + size.cy);
      pen.x += size.cx + input.gap;
    }
    end_line();
    return cells;
  }
};

}  // namespace

std::optional<Alignment> ParseAlignment(std::string_view text) {
  std::string rest;
  for (const unsigned char c : text) {
    if (c != ',' && c != '-' && c != ' ') rest += static_cast<char>(std::tolower(c));
  }
  const auto take = [&rest](std::string_view word) {
    bool found = false;
    for (size_t at; (at = rest.find(word)) != rest.npos; found = true) rest.erase(at, word.size());
    return found;
  };

  const bool center = take("center");
  const Alignment alignment = {Combine(take("left"), take("right"), center),
                               Combine(take("top"), take("bottom"), center)};
  return rest.empty() ? std::optional(alignment) : std::nullopt;
}

int Extent::Clamp(int length) const { return std::max(min, std::min(length, max)); }

const Layout& AnchorLayout() {
  static const Anchors layout;
  return layout;
}

const Layout& ColumnLayout() {
  static const Stack layout(/*horizontal=*/false);
  return layout;
}

const Layout& RowLayout() {
  static const Stack layout(/*horizontal=*/true);
  return layout;
}

const Layout& FlowLayout() {
  static const Flow layout;
  return layout;
}

SIZE MeasureWithMargins(Element& child, SIZE limit) {
  const Insets& margin = child.layout_params().margin;
  const SIZE size = child.Measure({limit.cx - margin.Width(), limit.cy - margin.Height()});
  return {size.cx + margin.Width(), size.cy + margin.Height()};
}

RECT PlaceInArea(Element& child, const RECT& area, Alignment fallback) {
  const LayoutParams& params = child.layout_params();
  const Extent& x = params.x;
  const Extent& y = params.y;
  const Align align_x = x.position ? Align::kStart : Or(params.alignment.x, fallback.x);
  const Align align_y = y.position ? Align::kStart : Or(params.alignment.y, fallback.y);

  RECT room = Deflate(area, params.margin);
  room.left = x.position.value_or(room.left);
  room.top = y.position.value_or(room.top);

  // A pinned element is as wide as it likes; one that is placed has to make do with the room.
  const int limit = x.position ? kUnbounded : Width(room);
  int width = Stretches(x, align_x) ? x.Clamp(Width(room)) : child.Measure({limit, kUnbounded}).cx;
  if (width > limit && !x.size && child.CanShrink()) width = x.Clamp(limit);
  const int height =
      Stretches(y, align_y) ? y.Clamp(Height(room)) : child.Measure({width, kUnbounded}).cy;

  return MakeRect({room.left + AlignedOffset(align_x, Width(room) - width),
                   room.top + AlignedOffset(align_y, Height(room) - height)},
                  {width, height});
}

}  // namespace hv
