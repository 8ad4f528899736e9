/*
 * Lays out one big tile and a strip of small ones from model properties and from the user's clicks
 * and wheel turns. The property handlers store their value and then update the views, making the
 * big tile or the strip when it is first needed. Folding, showing and rebuilding the strip all end
 * in UpdateSmallViewListVisible, which settles the strip, the lock button and the fold buttons,
 * and then reports streams to the model. The companion views last from BuildFrame to OnDispose,
 * the tiles only until OnDeactivate.
 */
#include "ui/inmeeting/view/video/presenter_layout_view.h"

#include <utility>

#include "contract/brand_icon.h"
#include "contract/video_lock.h"
#include "contract/video_presenter.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"

using namespace contract::video_presenter;

framework::Variant PresenterLayoutView::GetBigVideoFrameRect() const {
  return big_view_ ? big_view_->GetVideoFrameRect() : Variant();
}

void PresenterLayoutView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kStreams, &PresenterLayoutView::OnUserListChanged);
  Subscribe(model, Property::kBigStream, &PresenterLayoutView::OnBigViewChanged);
  Subscribe(model, Property::kStripShown, &PresenterLayoutView::OnListGalleyVisible);
  Subscribe(model, Property::kStripPosition, &PresenterLayoutView::OnVideoLayoutSettingChange);
  Subscribe(model, Property::kCompactMargins, &PresenterLayoutView::OnCompactMarginsChanged);
}

hv::Ref<IHVFrame> PresenterLayoutView::BuildFrame(IHVFrame* host, const Variant&) {
  LoadSkin(L"platformxtml:InmeetingWnd.xml|videoDockPanel", host);
  brand_icon_ = MakeCompanion<BrandIconView>(contract::brand_icon::kModelId);
  lock_button_ = MakeCompanion<LockButtonView>(contract::lock_button::kModelId);
  return root_frame();
}

void PresenterLayoutView::OnActivate() {
  ORVANE_LOG(Trace) << LogPrefix();
  // The top strip and the right one have buttons of their own; each pair shares a handler, so the
  // handlers need not know the position.
  const auto on_click = [this](const wchar_t* top, const wchar_t* right, auto handler) {
    OnClick(top, handler);
    OnClick(right, handler);
  };
  on_click(L"videoPageUpButton", L"rightVideoPageUpButton", [this] { TurnPage(-1); });
  on_click(L"videoPageDownButton", L"rightVideoPageDownButton", [this] { TurnPage(+1); });
  on_click(L"videoPageFoldButtonTop", L"videoPageFoldButtonRight", [this] { FoldVideoView(true); });
  on_click(L"videoPageExpandButtonTop", L"videoPageExpandButtonRight",
           [this] { FoldVideoView(false); });
  messages_.AddListener(root_frame(), &PresenterLayoutView::OnFrameMessage);
  SetViewShown(true);
}

// Position, visibility and compact margins are kept, while tiles, streams and the fold go. The
// next activation therefore starts unfolded and makes its tiles anew.
void PresenterLayoutView::OnDeactivate() {
  ORVANE_LOG(Trace) << LogPrefix();
  SetViewShown(false);
  big_view_.Reset();
  strip_.reset();
  big_view_info_ = streams_ = {};
  is_video_view_folded_ = toolbars_hidden_ = false;
}

void PresenterLayoutView::OnDispose() {
  ORVANE_LOG(Trace) << LogPrefix();
  lock_button_.Reset();
  brand_icon_.Reset();
}

bool PresenterLayoutView::OnViewEvent(AppBaseView*, ViewEvent event, const Variant& argument,
                                      Variant*) {
  const auto layout_event = event.As<in_meeting_event::Layout>();
  // An inactive view leaves its state as it is and answers false, just as for an event of another
  // kind.
  if (!is_active() || !layout_event) return false;
  switch (*layout_event) {
    case in_meeting_event::Layout::kToolbarsHidden:
      OnToolbarHiddenChanged(argument.AsBool());
      return true;
    case in_meeting_event::Layout::kFullScreen:
      full_screen_ = argument.AsBool();
      return true;
  }
  return false;
}

void PresenterLayoutView::OnVideoItemEvent(VideoItemView::Type type, const std::string& user_id,
                                           const std::string& stream_id) {
  if (type != VideoItemView::Type::kSmall) return;
  // Holds a reference until the function returns, so that this view is not destroyed in the middle
  // of SendAction if the action leads to its release.
  const auto alive = weak_from_this().lock();
  SendAction(Action::kSmallTileDoubleClicked, VideoItemView::Ids(user_id, stream_id));
}

void PresenterLayoutView::OnFrameMessage(hv::Message& message) {
  ReportPointer(Action::kPointerMoved, message);
  if (!strip_) return;
  // A delta of zero is left out, because the choice below would take it for a turn forward.
  if (message.id == hv::MessageId::kWheel && message.wheel_delta &&
      strip_->Contains(message.sender)) {
    TurnPage(message.wheel_delta > 0 ? -1 : +1);
  } else if (message.id == hv::MessageId::kSizeChanged &&
             hv::helper::IsSameFrame(message.sender, root_frame())) {
    strip_->UpdateSmallViewSize();
  }
}

void PresenterLayoutView::OnToolbarHiddenChanged(bool hidden) {
  // Stored in full screen too, where the buttons are left alone, so that the next
  // UpdateFoldButtons works with the current value.
  toolbars_hidden_ = hidden;
  if (full_screen_) return;
  if (strip_) strip_->SetToolbarsHidden(hidden);
  UpdateFoldButtons();
}

void PresenterLayoutView::OnBigViewChanged(const Variant& stream) {
  // An empty stream does not clear the big tile; it goes on with the last stream it got.
  if (stream.empty()) {
    ORVANE_LOG(Error) << LogPrefix() << "big_view_info is nullptr or empty";
    return;
  }
  ORVANE_LOG(Trace) << LogPrefix() << "big_view_info : " << stream;
  big_view_info_ = stream;
  // The tile is made for the first stream and then reused; later streams only change its ids.
  if (!big_view_) CreateBigView();
  big_view_->UpdateVideoId(stream);
  ReportVisibleStreams();
}

void PresenterLayoutView::OnUserListChanged(const Variant& streams) {
  ORVANE_LOG(Trace) << LogPrefix() << "user number change from " << streams_.size() << " to "
                    << streams.size();
  // Stored before the test below, because a rebuild fills its new strip from streams_. The rebuild
  // also sends the report itself, hence the early return.
  streams_ = streams;
  if (!strip_) return RebuildSmallViews();
  strip_->SetStreams(streams_.AsArray());
  ReportVisibleStreams();
}

void PresenterLayoutView::OnListGalleyVisible(const Variant& shown) {
  ORVANE_LOG(Trace) << LogPrefix() << "change visible from " << is_small_view_list_visible_
                    << " to " << shown.AsBool()
                    << ", smallview_layout_type_ = " << smallview_layout_type_;
  // The exchange stores the new value and yields the old one, so a repeated value causes no second
  // update or report.
  if (std::exchange(is_small_view_list_visible_, shown.AsBool()) != shown.AsBool()) {
    UpdateSmallViewListVisible();
  }
}

void PresenterLayoutView::OnVideoLayoutSettingChange(const Variant& position) {
  ORVANE_LOG(Trace) << LogPrefix() << "change gallery position from " << smallview_layout_type_
                    << " to " << position
                    << ", is_small_view_list_visible_ = " << is_small_view_list_visible_;
  smallview_layout_type_ = position.AsEnum<StripPosition>();
  // A repeated position keeps the present strip together with its tiles, its page and its fold.
  if (!strip_ || strip_->position() != smallview_layout_type_) RebuildSmallViews();
}

void PresenterLayoutView::OnCompactMarginsChanged(const Variant& compact) {
  // A value that is not a bool keeps the last setting, which is then applied once more.
  if (compact.IsBool()) compact_margins_ = compact.AsBool();
  if (strip_) strip_->UpdateRightPageButtonMargins(compact_margins_);
}

void PresenterLayoutView::CreateBigView() {
  // The main window and the others use different keys, so that a big tile in each does not claim
  // the same one.
  const RenderKey key = VideoRenderHelper::GetRenderKey(
      in_main_window() ? render_key::kPresenter : render_key::kSecondaryPresenter);
  big_view_ = VideoItemView::Make(
      {.type = VideoItemView::Type::kBig, .key = key, .window_type = window_type()}, root_frame(),
      video_render(), this);
}

void PresenterLayoutView::RebuildSmallViews() {
  // The old tiles give up their render keys before the new ones take them.
  strip_.reset();
  is_video_view_folded_ = false;
  strip_ = std::make_unique<PresenterStrip>(
      PresenterStrip::Layout{root_frame(), window_type(), video_render(), this},
      smallview_layout_type_);
  // The streams come first, since they create the tiles. The last call sets the visibility in both
  // directions: the destructor of an earlier strip has hidden its frame, which may be the very
  // frame that this strip uses.
  strip_->SetStreams(streams_.AsArray());
  strip_->UpdateRightPageButtonMargins(compact_margins_);
  UpdateSmallViewListVisible();
}

void PresenterLayoutView::TurnPage(int pages) {
  // A turn past either end changes nothing, so there is nothing to report.
  if (strip_ && strip_->TurnPage(pages)) ReportVisibleStreams();
}

void PresenterLayoutView::FoldVideoView(bool fold) {
  ORVANE_LOG(Trace) << LogPrefix() << (fold ? "fold " : "expand ") << "small view";
  // The tiles live on behind a fold: only the strip's frame is hidden, and the strip's streams
  // drop out of the report.
  is_video_view_folded_ = fold;
  UpdateSmallViewListVisible();
}

void PresenterLayoutView::UpdateSmallViewListVisible() {
  const bool visible = is_small_view_list_visible_ && !is_video_view_folded_;
  if (strip_) strip_->SetHidden(!visible);
  // The lock button makes room only for a strip that is both visible and on top; in the other
  // cases it gets false and goes back.
  lock_button_->UpdateMargin(visible && smallview_layout_type_ == StripPosition::kTop);
  UpdateFoldButtons();
  ReportVisibleStreams();
}

// The fold button of the strip on top is a part of that strip, and comes and goes with it.
void PresenterLayoutView::UpdateFoldButtons() {
  const bool on_right = smallview_layout_type_ == StripPosition::kRight;
  const bool can_fold = is_small_view_list_visible_ && !is_video_view_folded_;
  // For a folded strip on the right with the toolbars in view, can_fold is false and can_expand is
  // true, so of the three buttons only videoPageExpandButtonRight shows. With the toolbars hidden
  // none of them does.
  const bool can_expand = is_small_view_list_visible_ && is_video_view_folded_ && !toolbars_hidden_;
  Find(L"videoPageFoldButtonRight")->SetHidden(!on_right || !can_fold);
  Find(L"videoPageExpandButtonRight")->SetHidden(!on_right || !can_expand);
  Find(L"videoPageExpandButtonTop")->SetHidden(on_right || !can_expand);
}

void PresenterLayoutView::ReportVisibleStreams() {
  auto shown = Variant::Array();
  if (strip_ && !is_video_view_folded_) {
    for (const Variant& stream : strip_->streams_on_page()) shown.Append(stream);
  }
  // The big stream goes last and duplicates are not removed: a stream that is on the page and also
  // big is listed twice.
  if (!big_view_info_.IsNull()) shown.Append(big_view_info_);
  // An empty list is not sent at all.
  if (!shown.empty()) SendAction(Action::kStreamsShown, shown);
}
