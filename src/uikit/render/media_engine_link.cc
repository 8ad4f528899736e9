/*
 * Turns each call into a message on the media engine's channel. Requests about a video stream pass
 * through SendAboutStream, which adds the video view's id, and on to SendAboutArea, which adds the
 * root view's id and drops the request if the target is not bound. IsDriverBlocked concerns no
 * target, so it goes straight to Send.
 */
#include "uikit/render/media_engine_link.h"

#include <utility>

#include "contract/channels.h"
#include "framework/app_sdk.h"

namespace media_engine_link {
namespace {

using namespace contract::media_engine;
using framework::Variant;

Variant Send(Code code, const Variant& request) {
  Variant answer;
  // Without a channel the request is dropped and the caller gets an empty answer.
  if (framework::IChannel* engine = orvane::GetAppChannel(contract::Channel::kMediaEngine)) {
    engine->Send(code, request, &answer);
  }
  return answer;
}

void SendAboutArea(Code code, const RenderTarget& target, Variant request = Variant::Object()) {
  if (target.IsBound()) Send(code, request.Set(kRootViewId, target.root_view_id));
}

void SendAboutStream(Code code, const RenderTarget& target, Variant request = Variant::Object()) {
  request.Set(kVideoViewId, target.video_view_id);
  SendAboutArea(code, target, std::move(request));
}

}  // namespace

void Bind(const RenderTarget& target, ID2D1BitmapRenderTarget* surface) {
  const SIZE size = target.PictureSize();
  const Variant request = Variant::Object({{kRenderTarget, surface},
                                           {kWidth, size.cx},
                                           {kHeight, size.cy},
                                           {kBindBackground, target.background}});
  // Binding comes before starting, and both carry the same request.
  SendAboutStream(Code::kBind, target, request);
  SendAboutStream(Code::kStart, target, request);
  SendScaleType(target);
  // The engine has heard nothing of what was set while the target was not bound.
  if (target.mirror) SendMirror(target);
}

void Rebind(const RenderTarget& target, std::string_view old_video_view_id) {
  // Expects the target to hold the new id already. It does not go through SendAboutStream, which
  // would add that id a second time under another name.
  SendAboutArea(Code::kRebind, target,
                Variant::Object({{kOldVideoViewId, old_video_view_id},
                                 {kNewVideoViewId, target.video_view_id}}));
}

void Unbind(const RenderTarget& target) { SendAboutStream(Code::kUnbind, target); }

void Draw(const RenderTarget& target) { SendAboutArea(Code::kDraw, target); }

void SendSurface(const RenderTarget& target, ID2D1BitmapRenderTarget* surface) {
  SendAboutArea(Code::kReplaceTarget, target, Variant::Object({{kRenderTarget, surface}}));
}

void SendSize(const RenderTarget& target, SIZE size) {
  SendAboutStream(Code::kSetSize, target, Variant::Object({{kWidth, size.cx}, {kHeight, size.cy}}));
}

void SendScaleType(const RenderTarget& target) {
  SendAboutStream(Code::kSetScaleType, target, Variant::Object({{kScaleType, target.mode}}));
}

void SendMirror(const RenderTarget& target) {
  SendAboutStream(Code::kSetMirror, target, Variant::Object({{kMirror, target.mirror}}));
}

void SendBackground(const RenderTarget& target) {
  SendAboutArea(Code::kSetBackground, target, Variant::Object({{kBackground, target.background}}));
}

bool IsDriverBlocked(std::string_view manufacture, std::string_view version) {
  // The only request here whose answer is used.
  return Send(Code::kIsDriverBlocked,
              Variant::Object({{kManufacturer, manufacture}, {kDriverVersion, version}}))
      .AsBool();
}

}  // namespace media_engine_link
