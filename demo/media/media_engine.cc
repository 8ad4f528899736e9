/*
 * Binds video views to render targets on the media engine's channel and paces their redrawing. A
 * repeating timer announces a frame, the UI answers with a draw request, and the view is drawn
 * inside that request. Each binding's delivery and announcement time record where it stands in
 * this exchange, and the tick reads them to choose whose turn is next. A change of settings clears
 * the announcement, which puts the view ahead of the turns. The timer starts on request for a
 * bound view and stops with the last unbinding.
 */
#include "contract/media_engine.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basalt/timer.h"
#include "demo/application/preferences.h"
#include "demo/core/runtimes.h"
#include "demo/core/world.h"
#include "demo/media/stream_id.h"
#include "demo/media/video_view.h"
#include "demo/video/stage.h"

namespace demo {
namespace {

using namespace contract::media_engine;
using framework::Variant;

constexpr int kTickMs = 20;
constexpr int kShortestFrameMs = 60;
// The UI does not draw what is hidden, so waiting for it has to end.
constexpr int kPatienceMs = 500;

// Direct2D may run in software. Views therefore take turns, each followed by a pause of about what
// its frame costs there, and the UI never has to draw many at once.
int64_t PauseAfterFrame(SIZE size) {
  // A view of 1280 x 720 gives 20 + 921600 / 10000 = 112 ms, and one of 320 x 180 gives 20 + 5 =
  // 25 ms.
  constexpr int kFixedMs = 20;
  constexpr int kPixelsPerMs = 10'000;
  return kFixedMs + int64_t{size.cx} * size.cy / kPixelsPerMs;
}

SIZE SizeIn(const Variant& request) {
  return {request.GetInt32(kWidth), request.GetInt32(kHeight)};
}

ID2D1BitmapRenderTarget* TargetIn(const Variant& request) {
  return request.GetPtr<ID2D1BitmapRenderTarget>(kRenderTarget);
}

// Serves the media engine's channel with the pictures of stream_id.h. It rests while no view is
// bound.
class MediaEngine {
 public:
  MediaEngine() {
    Serve(Code::kBind, [this](const Variant& request) { Bind(request); });
    Serve(Code::kUnbind, [this](const Variant& request) { Unbind(request); });
    ServeView(Code::kDraw, [](Binding& binding, const Variant&) {
      binding.view.Draw();
      binding.delivery = Delivery::kDrawn;
    });
    // Goes through ServeView, so the request has an effect only when it names a bound view, and
    // the timer does not start without one.
    ServeView(Code::kStart, [this](Binding&, const Variant&) { Start(); });

    ServeChange(Code::kSetSize, [](Binding& binding, const Variant& request) {
      binding.view.settings().size = SizeIn(request);
    });
    ServeChange(Code::kSetScaleType, [](Binding& binding, const Variant& request) {
      binding.view.settings().scale_type = request.GetEnum(kScaleType, ScaleType::kFit);
    });
    ServeChange(Code::kSetMirror, [](Binding& binding, const Variant& request) {
      binding.view.settings().mirror = request.GetBool(kMirror);
    });
    ServeChange(Code::kSetBackground, [](Binding& binding, const Variant& request) {
      binding.view.settings().background = request.GetUint32(kBackground);
    });
    ServeChange(Code::kReplaceTarget, [](Binding& binding, const Variant& request) {
      binding.view.SetTarget(TargetIn(request));
    });
    ServeChange(Code::kRebind, [](Binding& binding, const Variant& request) {
      binding.view.SetStream(request.GetStr(kNewVideoViewId));
      binding.size_announced = false;
    });
    channel_.Serve(Code::kIsDriverBlocked, [](const Variant&) { return Variant(false); });
    beauty_changed_ = preferences_.changed.Connect([this] { FollowBeauty(); });
  }

 private:
  // What became of a view's last frame.
  enum class Delivery { kAwaited, kDrawn, kIgnored };

  struct Binding {
    Binding(const Variant& request, float beauty)
        : view(request.GetStr(kVideoViewId), TargetIn(request),
               {.size = SizeIn(request),
                .background = request.GetUint32(kBindBackground),
                .beauty = beauty}) {}

    VideoView view;
    bool size_announced = false;
    Delivery delivery = Delivery::kAwaited;
    std::optional<int64_t> announced_ms;  // None: the next tick announces a frame.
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
      const auto found = bindings_.find(request.GetStr(kRootViewId));
      if (found != bindings_.end()) handler(found->second, request);
    });
  }

  // The view gets its next frame at once.
  void ServeChange(Code code, ViewHandler handler) {
    // The change comes first. Clearing the time then makes the next tick announce the view without
    // a turn or the kShortestFrameMs wait, and kAwaited makes the other views hold their turns
    // until it is drawn or the patience runs out.
    ServeView(code, [handler](Binding& binding, const Variant& request) {
      handler(binding, request);
      binding.delivery = Delivery::kAwaited;
      binding.announced_ms.reset();
    });
  }

  void Bind(const Variant& request) {
    const std::string root_view_id = request.GetStr(kRootViewId);
    // try_emplace leaves an existing entry alone, so the old binding has to go first for a second
    // bind of the same id to take effect.
    bindings_.erase(root_view_id);
    bindings_.try_emplace(root_view_id, request, Beauty());
  }

  float Beauty() const {
    constexpr float kMostLevel = 100;
    return static_cast<float>(preferences_.Get(kBeautyLevel).AsInt32(0)) / kMostLevel;
  }

  // The user's own cameras show the new look at once.
  void FollowBeauty() {
    const float beauty = Beauty();
    for (auto& [root_view_id, binding] : bindings_) {
      VideoView& view = binding.view;
      if (!IsLocalCameraStream(view.stream_id()) || view.settings().beauty == beauty) continue;
      view.settings().beauty = beauty;
      // A CameraPicture's look is const, so the same stream is set again, after the setting has
      // changed, to bring the new beauty in.
      view.SetStream(view.stream_id());
      binding.delivery = Delivery::kAwaited;
      binding.announced_ms.reset();
    }
  }

  void Unbind(const Variant& request) {
    bindings_.erase(request.GetStr(kRootViewId));
    if (bindings_.empty()) timer_.Stop();
  }

  void Start() {
    if (!timer_.IsRunning()) timer_.StartRepeating(kTickMs, [this] { Tick(); });
  }

  void Tick() {
    const int64_t now = basalt::NowMs();
    // The turn is given before the walk below, which then announces the chosen view in this same
    // tick.
    if (now >= next_turn_ms_ && !IsAwaitingDraw(now)) GiveNextTurn(now);

    // Listeners may bind and unbind, so nothing is emitted while the bindings are walked.
    std::vector<std::pair<Event, Variant>> events;
    for (auto& [root_view_id, binding] : bindings_) {
      if (!std::exchange(binding.size_announced, true)) {
        events.emplace_back(Event::kStreamSize, DescribeSize(binding.view));
      }
      if (binding.announced_ms) continue;
      binding.announced_ms = now;
      events.emplace_back(Event::kFrameReady, Variant::Object({{kRootViewId, root_view_id}}));
    }
    // The events hold their own values, so one is still emitted for a view that an earlier
    // listener has unbound.
    for (const auto& [event, value] : events) channel_.Emit(event, value);
  }

  bool IsAwaitingDraw(int64_t now) const {
    return std::ranges::any_of(bindings_, [now](const auto& entry) {
      const Binding& binding = entry.second;
      // A view not yet announced counts as announced just now and blocks the turns. One announced
      // at 1000 and not drawn blocks them until 1500.
      return binding.delivery == Delivery::kAwaited &&
             now - binding.announced_ms.value_or(now) < kPatienceMs;
    });
  }

  void GiveNextTurn(int64_t now) {
    Binding* const next = LongestWaiting(now);
    if (!next) return;
    // A view still awaited here has outlasted kPatienceMs. It becomes ignored: it keeps its turns,
    // but no longer holds up the others until a draw or a change of settings.
    next->delivery = next->delivery == Delivery::kDrawn ? Delivery::kAwaited : Delivery::kIgnored;
    next->announced_ms.reset();
    const int64_t pause = PauseAfterFrame(next->view.settings().size);
    // Counting from the planned time keeps a late tick from adding delay, and the lower bound
    // prevents a burst after idle time. With a pause of 112, a turn due at 1000 and given at 1010
    // puts the next at 1112; given at 5000, at 5092.
    next_turn_ms_ = std::max(next_turn_ms_, now - kTickMs) + pause;
  }

  Binding* LongestWaiting(int64_t now) {
    Binding* longest = nullptr;
    for (auto& [root_view_id, binding] : bindings_) {
      if (!binding.announced_ms || now - *binding.announced_ms < kShortestFrameMs) continue;
      // A drawn view drops out until it has a new frame. An ignored one stays in, since its last
      // frame was not drawn.
      if (binding.delivery == Delivery::kDrawn && !binding.view.HasNewFrame()) continue;
      if (!longest || binding.announced_ms < longest->announced_ms) longest = &binding;
    }
    return longest;
  }

  static Variant DescribeSize(const VideoView& view) {
    const SIZE size = view.picture().native_size();
    return Variant::Object(
        {{kStreamId, view.stream_id()}, {kRenderHeight, size.cx}, {kRenderWidth, size.cy}});
  }

  framework::EventChannel& channel_ = AppChannel(contract::Channel::kMediaEngine);
  Preferences& preferences_ = World::Get<Preferences>();
  std::map<std::string, Binding> bindings_;
  int64_t next_turn_ms_ = 0;
  // Declared after bindings_ and so destroyed before them, as is the connection below.
  basalt::Timer timer_;
  Connection beauty_changed_;
};

const ServiceRegistration<MediaEngine> kRegistration;

}  // namespace
}  // namespace demo
