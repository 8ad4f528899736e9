// The containers that draw nothing of their own: frame, column, row, flow and grid.
#include "hv/panels.h"

#include <cmath>
#include <numeric>

#include "core/registry.h"
#include "skin/skin_file.h"

namespace hv {
namespace {

// Serves as the "frame" kind itself and as the base of the stacks and the grid.
class Panel : public Element {
 protected:
  // The pointer enters and leaves large containers all the time.
  void OnStatesChanged() override {
    // Without this test, a pointer crossing a large container would repaint all of it for a frame
    // that looks the same.
    if (HasStatefulFrame()) Invalidate();
  }
};

// The parameter is a function, so column, row and flow share this class and differ only in the
// layout they start with.
template <const Layout& (*kInitialLayout)()>
class StackPanel final : public Kind<IHVStackPanel, Panel> {
 public:
  StackPanel() { SetLayout(kInitialLayout()); }

  // Replaces whatever layout is set, so a flow stops wrapping once this is called.
  void SetHorizontal(bool horizontal) override {
    SetLayout(horizontal ? RowLayout() : ColumnLayout());
  }

  // Layouts work in device pixels, so the caller's spacing is converted here.
  void SetItemSpacing(int spacing) override { SetGap(dpi::FromCaller(spacing)); }

  // The index counts down and reaches 0 at the page to show: for 1 and three children the tests
  // see 1, 0 and -1, and the second stays visible. An index past the last child hides them all.
  void SelectPage(int index) override {
    for (const auto& page : GetChildren()) page->SetHidden(index-- != 0);
  }
};

// Unlike the shared stack layouts, this one carries its tracks, so each grid owns an instance.
// Children of the same cell overlap.
class GridLayout final : public Layout {
 public:
  // Fraction tracks also ask for the length of their content here; they share out room only in
  // Arrange(). Columns of 40 and 60 with a gap of 8 need 108.
  SIZE Measure(const LayoutInput& input, SIZE limit) const override {
    const std::vector<int> widths = ContentLengths(input, /*of_rows=*/false);
    const std::vector<int> heights = ContentLengths(input, /*of_rows=*/true);
    return {std::reduce(widths.begin(), widths.end()) + Gaps(input, columns),
            std::reduce(heights.begin(), heights.end()) + Gaps(input, rows)};
  }

  std::vector<RECT> Arrange(const LayoutInput& input, const RECT& area) const override {
    const std::vector<int> x = Edges(input, /*of_rows=*/false, area.left, Width(area));
    const std::vector<int> y = Edges(input, /*of_rows=*/true, area.top, Height(area));
    const Alignment content = input.content_alignment;
    const Alignment fallback = {content.x == Align::kUnset ? Align::kStretch : content.x,
                                content.y == Align::kUnset ? Align::kStretch : content.y};

    std::vector<RECT> places;
    for (Element* child : input.children) {
      // A negative index becomes a huge one when unsigned, so the range check below catches it
      // too.
      const size_t row = child->layout_params().row;
      const size_t column = child->layout_params().column;
      if (row >= rows.size() || column >= columns.size()) {
        // The empty rectangle keeps the result in step with the children, one for each.
        places.emplace_back();
        continue;
      }
      // Each edge after the first includes the gap behind its track: edges 0 and 108 with a gap of
      // 8 give a cell from 0 to 100.
      const RECT cell = {x[column], y[row], x[column + 1] - input.gap, y[row + 1] - input.gap};
      places.push_back(PlaceInArea(*child, cell, fallback));
    }
    return places;
  }

  std::vector<GridTrack> rows = {GridTrack::Fraction(1)};
  std::vector<GridTrack> columns = {GridTrack::Fraction(1)};

 private:
  static int Gaps(const LayoutInput& input, const std::vector<GridTrack>& tracks) {
    // Without the test for no tracks, the unsigned size() - 1 would wrap around.
    return tracks.empty() ? 0 : input.gap * static_cast<int>(tracks.size() - 1);
  }

  // The largest child decides the length of a track; a track without children stays 0.
  std::vector<int> ContentLengths(const LayoutInput& input, bool of_rows) const {
    std::vector<int> lengths((of_rows ? rows : columns).size());
    for (Element* child : input.children) {
      const size_t track = of_rows ? child->layout_params().row : child->layout_params().column;
      if (track >= lengths.size()) continue;
      const SIZE size = MeasureWithMargins(*child, {kUnbounded, kUnbounded});
      lengths[track] = std::max<int>(lengths[track], of_rows ? size.cy : size.cx);
    }
    return lengths;
  }

  // Where each track starts, and where one more would.
  std::vector<int> Edges(const LayoutInput& input, bool of_rows, int start, int room) const {
    // Gaps and content tracks are served first, and fractions multiply what is left. With a room
    // of 308, a gap of 8, a content track of 100 and two fractions of 0.5, 192 is left and the
    // edges are 0, 108, 212 and 316.
    const std::vector<GridTrack>& tracks = of_rows ? rows : columns;
    const std::vector<int> content = ContentLengths(input, of_rows);
    room -= Gaps(input, tracks);
    for (size_t i = 0; i < tracks.size(); ++i) {
      if (tracks[i].IsByContent()) room -= content[i];
    }

    std::vector<int> edges = {start};
    // Summed unrounded, so that rounding errors do not add up along the tracks.
    double edge = start;
    for (size_t i = 0; i < tracks.size(); ++i) {
      // When the content alone exceeds the room, fraction tracks shrink to nothing instead of
      // running backwards.
      edge += tracks[i].IsByContent() ? content[i] : tracks[i].fraction * std::max(room, 0);
      edge += input.gap;
      edges.push_back(static_cast<int>(std::lround(edge)));
    }
    return edges;
  }
};

class Grid final : public Kind<IHVGrid, Panel> {
 public:
  // The layout refers to a member, so a later change of tracks needs only InvalidateLayout().
  Grid() { SetLayout(grid_); }

  void SetRows(std::vector<GridTrack> rows) override {
    grid_.rows = std::move(rows);
    InvalidateLayout();
  }

  void SetColumns(std::vector<GridTrack> columns) override {
    grid_.columns = std::move(columns);
    InvalidateLayout();
  }

  int GetRowCount() override { return static_cast<int>(grid_.rows.size()); }
  int GetColumnCount() override { return static_cast<int>(grid_.columns.size()); }

  bool ApplyAttribute(const Attribute& attribute) override {
    if (!attribute.Is("rows") && !attribute.Is("columns")) return Panel::ApplyAttribute(attribute);
    (attribute.Is("rows") ? grid_.rows : grid_.columns) =
        attribute.Require(ParseTracks(attribute.value()));
    return true;
  }

 private:
  // One word that is neither "auto" nor a number rejects the whole list.
  static std::optional<std::vector<GridTrack>> ParseTracks(std::string_view text) {
    std::vector<GridTrack> tracks;
    for (std::string_view word : SplitWords(text)) {
      // A throwaway attribute, made to borrow its number parsing; valid() is asked after
      // AsNumber() has run.
      const Attribute track("track", std::string(word));
      tracks.push_back(word == "auto" ? GridTrack::ByContent()
                                      : GridTrack::Fraction(track.AsNumber()));
      if (!track.valid()) return std::nullopt;
    }
    return tracks;
  }

  GridLayout grid_;
};

const KindRegistration kFrame = RegisterKind<Panel, IHVControl>("frame");
// Must stay ahead of row and flow: the three share an interface id, and creation by id takes the
// first one registered.
const KindRegistration kColumn = RegisterKind<StackPanel<ColumnLayout>, IHVStackPanel>("column");
const KindRegistration kRow = RegisterKind<StackPanel<RowLayout>, IHVStackPanel>("row");
const KindRegistration kFlow = RegisterKind<StackPanel<FlowLayout>, IHVStackPanel>("flow");
const KindRegistration kGrid = RegisterKind<Grid, IHVGrid>("grid");

}  // namespace
}  // namespace hv
