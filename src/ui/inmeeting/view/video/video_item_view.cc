/*
 * Joins a tile's element to its video render, its model and its owner. Make packs the setup into
 * params, from which BuildFrame creates the element and attaches the render to its "videoFrame";
 * OnActivate then connects the events and tells the model which member to show. A big tile also
 * has a watermark and a size helper. UpdateVideoId may give the tile another member at any time,
 * and everything that keeps the ids has to be told there. OnDispose lets the render go under the
 * same key that it was attached with.
 */
#include "ui/inmeeting/view/video/video_item_view.h"

#include <sstream>

#include "contract/in_meeting.h"
#include "ui/inmeeting/view/video/multi_screen_lock_button_view.h"
#include "ui/inmeeting/view/video/overlapped_frames.h"
#include "ui/inmeeting/view/video/tile_watermark.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::video_item;
using framework::Variant;
using LockEvent = MultiScreenLockButtonView::Event;

// The params.
constexpr char kKey[] = "key";
constexpr char kRow[] = "row";
constexpr char kColumn[] = "col";
constexpr char kMarginLeft[] = "margin_left";
constexpr char kMarginTop[] = "margin_top";
constexpr char kMarginRight[] = "margin_right";
constexpr char kMarginBottom[] = "margin_bottom";
constexpr char kBorder[] = "small_video_border_type";

}  // namespace

std::shared_ptr<VideoItemView> VideoItemView::Make(const Setup& setup, IHVFrame* host,
                                                   std::shared_ptr<VideoRender> render,
                                                   IVideoItemViewDelegate* delegate) {
  const auto tile = MakeView<VideoItemView>(orvane::GetAppViewModel(kModelId), setup.container,
                                            std::move(render), delegate);

  // The window type and the tile type go both into the context and, through the copy below, into
  // the params that BuildFrame reads.
  const auto context =
      Variant::Object({{contract::kWindowType, setup.window_type}, {kType, setup.type}});
  Variant params = context;
  params.Set(kKey, setup.key).Set(kBorder, setup.border);
  params.Set(kRow, setup.row).Set(kColumn, setup.column);
  params.Set(kMarginLeft, setup.margin.left).Set(kMarginTop, setup.margin.top);
  params.Set(kMarginRight, setup.margin.right).Set(kMarginBottom, setup.margin.bottom);
  tile->Init({}, host, std::move(params), context);
  return tile;
}

Variant VideoItemView::Ids(std::string_view user_id, std::string_view stream_id) {
  return Variant::Object({{kUserId, user_id}, {kStreamId, stream_id}});
}

VideoItemView::VideoItemView(IHVFrame* container, std::shared_ptr<VideoRender> render,
                             IVideoItemViewDelegate* delegate)
    : video_render_d2d_(std::move(render)), delegate_(delegate), container_frame_(container) {}

VideoItemView::~VideoItemView() {
  // The helper is shared and may outlive this tile, for example during one of its own callbacks,
  // so it must not keep a pointer to it.
  if (big_view_size_util_) big_view_size_util_->SetDelegate(nullptr);
  ORVANE_LOG(Trace) << Describe();
}

void VideoItemView::UpdateVideoId(const Variant& ids) {
  // The old ids are kept for the log and for the test below. The members are changed first, since
  // the calls that follow pass them on.
  const std::string old_user_id = std::exchange(user_id_, ids.GetStr(kUserId));
  const std::string old_stream_id = std::exchange(stream_id_, ids.GetStr(kStreamId));
  if (lock_button_view_) lock_button_view_->SetUserStream(user_id_, stream_id_);
  if (big_view_size_util_) big_view_size_util_->SetStreamId(stream_id_);
  ORVANE_LOG(Trace) << LogPrefix() << "type[" << video_item_type_ << "] user_id: " << old_user_id
                    << " -> " << user_id_ << " stream_id: " << old_stream_id << " -> "
                    << stream_id_;

  // Only when a tile that had a stream loses its member altogether. A change from one member to
  // another, or a tile that was empty before, does not come here.
  if (user_id_.empty() && stream_id_.empty() && !old_stream_id.empty()) ClearLeftover();
  AnnounceMember(ids);
}

// The area around a big tile in window coordinates. The result is empty for other types and when
// the element has no parent.
Variant VideoItemView::GetVideoFrameRect() const {
  IHVFrame* const parent = is_big() ? video_item_frame_->GetParent() : nullptr;
  if (!parent) return {};
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT rect = parent->GetRectInWindow();
  namespace big_video = contract::in_meeting::big_video;
  return Variant::Object({{big_video::kLeft, int64_t{rect.left}},
                          {big_video::kTop, int64_t{rect.top}},
                          {big_video::kWidth, int64_t{hv::Width(rect)}},
                          {big_video::kHeight, int64_t{hv::Height(rect)}}});
}

hv::Ref<IHVFrame> VideoItemView::BuildFrame(IHVFrame* host, const Variant& params) {
  video_render_key_ = params.GetUint32(kKey);
  // Has to be known before the element is made, as its skin and its parent depend on the type.
  video_item_type_ = params.GetEnum<Type>(kType);
  // Without an element there is nothing to attach the render to, so the build ends with no frame.
  if (!CreateTileElement(params)) return nullptr;

  if (is_big()) watermark_ = std::make_shared<TileWatermark>(host);
  if (video_render_d2d_) {
    using ScaleType = VideoRender::ScaleType;
    // A small tile is filled to its edges, while the others show the whole picture.
    const ScaleType mode = video_item_type_ == Type::kSmall ? ScaleType::kFill : ScaleType::kFit;
    video_render_d2d_->AttachRenderTarget(Find(L"videoFrame"), video_render_key_, mode,
                                          /*background=*/0);
    // Follows the attachment, because the frames are registered with the render under the same
    // key.
    RegisterOverlappedFrames();
  }
  return root_frame();
}

bool VideoItemView::CreateTileElement(const Variant& params) {
  const bool is_small = video_item_type_ == Type::kSmall;
  // The element has skins for small, big and grid only, and its Create fails on any other type.
  // Every type that is neither small nor big therefore looks like a grid tile.
  const Type look = is_small || is_big() ? video_item_type_ : Type::kGrid;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(IZRVideoViewItem::kTypeKey, static_cast<int>(look));
  data->SetInt(IZRVideoViewItem::kBorderKey, params.GetInt32(kBorder));
  data->SetInt(L"row", params.GetInt32(kRow));
  data->SetInt(L"column", params.GetInt32(kColumn));

  const auto element = ATL::MakeObject<CZRVideoViewItem>();
  // Only a big tile is created inside a frame of the layout. The others start without a parent.
  const hv::Ref<IHVFrame> parent =
      is_big() ? FindChildFrame(parent_frame(), L"videoView") : nullptr;
  if (FAILED(element->Create(parent, data))) return false;
  video_item_frame_ = element.Get();
  AdoptFrame(element);

  // The same data that created the element stays with it, so its row and column can be read from
  // it later.
  element->SetData(data);
  element->SetMargin({params.GetInt32(kMarginLeft), params.GetInt32(kMarginTop),
                      params.GetInt32(kMarginRight), params.GetInt32(kMarginBottom)});
  // The container gets row and column through the data. Without a container the small tile is left
  // for others to place.
  if (is_small && container_frame_) container_frame_->AddFrame(element, data);
  ORVANE_LOG(Trace) << Describe() << "video_render_key_[" << video_render_key_ << "] row["
                    << params.GetInt32(kRow) << "] col[" << params.GetInt32(kColumn)
                    << "] video_item_frame_[" << element.Get() << "] ";
  return true;
}

void VideoItemView::RegisterOverlappedFrames() {
  AddOverlappedFrames(*video_render_d2d_, video_render_key_, video_item_type_, root_frame(),
                      parent_frame());
}

void VideoItemView::OnActivate() {
  On(root_frame(), IZRVideoViewItem::kHoverChanged, &VideoItemView::OnHoverChanged);
  On(root_frame(), IZRVideoViewItem::kRightClicked, &VideoItemView::OnRightClick);
  On(root_frame(), IZRVideoViewItem::kDoubleClicked, &VideoItemView::OnDoubleClick);
  // There is no root frame when BuildFrame failed.
  if (is_big() && root_frame()) SetUpBigTile();
  // The ids may have been set before the activation, so they are announced once more here. They
  // may still be empty.
  AnnounceMember(Ids(user_id_, stream_id_));
}

void VideoItemView::SetUpBigTile() {
  big_view_size_util_ = std::make_shared<VideoItemBigViewSizeUtil>();
  // Measures the parent of the tile, the same frame whose area GetVideoFrameRect returns.
  big_view_size_util_->Init(stream_id_, root_frame()->GetParent());
  big_view_size_util_->SetDelegate(this);
  if (video_item_zoom_) big_view_size_util_->SetVideoItemZoom(*video_item_zoom_);

  // A layout without a frame for the tiled watermark needs no reports about its room.
  if (!watermark_->tiled_frame()) return;
  messages_.AddMessageHandler(watermark_->tiled_frame()->GetParent(), hv::MessageId::kSizeChanged,
                              &VideoItemView::ReportWatermarkRoom);
  // The handler hears only later changes, so the present size is sent once by hand.
  ReportWatermarkRoom();
}

bool VideoItemView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant&, Variant*) {
  if (!event.Is(LockEvent::kMenuClosed)) return false;
  // While the menu was open, OnHoverChanged kept the button although the pointer had left. This
  // makes up for it once the menu has closed: the button goes unless the pointer is still over the
  // tile.
  if (hv::helper::IsCursorInWindow(root_frame())) {
    ORVANE_LOG(Trace) << LogPrefix() << "cursor still in video item";
  } else if (lock_button_view_) {
    lock_button_view_->ShowButton(false);
  }
  return true;
}

void VideoItemView::OnFrameDestoryed(IHVFrame*) {
  if (video_item_zoom_) video_item_zoom_->DetachFrame();
}

void VideoItemView::OnDispose() {
  ORVANE_LOG(Trace) << Describe();
  // The views and helpers that lie on the tile go before the render is detached from it.
  lock_button_view_.Reset();
  watermark_.reset();
  video_item_zoom_.reset();
  // The member is emptied first, so that nothing called from here finds the helper again, and the
  // destructor has nothing left to do.
  if (const auto size_util = std::exchange(big_view_size_util_, nullptr))
    size_util->SetDelegate(nullptr);
  // Only once: another tile may have the key by the time this one is destroyed.
  if (const auto render = std::exchange(video_render_d2d_, nullptr)) {
    render->DettachRenderTarget(video_render_key_);
  }
}

std::string VideoItemView::Describe() const {
  std::ostringstream text;
  text << LogPrefix() << "video_item_type_[" << static_cast<int>(video_item_type_) << "] user_id_["
       << user_id_ << "] stream_id_[" << stream_id_ << "] ";
  return text.str();
}

void VideoItemView::AnnounceMember(const Variant& ids) {
  // The type goes first, so that the model already knows it when the member arrives.
  SendAction(Action::kSetType, video_item_type_);
  SendAction(Action::kShowMember, ids);
}

void VideoItemView::OnDoubleClick() {
  ORVANE_LOG(Trace) << Describe();
  if (!delegate_) {
    ORVANE_LOG(Error) << "this : " << this << " delegate_ is nullptr !!!";
    return;
  }
  // Copies, because the owner may give this tile another member.
  delegate_->OnVideoItemEvent(video_item_type_, std::string(user_id_), std::string(stream_id_));
}

void VideoItemView::OnRightClick() {
  ORVANE_LOG(Trace) << Describe();
  SendViewEventTo(lock_button_view_.get(), LockEvent::kTileRightClicked);
}

void VideoItemView::OnHoverChanged(IZRData* data) {
  if (!lock_button_view_) return;
  // A menu opened from the button hangs on it, so the button has to stay while that menu is shown,
  // even when the pointer moves from the tile to the menu. A menu opened in another way does not
  // hold it.
  const bool anchors_menu =
      lock_button_view_->IsMenuShown() && lock_button_view_->menu_is_from_button();
  lock_button_view_->ShowButton(data->GetBool(IZRVideoViewItem::kHoverKey) || anchors_menu);
}

void VideoItemView::ReportWatermarkRoom() {
  // The room is that of the parent, whose size changes trigger this report, and not of the
  // watermark's own frame.
  const SIZE room = hv::Ref<IHVFrame>(watermark_->tiled_frame()->GetParent())->GetSize();
  SendAction(Action::kWatermarkRoomChanged,
             Variant::Object({{kParentWidth, room.cx}, {kParentHeight, room.cy}}));
}
