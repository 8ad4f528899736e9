/*
 * Lays out video tiles by exchange with the model: the view reports its panel's size in device
 * pixels, and the model's seat list says which tiles exist and where they stand. Each new list is
 * applied in order: tiles without a seat are taken out, missing ones are made, places are set,
 * then users and streams are bound and the corners adjusted. Paging buttons and the wheel only
 * send actions. A background picture and the brand mark live beside the tiles, from BuildFrame to
 * OnDeactivate.
 */
#include "ui/inmeeting/view/video/grid_layout_view.h"

#include <algorithm>
#include <utility>

#include "contract/brand_icon.h"
#include "contract/video_grid.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"

namespace {

using namespace contract::video_grid;
using framework::Variant;

constexpr wchar_t kPreviousButton[] = L"gridVideoPagePrevButton";
constexpr wchar_t kNextButton[] = L"gridVideoPageNextButton";

int IdOf(const Variant& seat) { return seat.GetInt32(SeatKey::kSeatId); }

RECT RectOf(const Variant& seat) {
  return hv::MakeRect({seat.GetInt32(SeatKey::kLeft), seat.GetInt32(SeatKey::kTop)},
                      {seat.GetInt32(SeatKey::kWidth), seat.GetInt32(SeatKey::kHeight)});
}

std::string ToString(const RECT& rect) {
  return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ' ' +
         std::to_string(hv::Width(rect)) + 'x' + std::to_string(hv::Height(rect));
}

// One part of the log line that sums up a change of seats.
struct SeatList {
  // The label goes in front of the first id only, so 4 and 7 give "new seat: 4, 7, " and a list
  // without ids leaves no trace in the log.
  void Add(int id) { text += (text.empty() ? label : "") + std::to_string(id) + ", "; }

  const char* label;
  std::string text;
};

}  // namespace

void GridLayoutView::SubscribeProperties(Model* model) {
  // `follow` may capture by reference because it runs only inside this call; the handlers outlive
  // it and so copy `button`, which points to a constant.
  const auto follow = [&](const wchar_t* button, Property shown, Property enabled) {
    Subscribe(model, shown,
              [this, button](const Variant& on) { Find(button)->SetHidden(!on.AsBool()); });
    Subscribe(model, enabled,
              [this, button](const Variant& on) { Find(button)->SetEnabled(on.AsBool()); });
  };
  follow(kPreviousButton, Property::kPreviousShown, Property::kPreviousEnabled);
  follow(kNextButton, Property::kNextShown, Property::kNextEnabled);
  Subscribe(model, Property::kSeats, &GridLayoutView::OnUserListChanged);
  Subscribe(model, Property::kBackground, &GridLayoutView::OnBackgroundChanged);
}

hv::Ref<IHVFrame> GridLayoutView::BuildFrame(IHVFrame* host, const Variant&) {
  if (grid_video_view_frame_) {
    ORVANE_LOG(Error) << LogPrefix() << "grid_video_view_frame_ is not nullptr.";
    return root_frame();
  }
  LoadSkin(L"platformxtml:InmeetingWnd.xml|VideoGridView", host);
  grid_video_view_frame_ = Find(L"gridVideoView");
  // Corners depend on whether a picture is shown, so they are redone whenever that may have
  // changed.
  background_.emplace(Find<IHVImage>(L"gridVideoBackground"), [this] { UpdateTileCorners(); });
  brand_icon_ = MakeCompanion<BrandIconView>(contract::brand_icon::kModelId);
  return root_frame();
}

void GridLayoutView::OnActivate() {
  ORVANE_LOG(Trace) << LogPrefix();
  OnClick(kPreviousButton, [this] { SendAction(Action::kPreviousPage); });
  OnClick(kNextButton, [this] { SendAction(Action::kNextPage); });
  for (const wchar_t* button : {kPreviousButton, kNextButton}) {
    messages_.AddListener(Find(button), [this](hv::Message& message) {
      ReportPointer(Action::kPointerOnPageButton, message);
    });
  }
  messages_.AddListener(root_frame(), &GridLayoutView::OnFrameMessage);
  // Reports the present size at once, without waiting for a size message.
  UpdateVideoGridPanelRect();
}

void GridLayoutView::OnDeactivate() {
  ORVANE_LOG(Trace) << LogPrefix();
  background_.reset();
  brand_icon_.Reset();
  // Empties the map before the tiles are destroyed, so a call that comes back during their end
  // finds no half-removed entry.
  std::exchange(tiles_, {});
}

void GridLayoutView::OnVideoItemEvent(VideoItemView::Type type, const std::string& user_id,
                                      const std::string& stream_id) {
  if (type != VideoItemView::Type::kGrid) return;
  // Keeps this view alive until the action has been sent.
  const auto alive = weak_from_this().lock();
  SendAction(Action::kTileDoubleClicked, VideoItemView::Ids(user_id, stream_id));
}

void GridLayoutView::OnFrameMessage(hv::Message& message) {
  using hv::helper::IsSameFrame;
  switch (message.id) {
    case hv::MessageId::kWheel:
      if (message.wheel_delta > 0) SendAction(Action::kPreviousPage);
      if (message.wheel_delta < 0) SendAction(Action::kNextPage);
      break;
    case hv::MessageId::kClick:
      message.handled = true;
      break;
    case hv::MessageId::kSizeChanged:
      // The listener sits on the root, so the sender tells a resized panel, whose size goes to the
      // model, from a resized root, where the background is placed anew.
      if (IsSameFrame(message.sender, grid_video_view_frame_)) UpdateVideoGridPanelRect();
      if (IsSameFrame(message.sender, root_frame()) && background_) {
        background_->UpdateBackgroundImageRect();
      }
      break;
    default:
      break;
  }
}

void GridLayoutView::UpdateVideoGridPanelRect() {
  const SIZE size = [this] {
    // The helper's scope ends with the lambda, so only this read is in device pixels. MoveTile
    // sets rects under the same helper, so sizes sent and places received share one unit.
    const CDPIScaleIgnoreHelper device_pixels;
    return grid_video_view_frame_->GetSize();
  }();
  if (size.cx < 1 || size.cy < 1) {
    ORVANE_LOG(Error) << LogPrefix() << "an error occurred.";
    return;
  }
  ORVANE_LOG(Trace) << LogPrefix() << "width = " << size.cx << " height = " << size.cy;
  SendAction(Action::kPanelResized,
             Variant::Object({{PanelKey::kWidth, size.cx}, {PanelKey::kHeight, size.cy}}));
}

// The tiles of the seats that went are let go once the grid is whole again: a tile that goes may
// bring the next list of seats.
void GridLayoutView::OnUserListChanged(const Variant& seats) {
  ORVANE_LOG(Trace) << LogPrefix() << "user number change from " << tiles_.size() << " to "
                    << seats.size();
  // Both steps work on spans into this copy, so it stays in scope although a nested change may
  // replace the caller's value.
  const Variant list = seats;
  // Needs a name: a discarded result would destroy the tiles right here instead of at the end.
  const std::vector<Tile> gone = UpdateVideoGridItemLayout(list.AsArray());
  UpdateVideoGridItems(list.AsArray());
  UpdateTileCorners();
}

std::vector<GridLayoutView::Tile> GridLayoutView::UpdateVideoGridItemLayout(Seats seats) {
  SeatList added = {"new seat: "}, kept = {"update seat: "}, removed = {"delete seat: "};
  std::vector<Tile> gone;
  // With tiles 1, 2, 3 and seats 2, 3, 4, tile 1 moves to `gone`, 2 and 3 stay, and 4 is made
  // below. erase() returns the next entry, so the walk can go on.
  for (auto tile = tiles_.begin(); tile != tiles_.end();) {
    const bool stays = std::ranges::find(seats, tile->first, IdOf) != seats.end();
    (stays ? kept : removed).Add(tile->first);
    if (stays) {
      ++tile;
      continue;
    }
    gone.push_back(std::move(tile->second));
    tile = tiles_.erase(tile);
  }
  for (const Variant& seat : seats) {
    if (!tiles_.contains(IdOf(seat))) {
      added.Add(IdOf(seat));
      CreateVideoItemView(IdOf(seat));
    }
    // Runs for new and kept tiles alike; if an id came twice, the later rect would win.
    MoveTile(IdOf(seat), RectOf(seat));
  }
  ORVANE_LOG(Trace) << LogPrefix() << added.text << kept.text << removed.text;
  return gone;
}

void GridLayoutView::UpdateVideoGridItems(Seats seats) {
  for (const Variant& seat : seats) {
    const auto tile = tiles_.find(IdOf(seat));
    if (tile == tiles_.end()) {
      ORVANE_LOG(Error) << LogPrefix() << "failed to find seat_id[" << IdOf(seat) << "] ";
      continue;
    }
    Variant ids =
        VideoItemView::Ids(seat.GetStr(SeatKey::kUserId), seat.GetStr(SeatKey::kStreamId));
    tile->second.view->UpdateVideoId(ids.Set(contract::video_item::kRenderKey, KeyOf(IdOf(seat))));
  }
}

void GridLayoutView::CreateVideoItemView(int seat_id) {
  const auto tile = VideoItemView::Make(
      {.type = VideoItemView::Type::kGrid, .key = KeyOf(seat_id), .window_type = window_type()},
      root_frame(), video_render(), this);
  grid_video_view_frame_->AddFrame(tile->root_frame(), nullptr);
  // The entry starts with an all-zero rect, so MoveTile treats any other place as new.
  tiles_[seat_id].view = tile;
  ORVANE_LOG(Trace) << LogPrefix() << "seat_id = " << seat_id << " key = " << KeyOf(seat_id)
                    << " video_item_view = " << tile.get()
                    << " video_item_view->frame() = " << tile->root_frame().Get();
}

// The old place is remembered, not asked for: asking lays the window out, and a new size of the
// panel would bring the next list of seats in the middle of this one.
void GridLayoutView::MoveTile(int seat_id, const RECT& rect) {
  // at() throws for an unknown id, so the tile must exist before it is moved.
  Tile& tile = tiles_.at(seat_id);
  if (tile.rect == rect) return;
  ORVANE_LOG(Trace) << LogPrefix() << "seat[" << seat_id << "] new_rect(" << ToString(rect)
                    << ") old_rect(" << ToString(tile.rect) << ")";
  tile.rect = rect;
  const CDPIScaleIgnoreHelper device_pixels;
  tile.view->root_frame()->SetRect(rect);
}

RenderKey GridLayoutView::KeyOf(int seat_id) const {
  // The base key differs by window, so seat 1 of the main window and seat 1 of another are not
  // looked up under the same base.
  return VideoRenderHelper::GetRenderKey(
      in_main_window() ? render_key::kGrid : render_key::kSecondaryGrid, seat_id);
}

void GridLayoutView::OnBackgroundChanged(const Variant& path) {
  // Null is refused, whereas an empty text passes and removes the picture.
  if (path.IsNull()) {
    ORVANE_LOG(Error) << LogPrefix() << "incorrect parameter";
    return;
  }
  if (background_) background_->OnBackgroundChanged(path.AsWStr());
}

// A tile is rounded by painting its corners in the stage's colour, which would show on a picture.
void GridLayoutView::UpdateTileCorners() {
  const bool on_picture = background_ && background_->is_shown();
  for (const auto& [seat_id, tile] : tiles_) {
    hv::helper::SetChildHidden(tile.view->root_frame(), L"tileCorners", on_picture);
  }
}
