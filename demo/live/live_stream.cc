/*
 * Imitates a streaming service with two timers: one carries the phase from starting to live and
 * from stopping to off, the other settles the pushes to targets. Changes to several fields edit a
 * copy of the state and set it whole, so observers never get a half-made one. tried_ and the
 * timers lie outside the state, so Reset clears them itself whenever the meeting's phase changes.
 */
#include "demo/live/live_stream.h"

#include <algorithm>
#include <utility>

namespace demo {

LiveStream::LiveStream() : phase_connection_(meeting_.phase_changed.Connect([this] { Reset(); })) {
  Reset();
}

std::string LiveStream::viewing_link() const { return kViewingUrl + meeting_.info().code; }

bool LiveStream::has_destination() const {
  return state->own_target ||
         std::ranges::any_of(state->targets, [](const Target& target) { return target.checked; });
}

void LiveStream::Start() {
  if (state->phase != Phase::kOff || !has_destination()) return;
  state.Set(&State::phase, Phase::kStarting);
  phase_timer_.StartOnce(kStartMs, [this] { GoOnAir(); });
}

void LiveStream::Stop() {
  if (state->phase != Phase::kLive) return;
  push_timer_.Stop();
  State next = *state;
  next.phase = Phase::kStopping;
  for (Target& target : next.targets) target.push = Push::kIdle;
  state.Set(std::move(next));
  phase_timer_.StartOnce(kStartMs, [this] { state.Set(&State::phase, Phase::kOff); });
}

void LiveStream::SetOwnTarget(bool on) { state.Set(&State::own_target, on); }

void LiveStream::SaveTarget(Target target) {
  State next = *state;
  const auto same = std::ranges::find(next.targets, target.id, &Target::id);
  if (same != next.targets.end()) {
    // LiveModel builds the target without this mark, so it is carried over from the old entry. A
    // new target beyond kMostTargets is dropped.
    target.checked = same->checked;
    *same = std::move(target);
  } else if (next.targets.size() < kMostTargets) {
    next.targets.push_back(std::move(target));
  }
  state.Set(std::move(next));
}

void LiveStream::RemoveTarget(const std::string& id) {
  State next = *state;
  std::erase_if(next.targets, [&id](const Target& target) { return target.id == id; });
  state.Set(std::move(next));
}

void LiveStream::ToggleTarget(const std::string& id) {
  State next = *state;
  for (Target& target : next.targets) {
    if (target.id != id) continue;
    target.checked = !target.checked;
    target.push = target.checked && on_air() ? Push::kConnecting : Push::kIdle;
  }
  state.Set(std::move(next));
  ConnectTargets();
}

void LiveStream::Retry(const std::string& id) {
  const Target* target = Find(id);
  if (!target || target->push != Push::kFailed) return;
  State next = *state;
  std::ranges::find(next.targets, id, &Target::id)->push = Push::kConnecting;
  state.Set(std::move(next));
  ConnectTargets();
}

void LiveStream::PutIntoSlot(int slot, const std::string& member_id) {
  if (slot < 0 || slot >= kSlots) return;
  State next = *state;
  // The members trade places: C put into slot 0 of [A, B, C, D] first moves A to C's slot, giving
  // [C, B, A, D]. member_id may refer into LiveModel's member_rows_, which is rebuilt when the
  // state changes, so it must be read before state.Set.
  for (std::string& holder : next.layout) {
    if (holder == member_id) holder = next.layout[slot];
  }
  next.layout[slot] = member_id;
  // Only on the air may the two layouts differ after this, until ApplyLayout.
  if (!on_air()) next.streamed_layout = next.layout;
  state.Set(std::move(next));
}

void LiveStream::ApplyLayout() { state.Set(&State::streamed_layout, state->layout); }

void LiveStream::Reset() {
  phase_timer_.Stop();
  push_timer_.Stop();
  tried_.clear();
  State fresh;
  const std::vector<Member>& members = meeting_.roster.members();
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(members.size()); ++slot) {
    fresh.layout[slot] = members[slot].id;
  }
  fresh.streamed_layout = fresh.layout;
  state.Set(std::move(fresh));
}

void LiveStream::GoOnAir() {
  State next = *state;
  next.phase = Phase::kLive;
  next.streamed_layout = next.layout;
  for (Target& target : next.targets) {
    if (target.checked) target.push = Push::kConnecting;
  }
  state.Set(std::move(next));
  ConnectTargets();
}

void LiveStream::ConnectTargets() {
  const bool connecting = std::ranges::any_of(
      state->targets, [](const Target& target) { return target.push == Push::kConnecting; });
  // One timer serves all targets, and FinishPushes settles every one that is connecting by then.
  if (connecting) push_timer_.StartOnce(kPushMs, [this] { FinishPushes(); });
}

void LiveStream::FinishPushes() {
  State next = *state;
  for (Target& target : next.targets) {
    if (target.push != Push::kConnecting) continue;
    // insert reports true the first time it sees an id: the first push of "a" fails, and after
    // Retry the second goes live. Stop leaves tried_ alone, so a target that failed once connects
    // directly when the stream starts again.
    target.push = tried_.insert(target.id).second ? Push::kFailed : Push::kLive;
  }
  state.Set(std::move(next));
}

const LiveStream::Target* LiveStream::Find(const std::string& id) const {
  const auto found = std::ranges::find(state->targets, id, &Target::id);
  return found == state->targets.end() ? nullptr : &*found;
}

}  // namespace demo
