// How a VideoItemView follows its model and the media engine.

#include <algorithm>
#include <optional>

#include "contract/video_lock.h"
#include "ui/inmeeting/view/video/multi_screen_lock_button_view.h"
#include "ui/inmeeting/view/video/tile_watermark.h"
#include "ui/inmeeting/view/video/video_item_view.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::video_item;
using ContentState = IZRVideoViewItem::ContentState;

std::optional<ContentState> ContentStateOf(State state) {
  switch (state) {
    case State::kEmpty:
      return ContentState::kHidden;
    case State::kShown:
      return ContentState::kShown;
    case State::kWaiting:
      return ContentState::kWaiting;
  }
  return std::nullopt;
}

}  // namespace

void VideoItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMemberInfo, &VideoItemView::OnUserInfoChanged);
  Subscribe(model, Property::kDebugText,
            [this](const Variant& text) { video_item_frame_->SetDebugInfo(text.AsWStr()); });
  Subscribe(model, Property::kReportDisplay, [this](const Variant& wanted) {
    if (big_view_size_util_ && wanted.IsBool() && wanted.AsBool())
      big_view_size_util_->UpdateLayout();
  });
  Subscribe(model, Property::kOverlaysChanged, &VideoItemView::OnOverlaysChanged);
  Subscribe(model, Property::kZoomScale, [this](const Variant& scale) {
    if (video_item_zoom_) video_item_zoom_->SetScale(static_cast<float>(scale.AsDouble()));
  });
  Subscribe(model, Property::kPanEnabled, [this](const Variant& enabled) {
    if (video_item_zoom_ && enabled.IsBool()) video_item_zoom_->SetEnabled(enabled.AsBool());
  });
  Subscribe(model, Property::kPanCursor,
            [this](const Variant& path) { zoom_cursor_path_ = path.AsWStr(); });
  Subscribe(model, Property::kMirror, [this](const Variant& mirror) {
    if (video_render_d2d_) video_render_d2d_->SetMirrorEffect(video_render_key_, mirror.AsBool());
  });
  Subscribe(model, Property::kWatermarkSize, &VideoItemView::OnWatermarkSizeChanged);
  Subscribe(model, Property::kHasLockButton, &VideoItemView::OnMultiScreenLockChanged);
}

void VideoItemView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << LogPrefix() << "state = " << state;
  if (const auto content = ContentStateOf(state)) {
    video_item_frame_->SetContentState(*content);
  } else {
    ORVANE_LOG(Error) << "an error occurred.";
  }
  if (data.Has(kBackgroundColor)) SetBackgroundColor(data.GetStr(kBackgroundColor));
}

void VideoItemView::OnUserInfoChanged(const Variant& info) {
  if (info.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nullptr !!!";
    return;
  }
  TraceChanges(info);
  UpdateElement(info);
  UpdatePauseTips(info);
  if (watermark_) watermark_->Update(info);
  if (is_big() && info.GetBool(member::kIsScreen) != is_screen_) {
    is_screen_ = !is_screen_;
    EnableZoom();
  }
  if (info.Has(kStreamId)) {
    stream_id_ = info.GetStr(kStreamId);
    if (big_view_size_util_) big_view_size_util_->SetStreamId(stream_id_);
  }
  UpdateVideoItemView(info);
  last_user_info_ = info;
}

void VideoItemView::TraceChanges(const Variant& info) const {
  const auto keys = {+member::kIsScreen, +member::kStreamActive, +member::kSpeaking,
                     +member::kHasVideo};
  const auto is_same = [&](const char* key) { return info[key] == last_user_info_[key]; };
  if (std::ranges::all_of(keys, is_same)) return;

  std::string values;
  for (const char* key : keys) values.append(key).append(info.GetBool(key) ? "[1] " : "[0] ");
  ORVANE_LOG(Trace) << LogPrefix() << "key[" << video_render_key_ << "] " << values;
}

void VideoItemView::UpdateElement(const Variant& info) {
  using namespace member;
  const bool is_main_view = info.GetBool(kIsMainView);
  const bool shows_video = info.GetBool(kHasVideo) && !is_main_view;

  const hv::Ref<IZRVideoViewItem>& tile = video_item_frame_;
  tile->SetNickName(info.GetWStr(kNickname));
  tile->UpdateMic(info);
  tile->SetHostState(info.GetBool(kHost), info.GetBool(kCoHost), info.GetWStr(kHostTip));
  tile->SetScreenShareState(info.GetBool(kIsScreen), info.GetWStr(kScreenTip));
  tile->ShowWaiting(!info.GetBool(kStreamActive));
  tile->SetMainViewMark(is_main_view);
  tile->SetNetworkQuality(info.GetEnum<NetworkQuality>(kNetwork));
  tile->SetInterpretation(info.GetBool(kIsInterpreter), info.GetWStr(kLanguage));
  if (!shows_video) tile->UpdateAvatar(info);
  tile->SetVideoState(shows_video);
  tile->SetVoiceActivated(info.GetBool(kSpeaking));
}

// Every tile says it in its one text: the small tiles' skin wraps it on two lines, which is what
// an edit beside the text would otherwise be added for.
void VideoItemView::UpdatePauseTips(const Variant& info) {
  const hv::Ref<IHVFrame> tips = FindChildFrame(root_frame(), L"pauseTips");
  const bool paused = info.GetBool(member::kPaused);
  if (paused) FindChildStatic(tips, L"pauseTipsText")->SetText(info.GetWStr(member::kPauseText));
  tips->SetHidden(!paused);
}

void VideoItemView::UpdateVideoItemView(const Variant& info) {
  const std::shared_ptr<VideoRender> render = video_render_d2d_;
  const RenderKey key = video_render_key_;
  if (!render) {
    ORVANE_LOG(Error) << "this : " << this << " video_render_d2d_ is nullptr !!!";
    return;
  }
  const std::optional<VideoRender::ViewIds> target = render->GetTargetInfo(key);
  if (!target) {
    ORVANE_LOG(Failure) << "key[" << key << "] can't find render target info";
    ORVANE_LOG(Error) << "an error occurred.";
  }

  const std::string bound = target ? target->video_view_id : std::string();
  const std::string wanted = info.GetBool(member::kHasVideo) ? stream_id_ : std::string();
  if (bound == wanted) return;
  ORVANE_LOG(Trace) << LogPrefix() << "key[" << key << "] stream change from " << bound << " to "
                    << wanted;
  if (!bound.empty()) {
    render->Clear(key);
    render->UnbindD2DView(key);
  }
  if (wanted.empty()) return ClearLeftover();
  render->BindD2DView(key, std::to_string(key), wanted);
}

// Video goes past HV straight onto the window, where its last frame would stay.
void VideoItemView::ClearLeftover() {
  root_frame()->Invalidate();
  const RECT rect = root_frame()->GetRectInWindow();
  ORVANE_LOG(Trace) << LogPrefix() << "video_render_key_ = " << video_render_key_ << " clear rect("
                    << rect.left << "," << rect.top << " " << hv::Width(rect) << "x"
                    << hv::Height(rect) << ")";
}

void VideoItemView::EnableZoom() {
  if (!video_render_d2d_) return;
  if (!video_item_zoom_) {
    video_item_zoom_ = std::make_shared<VideoItemZoom>();
    video_item_zoom_->SetRenderAreaCallback(
        [render = video_render_d2d_, key = video_render_key_](const D2D_RECT_F& destination,
                                                              const D2D_RECT_F& source) {
          render->UpdateRenderArea(key, destination, source);
          render->Refresh(key);
        });
    video_item_zoom_->Attach(Find(L"videoFrame"), root_frame()->GetParent());
    video_item_zoom_->SetCursorPath(zoom_cursor_path_);
    if (big_view_size_util_) big_view_size_util_->SetVideoItemZoom(*video_item_zoom_);
  }
  video_render_d2d_->SetZoomEffectiveness(video_render_key_, is_screen_);
}

void VideoItemView::SetBackgroundColor(const std::string& text) {
  std::optional<hv::Color> color;
  if (!text.empty()) color = util::app::ColorFromUtf8(text, "#ffffff");
  video_item_frame_->SetContentBackground(color);
  if (video_render_d2d_)
    video_render_d2d_->UpdateBackgroundColor(video_render_key_, color.value_or(0));
}

void VideoItemView::OnOverlaysChanged() {
  if (!is_big() || !video_render_d2d_) return;
  video_render_d2d_->ClearOverlapped(video_render_key_);
  RegisterOverlappedFrames();
}

// The model fits whole cells into the room that the tile reported, so the watermark lies within
// the tile; a size past it would only fill the frame with cells that no one sees.
void VideoItemView::OnWatermarkSizeChanged(const Variant& size) {
  if (!watermark_ || !watermark_->tiled_frame()) return;
  IHVFrame* const frame = watermark_->tiled_frame();
  const SIZE room = hv::Ref<IHVFrame>(frame->GetParent())->GetSize();
  frame->SetSize({std::clamp<LONG>(size.GetInt32(kWatermarkWidth), 0, room.cx),
                  std::clamp<LONG>(size.GetInt32(kWatermarkHeight), 0, room.cy)});
}

// The grid's and the strip's tiles carry the button; the big tile has none to work.
void VideoItemView::OnMultiScreenLockChanged(const Variant& has_button) {
  lock_button_view_.Reset();
  if (!has_button.AsBool() || is_big()) return;
  const Variant params = WithWindowType(Ids(user_id_, stream_id_));
  lock_button_view_ = MakeChild<MultiScreenLockButtonView>(
      contract::lock_menu::kModelId, root_frame(), params, ModelContext{params});
}

void VideoItemView::OnRealSizeChanged(const Variant& size) {
  SendAction(Action::kDisplayChanged, size);
}

void VideoItemView::OnRenderSizeChanged(SIZE stream_size) {
  if (!is_screen_ || stream_size.cx <= 0 || stream_size.cy <= 0) return;
  if (video_render_d2d_) {
    video_render_d2d_->UpdateOriginalStreamSize(video_render_key_, stream_size.cx, stream_size.cy);
  }
  if (video_item_zoom_) video_item_zoom_->SetSourceSize(stream_size);
}
