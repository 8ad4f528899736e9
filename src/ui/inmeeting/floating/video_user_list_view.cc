/*
 * Lays the members out as a page of tiles and keeps tiles, pager, sizes and model in step. A new
 * list runs through OnMembersChanged(): tiles are added or removed, the pager gets the count, the
 * page is shown and reported, and the frames are resized. Buttons and wheel meet in ChangePage(),
 * which reuses the same tiles for other members. A tile belongs to a slot on the page, not to a
 * member, and the pager's first index plus the slot gives the record.
 */
#include "ui/inmeeting/floating/video_user_list_view.h"

#include <algorithm>
#include <span>
#include <vector>

#include "contract/floating.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"

namespace {

using contract::video_user_list::Action;
using contract::video_user_list::Property;
using framework::Variant;
namespace tile = contract::video_item;

// What the tile is told along with the ids.

Variant IdsOf(const Variant& record, uint32_t slot) {
  // The render key follows the slot, so turning the page changes the user and stream ids of a tile
  // but not its key.
  Variant ids = VideoItemView::Ids(record.GetStr(tile::kUserId), record.GetStr(tile::kStreamId));
  return ids.Set(tile::kRenderKey, VideoRenderHelper::GetRenderKey(render_key::kUserList, slot));
}

}  // namespace

VideoUserListView::VideoUserListView(std::shared_ptr<VideoRender> render)
    : video_render_(std::move(render)) {
  ORVANE_LOG(Trace) << "New VideoUserListView, address: " << this;
}

VideoUserListView::~VideoUserListView() {
  ORVANE_LOG(Trace) << "Destroy VideoUserListView, address: " << this;
}

// The extra value has no display of its own here; it is stored and travels with the next report of
// the page.
void VideoUserListView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMembers, &VideoUserListView::OnMembersChanged);
  Subscribe(model, Property::kExtra, &VideoUserListView::OnExtraChanged);
}

hv::Ref<IHVFrame> VideoUserListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  ORVANE_LOG(Trace) << "VideoUserListView BuildFrame, address: " << this;
  if (video_user_list_frame_) {
    ORVANE_LOG(Error) << "video_user_list_frame_ is not nullptr.";
    return nullptr;
  }
  video_user_list_frame_ = AdoptFrame(FindChildFrame(host, L"videoSmallView"));
  return video_user_list_frame_;
}

void VideoUserListView::OnActivate() {
  ORVANE_LOG(Trace) << "OnActivate, address: " << this;
  messages_.AddListener(video_user_list_frame_, &VideoUserListView::OnStripMessage);
  OnClick(FindChildFrame(parent_frame(), L"videoPageUpButton"),
          &VideoUserListView::UpPageButtonClick);
  OnClick(FindChildFrame(parent_frame(), L"videoPageDownButton"),
          &VideoUserListView::DownPageButtonClick);
}

void VideoUserListView::OnDeactivate() { ORVANE_LOG(Trace) << "OnDeactivate, address: " << this; }

void VideoUserListView::OnDispose() {
  // The tiles give their render targets back to the window's render.
  tiles_.clear();
}

void VideoUserListView::OnMembersChanged(const Variant& members) {
  // Anything but an array counts as an empty list, which removes the tiles and hides the page
  // buttons.
  members_ = members.IsArray() ? members : Variant::Array();
  const int count = static_cast<int>(members_.size());
  // The removed tiles must stay in this local until the function ends. Dropping the result would
  // destroy them at once, and a new list set off by that would arrive before the pager and the
  // sizes match this one.
  const std::vector<ViewHolder<VideoItemView>> gone = LayOutTiles(count);
  UpdatePaging(count);
  UpdateSize();
}

void VideoUserListView::OnExtraChanged(const Variant& extra) {
  // A null keeps the previous extra value.
  if (!extra.IsNull()) extra_ = std::make_shared<Variant>(extra);
}

// The tiles of the rows that went are let go by the caller once the list is whole again: a tile
// that goes may bring the next list of members.
std::vector<ViewHolder<VideoItemView>> VideoUserListView::LayOutTiles(int count) {
  // The grid is made with the first list, so UpdateSize() has to allow for its absence.
  if (!grid_) {
    grid_ = hv::Make<IHVGrid>();
    grid_->Create(video_user_list_frame_, nullptr);
    grid_->SetAlignment(L"TOPLEFT");
  }
  const int rows = std::min(count, StripPager::kPageSize);
  // Rows share the height equally, a third each for three. The inner max() avoids dividing by zero
  // for an empty list, where the vector has no elements anyway.
  grid_->SetRows(std::vector(rows, hv::GridTrack::Fraction(1.0 / std::max(rows, 1))));
  grid_->SetColumns({hv::GridTrack::Fraction(1.0)});
  while (std::ssize(tiles_) < rows) MakeTile(static_cast<uint32_t>(tiles_.size()));
  std::vector<ViewHolder<VideoItemView>> gone;
  // Slots run from 0 without gaps, and the map is ordered by slot, so taking the last entry
  // removes the lowest tile and leaves the rest in place. The next tile's slot can therefore be
  // the map's size.
  while (std::ssize(tiles_) > rows) {
    const auto last = std::prev(tiles_.end());
    gone.push_back(std::move(last->second));
    tiles_.erase(last);
  }
  grid_->UpdateLayout();
  return gone;
}

void VideoUserListView::MakeTile(uint32_t slot) {
  const VideoItemView::Setup setup = {
      .type = VideoItemView::Type::kSmall,
      .key = VideoRenderHelper::GetRenderKey(render_key::kUserList, slot),
      .container = grid_,
      .row = static_cast<int>(slot),
      .border = SmallVideoBorder::kLine};
  ViewHolder<VideoItemView>& tile = tiles_[slot];
  tile = VideoItemView::Make(setup, video_user_list_frame_, video_render_, this);
  // The slot is below the member count, because rows never exceed it. This gives the tile a record
  // from the start of the list; ShowPage() then sets the one for the current page.
  tile->UpdateVideoId(IdsOf(members_[slot], slot));
}

void VideoUserListView::UpdatePaging(int count) {
  pager_.SetCount(count);
  if (!pager_.has_pages()) {
    FindChildFrame(video_user_list_frame_, L"videoPageUpButton")->SetHidden(true);
    FindChildFrame(video_user_list_frame_, L"videoPageDownButton")->SetHidden(true);
  }
  // An empty list has no page to show, so the model gets no report for it.
  if (count > 0) ShowPage();
}

void VideoUserListView::UpPageButtonClick() {
  ORVANE_LOG(Trace);
  ChangePage(-1);
}

void VideoUserListView::DownPageButtonClick() {
  ORVANE_LOG(Trace);
  ChangePage(1);
}

void VideoUserListView::ChangePage(int step) {
  // The page is shown and reported again just when the pager says it turned.
  if (pager_.Turn(step)) ShowPage();
}

void VideoUserListView::ShowPage() {
  UpdatePageButtons();
  auto shown = Variant::Array();
  for (const auto& [slot, tile] : tiles_) {
    // Each tile takes a record, so the first index must leave a full page after it: with seven
    // members and five tiles it may be 2 at most, which shows records 2 to 6.
    const Variant& record = members_[static_cast<size_t>(pager_.first_index()) + slot];
    tile->UpdateVideoId(IdsOf(record, slot));
    shown.Append(record);
  }
  if (shown.empty()) return;
  // The extra value goes last, after the records: three tiles give an array of four elements once
  // it is set.
  if (extra_) shown.Append(*extra_);
  SendAction(Action::kShown, shown);
}

void VideoUserListView::UpdatePageButtons() {
  if (!pager_.has_pages()) return;
  const hv::Ref<IHVFrame> up = FindChildFrame(video_user_list_frame_, L"videoPageUpButton");
  const hv::Ref<IHVFrame> down = FindChildFrame(video_user_list_frame_, L"videoPageDownButton");
  up->SetHidden(false);
  down->SetHidden(false);
  // At either end of the list the button stays visible and is merely disabled; hiding both is left
  // to UpdatePaging().
  up->SetEnabled(pager_.has_previous());
  down->SetEnabled(pager_.has_next());
}

void VideoUserListView::UpdateSize() {
  if (!grid_) return;
  const floating::UserListSizes sizes =
      floating::MeasureUserList(parent_frame()->GetWidth(), static_cast<int>(tiles_.size()));
  video_user_list_frame_->SetSize(sizes.strip);
  // While the strip is hidden, a change of members must not resize the window's body, so just the
  // strip and the grid follow the new count.
  if (!video_user_list_frame_->IsHidden()) parent_frame()->SetSize(sizes.host);
  grid_->SetSize(sizes.grid);
  grid_->UpdateLayout();
}

void VideoUserListView::OnStripMessage(hv::Message& message) {
  if (message.id != hv::MessageId::kWheel || message.wheel_delta == 0) return;
  // One wheel message turns one page, whatever the size of its delta: 120 and 240 both go back by
  // one.
  ChangePage(message.wheel_delta > 0 ? -1 : 1);
}

// The type is not looked at; the model gets the ids that the tile passed.
void VideoUserListView::OnVideoItemEvent(contract::video_item::Type /*type*/,
                                         const std::string& user_id, const std::string& stream_id) {
  SendAction(Action::kDoubleClicked, VideoItemView::Ids(user_id, stream_id));
}
