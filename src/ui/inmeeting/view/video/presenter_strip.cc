/*
 * Shows one page of streams as a row of tiles on top or a column on the right, in frames that the
 * skin already has. The pager decides which streams are on the page and MeasureStrip how large the
 * parts are. Each slot keeps its tile and its render key while streams come and go in it.
 * SetStreams goes through all steps from the count to the buttons, whereas TurnPage only refills
 * the tiles and sets the buttons. The delegate is held as a plain pointer and must outlive the
 * strip.
 */
#include "ui/inmeeting/view/video/presenter_strip.h"

#include <utility>

#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/video_render_helper.h"

namespace {

using framework::Variant;

// Both positions have the same parts under different names; a table for each lets the constructor
// follow one path.
struct ElementNames {
  const wchar_t* frame;
  const wchar_t* previous_button;
  const wchar_t* next_button;
  const wchar_t* first_mask;
  const wchar_t* last_mask;
};

constexpr ElementNames kTopNames = {L"videoSmallView", L"videoPageUpButton", L"videoPageDownButton",
                                    L"LeftMaskArea", L"RightMaskArea"};
constexpr ElementNames kRightNames = {L"videoSmallViewRight", L"rightVideoPageUpButton",
                                      L"rightVideoPageDownButton", L"TopMaskArea",
                                      L"BottomMaskArea"};

constexpr hv::Insets kTopTileMargin = {0, 8, 8, 8};
constexpr hv::Insets kRightTileMargin = {8, 4, 8, 4};

// How far the page buttons on the right keep from the layout's ends.
constexpr int kAtTheEdge = 15;
constexpr int kBelowTopBar = 33;
constexpr int kAboveToolbar = 55;

// Three tracks get a third each. The fraction is worked out even when the vector will be empty, so
// a count of zero needs the test to avoid a division by zero.
std::vector<hv::GridTrack> EqualTracks(int count) {
  return std::vector(count, hv::GridTrack::Fraction(count > 0 ? 1.0 / count : 0));
}

}  // namespace

PresenterStrip::PresenterStrip(Layout layout, Position position)
    : layout_(std::move(layout)), position_(position) {
  if (position != Position::kTop && !on_right()) return;
  const ElementNames& names = on_right() ? kRightNames : kTopNames;
  frame_ = FindChildFrame(layout_.frame, names.frame);
  // The panel's name is the same at both positions, so it is searched under the strip's own frame
  // and not under the layout.
  panel_ = FindChild<IHVGrid>(frame_, L"smallViewPanel");
  previous_button_ = FindChildFrame(frame_, names.previous_button);
  next_button_ = FindChildFrame(frame_, names.next_button);
  masks_[0] = FindChildFrame(frame_, names.first_mask);
  masks_[1] = FindChildFrame(frame_, names.last_mask);
  // This one is searched under the layout, because it has to show while the strip's frame is
  // hidden.
  if (on_right()) expand_button_ = FindChildFrame(layout_.frame, L"videoPageExpandButtonRight");
}

// The frame belongs to the skin and stays after the strip, so without this the old position would
// remain on screen after a move to the other.
PresenterStrip::~PresenterStrip() { SetHidden(true); }

// The order matters: the grid and the sizes read the pager's count, and the tiles have to exist
// before they get their streams.
void PresenterStrip::SetStreams(std::span<const Variant> streams) {
  streams_.assign(streams.begin(), streams.end());
  pager_.SetCount(static_cast<int>(streams_.size()));
  UpdateSmallViewGrid();
  UpdateSmallViewSize();
  UpdateSmallVideoViews();
  SetPageButtonsState();
}

bool PresenterStrip::TurnPage(int pages) {
  if (!pager_.Turn(pages)) return false;
  // The number of tiles is the same on every page, so neither the grid nor the sizes need an
  // update.
  UpdateSmallVideoViews();
  SetPageButtonsState();
  return true;
}

// The span points into streams_ and is valid only until the next SetStreams.
std::span<const Variant> PresenterStrip::streams_on_page() const {
  return std::span(streams_).subspan(pager_.first_index(), pager_.shown_count());
}

void PresenterStrip::SetToolbarsHidden(bool hidden) {
  if (!on_right()) return;
  previous_button_->SetHidden(hidden || !pager_.has_pages());
  next_button_->SetHidden(hidden || !pager_.has_pages());
}

void PresenterStrip::UpdateRightPageButtonMargins(bool compact) {
  if (!on_right()) return;
  const bool has_toolbar = layout_.window_type == contract::WindowType::kMain;
  // Compact gives 15 at both ends. Otherwise the main window gets 33 above and 55 below, and
  // another window 33 and 15, as it has no toolbar to clear.
  previous_button_->SetMargin({.top = compact ? kAtTheEdge : kBelowTopBar});
  next_button_->SetMargin({.bottom = compact || !has_toolbar ? kAtTheEdge : kAboveToolbar});
}

void PresenterStrip::UpdateSmallViewSize() {
  const StripSizes sizes = MeasureStrip(position_, layout_.frame->GetSize(), pager_.shown_count());
  frame_->SetSize(sizes.strip);
  panel_->SetSize(sizes.panel);
  for (const hv::Ref<IHVFrame>& mask : masks_) mask->SetSize(sizes.mask);
  // The tab that brings a folded strip back keeps the strip's width free beside it.
  if (on_right()) expand_button_->SetMargin({.left = sizes.strip.cx});
}

bool PresenterStrip::Contains(IHVFrame* element) const {
  return panel_ && (hv::helper::IsSameFrame(element, panel_) ||
                    hv::helper::IsDescendantFrame(element, panel_));
}

// The tiles that go are let go last: a tile that goes may bring the next list of streams.
void PresenterStrip::UpdateSmallViewGrid() {
  if (!panel_) return;
  const int count = pager_.shown_count();
  std::vector<ViewHolder<VideoItemView>> gone;
  // Tiles leave from the end only, so those that stay keep their slot, their cell and their render
  // key.
  while (std::ssize(small_views_) > count) {
    gone.push_back(std::move(small_views_.back()));
    small_views_.pop_back();
  }
  // Three tiles make three rows and one column on the right, but one row and three columns on top.
  panel_->SetRows(EqualTracks(on_right() ? count : 1));
  panel_->SetColumns(EqualTracks(on_right() ? 1 : count));
  while (std::ssize(small_views_) < count) CreateSmallView(static_cast<int>(small_views_.size()));
}

void PresenterStrip::CreateSmallView(int slot) {
  const VideoItemView::Setup setup = {.type = VideoItemView::Type::kSmall,
                                      .key = KeyOf(slot),
                                      .window_type = layout_.window_type,
                                      .container = panel_,
                                      .row = on_right() ? slot : 0,
                                      .column = on_right() ? 0 : slot,
                                      .margin = on_right() ? kRightTileMargin : kTopTileMargin};
  small_views_.emplace_back(
      VideoItemView::Make(setup, layout_.frame, layout_.render, layout_.delegate));
}

void PresenterStrip::UpdateSmallVideoViews() {
  using namespace contract::video_item;
  for (int slot = 0; slot < std::ssize(small_views_); ++slot) {
    // Relies on there being one tile for each stream on the page, which UpdateSmallViewGrid has
    // seen to.
    const Variant& stream = streams_on_page()[slot];
    Variant ids = VideoItemView::Ids(stream.GetStr(kUserId), stream.GetStr(kStreamId));
    // The key belongs to the slot and not to the stream, so after a turn the same key carries
    // another user's video.
    small_views_[slot]->UpdateVideoId(ids.Set(kRenderKey, KeyOf(slot)));
  }
}

void PresenterStrip::SetPageButtonsState() {
  previous_button_->SetHidden(!pager_.has_pages());
  next_button_->SetHidden(!pager_.has_pages());
  previous_button_->SetEnabled(pager_.has_previous());
  next_button_->SetEnabled(pager_.has_next());
}

RenderKey PresenterStrip::KeyOf(int slot) const {
  // Strips in the main window and in another one count their slots from different bases and so do
  // not take each other's keys.
  const bool in_main_window = layout_.window_type == contract::WindowType::kMain;
  return VideoRenderHelper::GetRenderKey(
      in_main_window ? render_key::kStrip : render_key::kSecondaryStrip, slot);
}
