#pragma once

#include <string>
#include <vector>

#include "hv/button.h"
#include "hv/panels.h"
#include "ui/setting/quality/setting_quality_item_view.h"
#include "uikit/element/event_listener_helper.h"

namespace quality_card {

// What a cell of a card's grid shows: a label, a plain value, or a value sent or received.
enum class CellType { kName = 0, kValue = 1, kUpValue = 2, kDownValue = 3 };

// A cell of the grid: the key of the card's data that it shows. An empty key is a spacer.
struct Cell {
  CellType type = CellType::kName;
  const char* key = "";
};
using GridLayout = std::vector<std::vector<Cell>>;

// The rows of the card's grid, top to bottom; empty for a card without one.
const GridLayout& GridLayoutOf(contract::quality_card::Card card);
// The number of columns that the grid needs.
int ColumnCountOf(const GridLayout& layout);
// The widths of those columns: equal ones for the figures of video and sharing. Elsewhere the
// labels and the short values take what they need and leave the rest to the long ones: on the
// internet card to the first values, as long as a proxy's address, and on the audio card to the
// names of the devices, which share it in proportion to their lengths where those are known, so
// that both are whole whenever it holds them.
std::vector<hv::GridTrack> ColumnsOf(contract::quality_card::Card card, int microphone_length = 0,
                                     int speaker_length = 0);

}  // namespace quality_card

// A card of labelled figures in a grid, with arrows for what is sent and received, and a button
// that asks for the history chart of its kind.
class SettingQualityItemViewChart : public SettingQualityItemView {
 public:
  explicit SettingQualityItemViewChart(Card card_type);
  ~SettingQualityItemViewChart() override;

  void Update(const framework::Variant& data) override;
  // Not owned; it outlives the card.
  void SetListener(SettingQualityItemViewListener* listener) { listener_ = listener; }

 private:
  // The grid of figures, made once; updates only change its texts.
  class StatusGrid {
   public:
    explicit StatusGrid(Card card_type);

    void Update(const framework::Variant& data);
    const hv::Ref<IHVGrid>& element() const { return grid_; }

   private:
    hv::Ref<IHVFrame> MakeCell(const quality_card::Cell& cell, int row, int column);
    // The length of the text that a value's cell shows; 0 for none.
    int TextLengthAt(size_t row, size_t column) const;

    const Card card_type_;
    hv::Ref<IHVGrid> grid_;
    const quality_card::GridLayout& layout_;
    std::vector<std::vector<hv::Ref<IHVFrame>>> cells_;
  };

  void OnChartClick();

  int chart_card_type_ = 0;
  StatusGrid status_grid_;
  SettingQualityItemViewListener* listener_ = nullptr;
  hv::Ref<IHVButton> chart_button_;
  uikit::EventListeners events_;
};
