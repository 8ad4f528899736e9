/*
 * Keeps timers and posted calls for callback objects, each found by its callback and id. The keys
 * are plain pointers; the reference that keeps a callback alive sits in the timer's function or in
 * the PendingCall. Timers live in their map until they fire once or are erased, whereas the map of
 * pending calls holds weak pointers and the posted task is the owner. Both erasing functions go
 * through Extract.
 */
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "atl/com_ptr.h"
#include "basalt/never_destroyed.h"
#include "basalt/timer.h"

namespace ZRTimer {
namespace {

using Key = std::pair<IUnknown*, ZRTimerId>;

// Owned by its posted task, so that it ends with that task. Empty once it was erased.
using PendingCall = ATL::CComPtr<IZRAsyncCallback>;

std::map<Key, basalt::Timer>& Timers() {
  static basalt::NeverDestroyed<std::map<Key, basalt::Timer>> timers;
  return *timers;
}

std::map<Key, std::weak_ptr<PendingCall>>& PendingCalls() {
  static basalt::NeverDestroyed<std::map<Key, std::weak_ptr<PendingCall>>> calls;
  return *calls;
}

// Takes the entries out before any is destroyed, since releasing a callback can lead back here.
template <typename Map>
std::vector<typename Map::node_type> Extract(Map& map, IUnknown* callback, ZRTimerId id) {
  std::vector<typename Map::node_type> nodes;
  auto entry = map.lower_bound({callback, id});
  while (entry != map.end() && entry->first.first == callback &&
         (id == kAllIds || entry->first.second == id)) {
    nodes.push_back(map.extract(entry++));
  }
  return nodes;
}

}  // namespace

bool SetInterval(int interval_ms, IZRTimerCallback* callback, ZRTimerId id) {
  if (!callback) return false;
  // A second call with the same callback and id finds the same Timer, whose start replaces the
  // earlier schedule.
  Timers()[{callback, id}].StartRepeating(
      interval_ms, [held = ATL::CComPtr(callback), id] { held->OnTimer(id); });
  return true;
}

bool SetTimeout(int delay_ms, IZRTimerCallback* callback, ZRTimerId id) {
  if (!callback) return false;
  Timers()[{callback, id}].StartOnce(delay_ms, [held = ATL::CComPtr(callback), id] {
    // The entry goes before the call, so that OnTimer can set the same id again without losing the
    // new timer.
    Timers().erase({held.Get(), id});
    held->OnTimer(id);
  });
  return true;
}

void EraseTimerCallback(IZRTimerCallback* callback, ZRTimerId id) {
  Extract(Timers(), callback, id);
}

bool SetAsyncCallback(IZRAsyncCallback* callback, ZRTimerId id) {
  if (!callback) return false;
  std::weak_ptr<PendingCall>& pending = PendingCalls()[{callback, id}];
  // A call that is still waiting serves this request too, so two requests in a row lead to one
  // OnAsyncCall.
  if (!pending.expired()) return true;

  const auto call = std::make_shared<PendingCall>(callback);
  pending = call;
  basalt::Post([call, id] {
    // An erased call leaves here without touching the map, where a newer call may by now have the
    // same key.
    if (!*call) return;
    PendingCalls().erase({call->Get(), id});
    (*call)->OnAsyncCall(id);
  });
  return true;
}

void EraseAsyncCallback(IZRAsyncCallback* callback, ZRTimerId id) {
  for (const auto& node : Extract(PendingCalls(), callback, id)) {
    if (const auto call = node.mapped().lock()) call->Reset();
  }
}

}  // namespace ZRTimer
