/*
 * Adds a grid of figures and a chart button to the statistics card. A constant layout for each
 * kind of card says which key of the model's data belongs in which cell; StatusGrid makes the
 * elements from it once, and each Update looks the keys up again and rewrites the texts. The
 * layout and the made cells share the same row and column numbers, with null where a cell is a
 * spacer. A click on the chart button passes the card type from the latest data to the listener.
 */
#include "ui/setting/quality/setting_quality_item_view_chart.h"

#include <algorithm>
#include <map>

#include "basalt/data.h"
#include "hv/events.h"
#include "hv/factory.h"
#include "hv/image.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

namespace quality_card {
namespace {

using namespace contract::quality_card;

constexpr wchar_t kNameSkin[] = L"platformxtml:SettingQuality.xml|RangeCellNameStatic";
constexpr wchar_t kLaterNameSkin[] = L"platformxtml:SettingQuality.xml|RangeCellLaterNameStatic";
constexpr wchar_t kValueSkin[] = L"platformxtml:SettingQuality.xml|RangeCellValueFrame";
constexpr wchar_t kUpArrow[] = L"res:app\\setting_Wnd\\quality\\upside.png";
constexpr wchar_t kDownArrow[] = L"res:app\\setting_Wnd\\quality\\downside.png";
constexpr wchar_t kTypeKey[] = L"type";
constexpr wchar_t kRowKey[] = L"row";
constexpr wchar_t kColumnKey[] = L"column";
constexpr int kGridTopMargin = 12;
// Of the audio card's grid: the devices' names, in its first row.
constexpr size_t kMicrophoneColumn = 3;
// Both columns count from zero in the first audio row of GridLayoutOf and have to move with it.
constexpr size_t kSpeakerColumn = 5;

// Its key is empty, which marks a place that gets no element but still counts as a column, so that
// the cells after it line up.
constexpr Cell kSpacer{};
constexpr Cell Name(const char* key) { return {CellType::kName, key}; }
constexpr Cell Value(const char* key) { return {CellType::kValue, key}; }
constexpr Cell Up(const char* key) { return {CellType::kUpValue, key}; }
constexpr Cell Down(const char* key) { return {CellType::kDownValue, key}; }

// Names sit in columns 0, 2 and 4 and values in 1, 3 and 5. The second row has no names, so each
// down value stands below its up value.
GridLayout MediaLayout() {
  return {{Name(kResolutionTitle), Up(kResolutionUp), Name(kFpsTitle), Up(kFpsUp),
           Name(kBitrateTitle), Up(kBitrateUp)},
          {kSpacer, Down(kResolutionDown), kSpacer, Down(kFpsDown), kSpacer, Down(kBitrateDown)}};
}

}  // namespace

// The layouts are built on the first call and live until the program ends, so the reference may be
// kept. A kind without an entry gets an empty layout and thus a grid without cells.
const GridLayout& GridLayoutOf(Card card) {
  static const std::map<Card, GridLayout> kLayouts = {
      {Card::kInternet,
       {{Name(kBandwidthTitle), Up(kBandwidthSend), kSpacer, Name(kLossRateTitle), Up(kLossUp),
         kSpacer},
        {kSpacer, Down(kBandwidthRecv), kSpacer, kSpacer, Down(kLossDown)},
        {Name(kProxyTitle), Value(kProxy), kSpacer, Name(kEncryptionTitle), Value(kEncryptionType)},
        {Name(kPortTitle), Value(kPort), kSpacer, Name(kConnectTypeTitle), Value(kConnectType)}}},
      {Card::kAudio,
       {{Name(kBitrateTitle), Up(kBitrateUp), Name(kMicTitle), Value(kMic), Name(kSpeakerTitle),
         Value(kSpeaker)},
        {kSpacer, Down(kBitrateDown)}}},
      {Card::kVideo, MediaLayout()},
      {Card::kScreenSharing, MediaLayout()},
  };
  static const GridLayout kNone;
  const auto found = kLayouts.find(card);
  return found == kLayouts.end() ? kNone : found->second;
}

// Rows may differ in length, so the widest one counts: the internet card's rows of 6, 5, 5 and 5
// cells give 6.
int ColumnCountOf(const GridLayout& layout) {
  size_t widest = 0;
  for (const auto& row : layout) widest = std::max(widest, row.size());
  return static_cast<int>(widest);
}

std::vector<hv::GridTrack> ColumnsOf(Card card, int microphone_length, int speaker_length) {
  // At least one column, because an empty layout would otherwise divide by zero below.
  const int columns = std::max(1, ColumnCountOf(GridLayoutOf(card)));
  // Equal shares are the final answer for the cards with neither device names nor connection
  // details: six columns of a sixth each for video.
  std::vector tracks(columns, hv::GridTrack::Fraction(1.0 / columns));
  if (card != Card::kInternet && card != Card::kAudio) return tracks;
  std::ranges::fill(tracks, hv::GridTrack::ByContent());
  if (card == Card::kInternet) {
    // The first column of values takes all the width that the others leave.
    tracks[1] = hv::GridTrack::Fraction(1);
  } else {
    // The microphone's and the speaker's names.
    const int lengths = std::max(0, microphone_length) + std::max(0, speaker_length);
    // Splits the free width in proportion to the two names: widths of 120 and 40 give 0.75 and
    // 0.25. Negative widths count as 0, and when neither name has any width, each gets half.
    const double microphone_share =
        lengths > 0 ? static_cast<double>(std::max(0, microphone_length)) / lengths : 0.5;
    tracks[kMicrophoneColumn] = hv::GridTrack::Fraction(microphone_share);
    tracks[kSpeakerColumn] = hv::GridTrack::Fraction(1 - microphone_share);
  }
  return tracks;
}

}  // namespace quality_card

using namespace contract::quality_card;

// Makes the grid without a parent; the card adds it to its own tree afterwards. The device names
// are not known yet, so the audio columns start from default lengths and are set again in Update.
SettingQualityItemViewChart::StatusGrid::StatusGrid(Card card_type)
    : card_type_(card_type),
      grid_(hv::Make<IHVGrid>()),
      layout_(quality_card::GridLayoutOf(card_type)) {
  grid_->Create(nullptr, nullptr);
  grid_->SetAlignment(L"TOPLEFT,RIGHT");
  grid_->SetFillWidth(true);
  grid_->SetMargin({0, quality_card::kGridTopMargin, 0, 0});
  grid_->SetRows(std::vector(layout_.size(), hv::GridTrack::ByContent()));
  grid_->SetColumns(quality_card::ColumnsOf(card_type));
  for (int row = 0; row < static_cast<int>(layout_.size()); ++row) {
    // Every cell of the layout gets an entry here, null ones included, since Update uses the same
    // indices for both.
    auto& made = cells_.emplace_back();
    for (int column = 0; column < static_cast<int>(layout_[row].size()); ++column) {
      made.push_back(MakeCell(layout_[row][column], row, column));
    }
  }
  grid_->UpdateLayout();
}

// Returns null for a spacer, and also when the skin cannot be loaded. The element's type, row and
// column are stored on it as data, and the same object tells the grid where to place it.
hv::Ref<IHVFrame> SettingQualityItemViewChart::StatusGrid::MakeCell(const quality_card::Cell& cell,
                                                                    int row, int column) {
  if (*cell.key == '\0') return nullptr;
  const bool is_name = cell.type == quality_card::CellType::kName;
  // A name in the first column has a skin of its own; names further right use the later one.
  const wchar_t* const skin = !is_name     ? quality_card::kValueSkin
                              : column > 0 ? quality_card::kLaterNameSkin
                                           : quality_card::kNameSkin;
  const hv::Ref<IHVFrame> element = CreateHVFrameByXtml(skin);
  if (!element) return nullptr;
  // Only a value's cell has an arrow.
  if (const auto arrow = FindOptionalChild<IHVImage>(element, L"valueImage")) {
    // A plain value has no direction, so its arrow is hidden; the other two kinds choose their
    // picture below.
    arrow->SetHidden(cell.type == quality_card::CellType::kValue);
    if (cell.type == quality_card::CellType::kUpValue) {
      arrow->SetImagePath(MakePlatformResPath(quality_card::kUpArrow));
    } else if (cell.type == quality_card::CellType::kDownValue) {
      arrow->SetImagePath(MakePlatformResPath(quality_card::kDownArrow));
    }
  }
  const ATL::CComPtr<IZRData> place = Util::Data::CreateZRData();
  place->SetInt(quality_card::kTypeKey, static_cast<int>(cell.type));
  place->SetInt(quality_card::kRowKey, row);
  place->SetInt(quality_card::kColumnKey, column);
  element->SetData(place);
  grid_->AddFrame(element, place);
  return element;
}

// Rewrites only the cells whose key is in the data, so a partial update leaves the other texts as
// they were.
void SettingQualityItemViewChart::StatusGrid::Update(const framework::Variant& data) {
  for (size_t row = 0; row < layout_.size(); ++row) {
    for (size_t column = 0; column < layout_[row].size(); ++column) {
      const quality_card::Cell& cell = layout_[row][column];
      if (*cell.key == '\0' || !data.Has(cell.key)) continue;
      IHVFrame* const element = cells_[row][column];
      // Spacers were skipped above, so a null here means that the cell's element could not be
      // made. The update stops at that point, and the cells after it and the audio columns keep
      // their state.
      if (!element) {
        ORVANE_LOG(Error) << "cell_frame is nullptr.";
        return;
      }
      IZRData* const place = element->GetData();
      const auto type =
          static_cast<quality_card::CellType>(place ? place->GetInt(quality_card::kTypeKey) : 0);
      if (type != quality_card::CellType::kName) {
        SetChildStaticText(element, L"valueStatic", data.GetStr(cell.key));
        continue;
      }
      // A name's element is itself the text, whereas a value keeps its text in a child. The
      // tooltip repeats the name in full.
      const auto name = ATL::QueryAs<IHVStatic>(element);
      if (!name) continue;
      name->SetText(data.GetWStr(cell.key));
      name->SetToolTip(data.GetWStr(cell.key));
    }
  }
  // Must come after the loop, because the widths are measured from the device names just set.
  if (card_type_ == Card::kAudio) {
    grid_->SetColumns(quality_card::ColumnsOf(card_type_,
                                              TextLengthAt(0, quality_card::kMicrophoneColumn),
                                              TextLengthAt(0, quality_card::kSpeakerColumn)));
  }
}

// Despite its name, this gives the width of the drawn text, not a count of characters. A place
// outside the grid, a spacer or a cell without a value text gives 0.
int SettingQualityItemViewChart::StatusGrid::TextLengthAt(size_t row, size_t column) const {
  if (row >= cells_.size() || column >= cells_[row].size() || !cells_[row][column]) return 0;
  const auto text = FindOptionalChild<IHVStatic>(cells_[row][column], L"valueStatic");
  return text ? static_cast<int>(text->GetTextSize().cx) : 0;
}

SettingQualityItemViewChart::SettingQualityItemViewChart(Card card_type)
    : SettingQualityItemView(card_type), status_grid_(card_type), events_(this) {
  IHVFrame* const root = root_frame();
  if (card_type == Card::kInternet) {
    // Only the internet card uses these two elements, which Update fills with the round trip time.
    for (const wchar_t* name : {L"infoTitleStatic", L"infoStatic"}) {
      FindChildFrame(root, name)->SetHidden(false);
    }
  }
  chart_button_ = FindChildButton(root, L"openChartButton");
  if (chart_button_) {
    // The button is shown only here, where its click gets a handler.
    chart_button_->SetHidden(false);
    events_.Add(chart_button_, hv::event::kClick, hv::event::kClick,
                [this](int, IHVFrame*, IZRData*) { OnChartClick(); });
  }
  if (root) root->AddFrame(status_grid_.element(), nullptr);
}

// The click handler holds a pointer to this card, so it is removed before the members go.
SettingQualityItemViewChart::~SettingQualityItemViewChart() { events_.Clear(); }

void SettingQualityItemViewChart::Update(const framework::Variant& data) {
  // Kept apart from card_type(): this is the number that the model supplied, and it is what the
  // listener receives on a click.
  chart_card_type_ = data.GetInt32(kCardType);
  SettingQualityItemView::Update(data);
  if (card_type() == Card::kInternet) {
    SetChildStaticText(root_frame(), L"infoTitleStatic", data.GetStr(kRttTitle));
    SetChildStaticText(root_frame(), L"infoStatic", data.GetStr(kRttValue));
  }
  if (chart_button_) chart_button_->SetToolTip(data.GetWStr(kChartTooltips));
  status_grid_.Update(data);
}

void SettingQualityItemViewChart::OnChartClick() {
  // Without a listener, a click does nothing.
  if (listener_) listener_->OnOpenChart(chart_card_type_);
}
