/*
 * Shows the current speaker in a single tile and passes the tile's events on to the model. Each
 * speaker object goes through OnActiveSpeakerChanged(), which stores it, makes the grid and then
 * the tile if they are not there yet, and points the tile at the new ids. LayOut() derives the
 * sizes from the parent's width and works both before and after the grid exists. The render passed
 * to the constructor is held for as long as the view lives, and the tile is made with it.
 */
#include "ui/inmeeting/floating/voice_activate_video_view.h"

#include "contract/floating.h"
#include "ui/inmeeting/floating/floating_geometry.h"
#include "uikit/render/video_render_helper.h"
#include "util/log.h"

namespace {

using contract::active_speaker::Action;
using contract::active_speaker::Property;
namespace tile = contract::video_item;

// What the tile is told along with the ids.

}  // namespace

VoiceActivateVideoView::VoiceActivateVideoView(std::shared_ptr<VideoRender> render)
    : video_render_(std::move(render)) {
  ORVANE_LOG(Trace) << "New VoiceActivateVideoView, address: " << this;
}

VoiceActivateVideoView::~VoiceActivateVideoView() {
  ORVANE_LOG(Trace) << "Destroy VoiceActivateVideoView, address: " << this;
}

void VoiceActivateVideoView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kSpeaker, &VoiceActivateVideoView::OnActiveSpeakerChanged);
}

hv::Ref<IHVFrame> VoiceActivateVideoView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  ORVANE_LOG(Trace) << "VoiceActivateVideoView BuildFrame, address: " << this;
  // A second build is refused with null, so the frame already adopted is not replaced.
  if (activate_video_frame_) {
    ORVANE_LOG(Error) << "activate_video_frame_ is not nullptr.";
    return nullptr;
  }
  activate_video_frame_ = AdoptFrame(FindChildFrame(host, L"ActivateVideoSmallView"));
  // Gives the frame its size before a speaker is known; there is no grid yet, so LayOut() stops
  // after the frame.
  LayOut();
  return activate_video_frame_;
}

void VoiceActivateVideoView::OnActivate() { ORVANE_LOG(Trace) << "OnActivate, address: " << this; }

void VoiceActivateVideoView::OnDeactivate() {
  ORVANE_LOG(Trace) << "OnDeactivate, address: " << this;
}

void VoiceActivateVideoView::OnDispose() {
  // The tile gives its render target back to the window's render.
  video_item_view_.Reset();
}

void VoiceActivateVideoView::OnActiveSpeakerChanged(const Variant& speaker) {
  // A value that is not an object is ignored, and the last speaker stays on show.
  if (!speaker.IsObject()) return;
  params_ = speaker;
  // The order matters: the stored speaker and the grid are both used by EnsureTile(), which takes
  // the ids from one and places the tile in the other.
  EnsureContainer();
  EnsureTile();
  video_container_->UpdateLayout();
  Variant ids = VideoItemView::Ids(params_.GetStr(tile::kUserId), params_.GetStr(tile::kStreamId));
  // Runs for a new and a kept tile alike. The render key is the same for every speaker, so just
  // the user and stream ids change.
  video_item_view_->UpdateVideoId(
      ids.Set(tile::kRenderKey, VideoRenderHelper::GetRenderKey(render_key::kActiveSpeaker)));
  // Needed after the first speaker, as the grid has just been created and has had no size from
  // LayOut() so far.
  LayOut();
}

void VoiceActivateVideoView::EnsureContainer() {
  if (video_container_) return;
  video_container_ = hv::Make<IHVGrid>();
  video_container_->Create(activate_video_frame_, nullptr);
  video_container_->SetAlignment(L"TOPLEFT");
  // One row and one column, each with the whole fraction, let the tile fill the grid.
  video_container_->SetRows({hv::GridTrack::Fraction(1.0)});
  video_container_->SetColumns({hv::GridTrack::Fraction(1.0)});
}

// Needs params_ and video_container_ to be set. A tile that already exists is left as it is, and
// the caller updates its ids.
void VoiceActivateVideoView::EnsureTile() {
  if (video_item_view_) return;
  const VideoItemView::Setup setup = {
      .type = VideoItemView::Type::kSmall,
      .key = VideoRenderHelper::GetRenderKey(render_key::kActiveSpeaker),
      .container = video_container_,
      .border = SmallVideoBorder::kNeverLit};
  video_item_view_ = VideoItemView::Make(setup, activate_video_frame_, video_render_, this);
  video_item_view_->UpdateVideoId(
      VideoItemView::Ids(params_.GetStr(tile::kUserId), params_.GetStr(tile::kStreamId)));
}

void VoiceActivateVideoView::LayOut() {
  const int width = parent_frame()->GetWidth();
  const int height = floating::VideoHeightFor(width);
  // The frame is a little taller than the video: a parent 236 wide gives a grid of 236 by 132 and
  // a frame of 236 by 138.
  activate_video_frame_->SetSize({width, height + floating::kVideoFrameExtra});
  if (!video_container_) return;
  video_container_->SetSize({width, height});
  video_container_->UpdateLayout();
  video_container_->Invalidate();
}

// The ids come from the tile, not from params_, and the type is ignored.
void VoiceActivateVideoView::OnVideoItemEvent(contract::video_item::Type /*type*/,
                                              const std::string& user_id,
                                              const std::string& stream_id) {
  SendAction(Action::kDoubleClicked, VideoItemView::Ids(user_id, stream_id));
}
