#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "basalt/timer.h"
#include "contract/media_engine.h"
#include "demo/core/runtimes.h"
#include "demo/core/world.h"
#include "demo/media/video_view.h"

namespace demo {
namespace {

using contract::media_engine::Code;
using contract::media_engine::Event;
using contract::media_engine::ScaleType;
using framework::Variant;

constexpr int kTickMs = 20;
constexpr int kMovingFrameMs = 60;
constexpr int kStillFrameMs = 1000;
// Direct2D may run in software, so the frames of all views together stay within these, and many or
// large views get fewer each.
constexpr int64_t kMinMsPerFrame = 10;
constexpr int64_t kPixelsPerMs = 15'000;

SIZE SizeIn(const Variant& request) {
  return {request.GetInt32("width"), request.GetInt32("height")};
}

ID2D1RenderTarget* TargetIn(const Variant& request) {
  return request.GetPtr<ID2D1BitmapRenderTarget>("render_target");
}

// Serves the media engine's channel with the pictures of stream_id.h. It rests while no view is
// bound.
class MediaEngine {
 public:
  MediaEngine() {
    Serve(Code::kBind, [this](const Variant& request) { Bind(request); });
    Serve(Code::kUnbind, [this](const Variant& request) { Unbind(request); });
    ServeView(Code::kDraw, [](Binding& binding, const Variant&) { binding.view.Draw(); });
    ServeView(Code::kStart, [this](Binding&, const Variant&) { Start(); });

    ServeChange(Code::kSetSize, [](Binding& binding, const Variant& request) {
      binding.view.settings().size = SizeIn(request);
    });
    ServeChange(Code::kSetScaleType, [](Binding& binding, const Variant& request) {
      binding.view.settings().scale_type = request.GetEnum("scale_type", ScaleType::kFit);
    });
    ServeChange(Code::kSetMirror, [](Binding& binding, const Variant& request) {
      binding.view.settings().mirror = request.GetBool("mirror");
    });
    ServeChange(Code::kSetBackground, [](Binding& binding, const Variant& request) {
      binding.view.settings().background = request.GetUint32("background_color");
    });
    ServeChange(Code::kReplaceTarget, [](Binding& binding, const Variant& request) {
      binding.view.SetTarget(TargetIn(request));
    });
    ServeChange(Code::kRebind, [](Binding& binding, const Variant& request) {
      binding.view.SetStream(request.GetStr("new_video_view_id"));
      binding.size_announced = false;
    });
    channel_.Serve(Code::kIsDriverBlocked, [](const Variant&) { return Variant(false); });
  }

 private:
  struct Binding {
    explicit Binding(const Variant& request)
        : view(request.GetStr("video_view_id"), TargetIn(request),
               {.size = SizeIn(request), .background = request.GetUint32("bkg_color")}) {}

    VideoView view;
    bool size_announced = false;
    int64_t next_frame_ms = 0;
  };

  using ViewHandler = std::function<void(Binding& binding, const Variant& request)>;

  void Serve(Code code, std::function<void(const Variant& request)> handler) {
    channel_.Serve(code, [handler](const Variant& request) {
      handler(request);
      return Variant();
    });
  }

  void ServeView(Code code, ViewHandler handler) {
    Serve(code, [this, handler](const Variant& request) {
      const auto found = bindings_.find(request.GetStr("root_view_id"));
      if (found != bindings_.end()) handler(found->second, request);
    });
  }

  // The view gets its next frame at once.
  void ServeChange(Code code, ViewHandler handler) {
    ServeView(code, [handler](Binding& binding, const Variant& request) {
      handler(binding, request);
      binding.next_frame_ms = 0;
    });
  }

  void Bind(const Variant& request) {
    const std::string root_view_id = request.GetStr("root_view_id");
    bindings_.erase(root_view_id);
    bindings_.try_emplace(root_view_id, request);
  }

  void Unbind(const Variant& request) {
    bindings_.erase(request.GetStr("root_view_id"));
    if (bindings_.empty()) timer_.Stop();
  }

  void Start() {
    if (!timer_.IsRunning()) timer_.StartRepeating(kTickMs, [this] { Tick(); });
  }

  void Tick() {
    // Listeners may bind and unbind, so nothing is emitted while the bindings are walked.
    std::vector<std::pair<Event, Variant>> events;
    const int64_t now = basalt::NowMs();
    const int64_t moving_interval = MovingFrameInterval();
    int64_t stagger = 0;
    for (auto& [root_view_id, binding] : bindings_) {
      if (!std::exchange(binding.size_announced, true)) {
        events.emplace_back(Event::kStreamSize, DescribeSize(binding.view));
      }
      if (now < binding.next_frame_ms) continue;
      events.emplace_back(Event::kFrameReady, Variant::Object({{"root_view_id", root_view_id}}));
      // Views that are due together drift apart, so that no tick has to draw them all.
      const bool moving = binding.view.picture().is_moving();
      binding.next_frame_ms = now + (moving ? moving_interval : kStillFrameMs) + stagger;
      if (moving_interval > kMovingFrameMs) stagger += kMinMsPerFrame / 2;
    }
    for (const auto& [event, value] : events) channel_.Emit(event, value);
  }

  int64_t MovingFrameInterval() const {
    int64_t round_ms = 0;
    for (const auto& [root_view_id, binding] : bindings_) {
      if (!binding.view.picture().is_moving()) continue;
      const SIZE size = binding.view.settings().size;
      round_ms += std::max(kMinMsPerFrame, int64_t{size.cx} * size.cy / kPixelsPerMs);
    }
    return std::max<int64_t>(kMovingFrameMs, round_ms);
  }

  static Variant DescribeSize(const VideoView& view) {
    const SIZE size = view.picture().native_size();
    return Variant::Object(
        {{"stream_id", view.stream_id()}, {"render_height", size.cx}, {"render_width", size.cy}});
  }

  framework::EventChannel& channel_ = AppChannel(contract::Channel::kMediaEngine);
  std::map<std::string, Binding> bindings_;
  basalt::Timer timer_;
};

const ServiceRegistration<MediaEngine> kRegistration;

}  // namespace
}  // namespace demo
