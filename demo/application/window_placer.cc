/*
 * Answers a report of window records by working out a new place for each companion on the host's
 * monitor. Each axis is computed on its own, and the moves go out together as one event, not as
 * the reply.
 */
#include <algorithm>

#include "contract/window_drag.h"
#include "demo/core/runtimes.h"
#include "demo/core/world.h"

namespace demo {
namespace {

using contract::window_drag::MoveKey;
using contract::window_drag::RecordKey;
using framework::Variant;

// Keeps the window's offset from its monitor's edge, as far as the host's monitor has room.
int Transfer(const Variant& window, const Variant& host, RecordKey position, RecordKey size,
             RecordKey monitor_position, RecordKey monitor_size) {
  const int offset = window.GetInt32(position) - window.GetInt32(monitor_position);
  // The max keeps clamp's upper bound from falling below its lower one; a window larger than the
  // monitor gets room 0 and sits at the edge.
  const int room = std::max(0, host.GetInt32(monitor_size) - window.GetInt32(size));
  // A window 800 wide, 700 from its monitor's left edge, moves to a monitor at 0 that is 1280
  // wide: room is 480, so it lands at 480. With an offset of 180 it would land at 180.
  return host.GetInt32(monitor_position) + std::clamp(offset, 0, room);
}

Variant MoveToMonitorOf(const Variant& host, const Variant& window) {
  using enum RecordKey;
  return Variant::Object(
      {{MoveKey::kLeft, Transfer(window, host, kLeft, kWidth, kMonitorLeft, kMonitorWidth)},
       {MoveKey::kTop, Transfer(window, host, kTop, kHeight, kMonitorTop, kMonitorHeight)},
       {MoveKey::kWidth, window[kWidth]},
       {MoveKey::kHeight, window[kHeight]},
       {MoveKey::kWindow, window[kWindow]}});
}

// Serves the window-drag channel: companions follow their host to its new monitor.
class WindowPlacer {
 public:
  WindowPlacer() {
    channel_.Serve(contract::window_drag::Code::kWindows, [this](const Variant& records) {
      Variant moves = Variant::Array();
      for (const Variant& record : records.AsArray()) {
        if (record.GetBool(RecordKey::kIsHost)) continue;
        // The host's record must be the last one. An empty report never gets here, as the loop
        // does not run.
        moves.Append(MoveToMonitorOf(records.AsArray().back(), record));
      }
      channel_.Emit(contract::window_drag::Event::kMove, moves);
      return Variant();
    });
  }

 private:
  framework::EventChannel& channel_ = AppChannel(contract::Channel::kWindowDrag);
};

const ServiceRegistration<WindowPlacer> kRegistration;

}  // namespace
}  // namespace demo
