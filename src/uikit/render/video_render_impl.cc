/*
 * Carries out the public calls on a render by changing a target's record, telling the media
 * engine, and marking the key for a new draw where one is needed. Engine events and messages from
 * the target's element enter here as well and end at the same scheduler or at the presenter. The
 * records are shared state: a target counts as bound exactly while its root view id is not empty.
 * A window must be attached before engine events have an effect, and a key must have a target
 * before it can be bound.
 */
#include "uikit/render/video_render_impl.h"

#include <algorithm>
#include <utility>

#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "uikit/render/media_engine_link.h"
#include "uikit/render/render_log.h"

std::shared_ptr<VideoRender> VideoRender::Create() {
  return std::make_shared<VideoRenderImpl>(RenderConfig::Load(), RenderDraw::EndDraw);
}

VideoRenderImpl::VideoRenderImpl(const RenderConfig& config, RenderDraw::EndDrawFunction end_draw)
    : config_(config),
      statistics_(config_),
      render_draw_(config_, std::move(end_draw)),
      target_manager_(this, std::bind_front(&VideoRenderImpl::OnTargetMessage, this),
                      std::bind_front(&VideoRenderImpl::OnTargetDestroy, this)),
      presenter_(this, config_, render_draw_, target_manager_, statistics_) {
  subscriptions_.Add(orvane::GetAppChannel(contract::Channel::kMediaEngine),
                     contract::media_engine::Event::kFrameReady,
                     std::bind_front(&VideoRenderImpl::OnEventVideoRenderRedraw, this));
}

VideoRenderImpl::~VideoRenderImpl() {
  // Comes first, so that no event reaches this object while its targets are being unbound.
  subscriptions_.Clear();
  // The engine would go on decoding for a target that nobody shows.
  for (const auto& [key, target] : target_manager_.Snapshot()) media_engine_link::Unbind(*target);
}

bool VideoRenderImpl::AttachWindow(IHVWin* window) {
  ORVANE_LOG(Trace) << "win[" << window << "] ";
  // The presenter starts only once there is a window to draw on; DettachWindow goes the opposite
  // way.
  if (!render_draw_.AttachWindow(window)) return false;
  presenter_.Start();
  return true;
}

void VideoRenderImpl::DettachWindow() {
  ORVANE_LOG(Trace) << "target_manager_.size() = " << target_manager_.size()
                    << " overlapped_manager_.size() = "
                    << presenter_.composer().overlapped_key_count();
  // Stopped before the window is let go, so that the presenter does not work on a window that is
  // gone. The targets stay attached and bound.
  presenter_.Stop();
  render_draw_.DettachWindow();
}

bool VideoRenderImpl::AttachRenderTarget(IHVFrame* frame, RenderKey key, ScaleType mode,
                                         uint32_t background) {
  RENDER_LOG(Trace, key) << "mode = " << mode << " background = " << background << " frame["
                         << frame << "] ";
  // The manager refuses a key that is taken, so another element's target is detached first. The
  // same element again is left alone here, and the manager then answers false.
  if (IHVFrame* const previous = GetTargetFrame(key); previous && previous != frame) {
    RENDER_LOG(Error, key) << "an error occurred.";
    DettachRenderTarget(key);
  }
  presenter_.scheduler().AddKey(key);
  return target_manager_.AttachRenderTarget(frame, key, mode, background);
}

void VideoRenderImpl::DettachRenderTarget(RenderKey key) {
  const bool bound = IsTargetBound(key);
  RENDER_LOG(Trace, key) << "is_bound = " << bound;
  // The record goes last, because unbinding looks it up by key. Clear is needed as well, since
  // unbinding alone keeps the last frame.
  ClearOverlapped(key);
  Clear(key);
  if (bound) UnbindD2DView(key);
  target_manager_.DetachRenderTarget(key);
}

bool VideoRenderImpl::SetZoomEffectiveness(RenderKey key, bool effective) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  target->zoom.effective = effective;
  return true;
}

bool VideoRenderImpl::UpdateOriginalStreamSize(RenderKey key, uint32_t edge, uint32_t other_edge) {
  const auto target = RequireTarget(key);
  if (!target) return false;

  // The order of the edges does not matter: 1440 and 2560 give a square of 2560, which raises the
  // level from 1920 to 2560 and so renews the surface. 1280 and 720 give 1280, which stays at
  // level 1920 and keeps the surface.
  target->zoom.stream_edge = std::max(edge, other_edge);
  const auto side = static_cast<LONG>(target->zoom.stream_edge);
  media_engine_link::SendSize(*target, {side, side});
  const uint32_t level = TargetLevelForEdge(target->zoom.stream_edge);
  if (std::exchange(target->level, level) != level) presenter_.UpdateSurface(key, *target);
  return true;
}

bool VideoRenderImpl::UpdateRenderArea(RenderKey key, const D2D_RECT_F& destination,
                                       const D2D_RECT_F& source) {
  // A missing target is not logged here, unlike in the other setters.
  const auto target = target_manager_.Find(key);
  if (!target) return false;
  target->zoom.destination = destination;
  target->zoom.source = source;
  return true;
}

bool VideoRenderImpl::BindD2DView(RenderKey key, const std::string& root_view_id,
                                  const std::string& video_view_id) {
  ORVANE_LOG(Trace) << this << " key[" << key << "] root_view_id = " << root_view_id
                    << " video_view_id = " << video_view_id << " ";
  const auto target = RequireTarget(key);
  if (!target) return false;
  // The same root id again is refused and leaves the binding untouched. Another root id replaces
  // the binding, after the old one is undone below. The new id must not be empty, or the target
  // would still count as unbound.
  if (target->IsBound() && target->root_view_id == root_view_id) {
    ORVANE_LOG(Error) << "bind more than once";
    return false;
  }
  if (target->IsBound()) {
    RENDER_LOG(Error, key) << "target_info.root_view_id = " << target->root_view_id
                           << " target_info.video_view_id = " << target->video_view_id
                           << " should unbind first";
    UnbindD2DView(key);
  }

  // At the level that the stream's size set, which a draw would ask for next anyway. A target
  // that cannot be made leaves the record unbound, so that the next bind tries again instead of
  // being refused as a second one.
  const auto surface = presenter_.UpdateSurface(key, *target);
  if (!surface) {
    RENDER_LOG(Error, key) << "failed to get d2d render target";
    return false;
  }
  // Both ids are set before Bind, which is handed the record and not the ids.
  target->root_view_id = root_view_id;
  target->video_view_id = video_view_id;
  statistics_.Reset(key);
  media_engine_link::Bind(*target, surface);
  return true;
}

bool VideoRenderImpl::ReBindD2DView(RenderKey key, const std::string& video_view_id) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  if (!target->IsBound() || target->video_view_id.empty()) {
    RENDER_LOG(Error, key) << "haven't bind d2d view";
    return false;
  }
  // Only the video id changes. The root id stays, so engine events still find this key, and the
  // link gets the old id separately because the record already holds the new one.
  const std::string old_id = std::exchange(target->video_view_id, video_view_id);
  RENDER_LOG(Trace, key) << "target_info.root_view_id = " << target->root_view_id
                         << " old_video_view_id = " << old_id
                         << " video_view_id = " << video_view_id;
  media_engine_link::Rebind(*target, old_id);
  return true;
}

bool VideoRenderImpl::UnbindD2DView(RenderKey key) {
  const auto target = target_manager_.Find(key);
  if (!target || !target->IsBound()) {
    RENDER_LOG(Notice, key) << (target ? "haven't bind d2d view" : "can't find target");
    return false;
  }
  RENDER_LOG(Trace, key) << "target_info.root_view_id = " << target->root_view_id;
  statistics_.Reset(key);
  // The engine is told while the record still holds the ids; clearing them first would leave
  // nothing to name the view by.
  media_engine_link::Unbind(*target);
  target->root_view_id.clear();
  target->video_view_id.clear();
  return true;
}

bool VideoRenderImpl::IsTargetBound(RenderKey key) const {
  const auto target = target_manager_.Find(key);
  return target && target->IsBound();
}

std::optional<VideoRender::ViewIds> VideoRenderImpl::GetTargetInfo(RenderKey key) const {
  const auto target = target_manager_.Find(key);
  // No target gives no value, whereas an unbound target gives two empty ids.
  if (!target) return std::nullopt;
  return ViewIds{target->root_view_id, target->video_view_id};
}

bool VideoRenderImpl::UpdateSelectionState(RenderKey key, bool selected) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  const bool old = std::exchange(target->selected, selected);
  // An unchanged state costs no draw. A changed one is marked even for an unbound target, unlike a
  // new mode or mirroring.
  if (old == selected) return true;

  RENDER_LOG(Trace, key) << "select = " << selected << " old_select = " << old;
  MarkUpdated(key, Weight::kSelection);
  return true;
}

bool VideoRenderImpl::UpdateRenderMode(RenderKey key, ScaleType mode) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  const ScaleType old = std::exchange(target->mode, mode);
  // Sent even when the mode is unchanged. Only the new draw depends on a change and on a binding.
  media_engine_link::SendScaleType(*target);
  if (old == mode || !target->IsBound()) return true;

  RENDER_LOG(Trace, key) << "mode = " << mode << " old_mode = " << old;
  MarkUpdated(key, Weight::kVideo);
  return true;
}

bool VideoRenderImpl::SetMirrorEffect(RenderKey key, bool mirror) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  const bool old = std::exchange(target->mirror, mirror);
  // As with the mode, the engine is told each time, and a draw follows only for a bound target
  // whose mirroring has changed.
  media_engine_link::SendMirror(*target);
  if (old == mirror || !target->IsBound()) return true;

  RENDER_LOG(Trace, key) << "mirror = " << mirror << " old_mirror_state = " << old;
  MarkUpdated(key, Weight::kVideo);
  return true;
}

bool VideoRenderImpl::UpdateBackgroundColor(RenderKey key, uint32_t color) {
  const auto target = RequireTarget(key);
  if (!target) return false;
  const uint32_t old = std::exchange(target->background, color);
  // An unbound target just keeps the colour in its record, which Bind receives later. For a bound
  // one the engine is told, and no draw is marked here.
  if (old == color || !target->IsBound()) return true;

  RENDER_LOG(Trace, key) << "bkg_color = " << color << " old_bkg_color = " << old;
  media_engine_link::SendBackground(*target);
  return true;
}

bool VideoRenderImpl::AddOverlappedFrame(RenderKey key, IHVFrame* frame, float opacity,
                                         float rotation) {
  return presenter_.composer().AddOverlappedFrame(key, frame, opacity, rotation);
}

void VideoRenderImpl::ClearOverlapped(RenderKey key) { presenter_.composer().ClearOverlapped(key); }

std::optional<RenderKey> VideoRenderImpl::GetKeyByFrame(IHVFrame* frame) const {
  return target_manager_.FindKeyByFrame(frame);
}

IHVFrame* VideoRenderImpl::GetTargetFrame(RenderKey key) const {
  const auto target = target_manager_.Find(key);
  return target ? target->frame.Get() : nullptr;
}

void VideoRenderImpl::Refresh(RenderKey key) {
  RENDER_LOG(Trace, key);
  MarkUpdated(key, Weight::kVideo);
}

void VideoRenderImpl::Clear(RenderKey key) {
  RENDER_LOG(Trace, key);
  presenter_.Clear(key);
}

// Callers must check for null. The shared pointer they get keeps the record usable even if the key
// is detached meanwhile.
RenderTargetManager::TargetPtr VideoRenderImpl::RequireTarget(RenderKey key) const {
  auto target = target_manager_.Find(key);
  if (!target) RENDER_LOG(Error, key) << "can't find target";
  return target;
}

void VideoRenderImpl::MarkUpdated(RenderKey key, Weight weight) {
  // Changes made through this class count as updates, while the engine's events count as requests,
  // so the log tells the two apart.
  ++statistics_[key].updates;
  presenter_.scheduler().MarkDirtyKey(key, weight);
}

void VideoRenderImpl::OnEventVideoRenderRedraw(const framework::Variant& event) {
  if (!config_.follows_redraw_events() || !render_draw_.window()) return;
  const std::string root_view_id = event.GetStr(contract::media_engine::kRootViewId);
  // Has to be caught before the search, where an empty id would match any unbound target.
  if (root_view_id.empty()) {
    ORVANE_LOG(Error) << "root_view_id is empty.";
    return;
  }
  // Every render of the process hears every event.
  const std::optional<RenderKey> key = target_manager_.FindKeyByRootViewId(root_view_id);
  if (!key) return;
  ++statistics_[*key].requests;
  presenter_.scheduler().MarkDirtyKey(*key, Weight::kVideo);
}

void VideoRenderImpl::OnTargetMessage(RenderKey key, hv::Message& message) {
  // Held for the whole handling, since painting may lay the window out and a listener to that may
  // detach this target.
  const auto target = target_manager_.Find(key);
  if (!target) return;
  switch (message.id) {
    case hv::MessageId::kPaint:
      presenter_.OnTargetOnPaint(key, *target, message);
      break;
    case hv::MessageId::kSizeChanged:
      // While zoom is in effect the engine draws the stream's square, whose size does not depend
      // on the element, so the element's new size is not sent.
      if (!target->zoom.effective) media_engine_link::SendSize(*target, message.device_size);
      [[fallthrough]];
    case hv::MessageId::kPositionChanged:
    case hv::MessageId::kHiddenChanged:
    case hv::MessageId::kVisibilityChanged:
      presenter_.RenewPendingDraw(key);
      break;
    default:
      break;
  }
}

void VideoRenderImpl::OnTargetDestroy(IHVElement* frame) {
  ORVANE_LOG(Trace) << "frame[" << frame << "] ";
  // The listener knows only the element, so the key is searched for. The full detach then also
  // unbinds the engine's view and drops the overlapped frames.
  if (const auto key = target_manager_.FindKeyByFrame(frame)) return DettachRenderTarget(*key);
  ORVANE_LOG(Error) << "can't find target info frame[" << frame << "] ";
}
