/*
 * Logs what a view sends to its model and then, where the test has asked for it, runs a scripted
 * reply inside the same call. The two kinds of action have separate logs and separate responder
 * maps, so one number can serve in both without mixing. View states are kept in order as well, and
 * released() is worked out from that list.
 */
#include "support/runtime/recording_view_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace test {

using framework::Id;
using framework::Variant;

Sent::Sent(Id id, Variant argument) : id(id.value), argument(std::move(argument)) {}

std::ostream& operator<<(std::ostream& out, const Sent& sent) {
  return out << sent.id << ": " << sent.argument;
}

int SentLog::Count(Id id) const {
  return static_cast<int>(std::ranges::count(entries_, id.value, &Sent::id));
}

Variant SentLog::Last(Id id) const {
  // Searched from the back: after 4 with "a" and then 4 with "b", this finds "b".
  const auto found = std::ranges::find(entries_.rbegin(), entries_.rend(), id.value, &Sent::id);
  if (found != entries_.rend()) return found->argument;
  // A non-fatal failure: the test goes on with a default Variant.
  ADD_FAILURE() << id.value << " was not sent, only " << testing::PrintToString(entries_);
  return {};
}

std::vector<Sent> SentLog::Take() { return std::exchange(entries_, {}); }

void RecordingViewModel::WhenAction(Id action, Responder responder) {
  action_responders_[action.value] = std::move(responder);
}

void RecordingViewModel::WhenDoAction(Id action, Responder responder) {
  do_action_responders_[action.value] = std::move(responder);
}

RecordingViewModel::Handle RecordingViewModel::BuildAlert(const Variant& description,
                                                          ResultCallback on_result) {
  if (!on_result) {
    on_result = [this](Handle, int result, const Variant& extra) {
      // Reached through a bare `this`, so the model must still exist when the user answers.
      alert_answers.push_back({result, extra});
    };
  }
  return StatefulViewModel::BuildAlert(description, std::move(on_result));
}

void RecordingViewModel::OnViewStateChanged(framework::ViewState state) {
  // Recorded first, so that released() is already true inside the responder.
  view_states.push_back(state);
  if (state == framework::ViewState::kReleased && on_release_) on_release_();
}

bool RecordingViewModel::released() const {
  return std::ranges::count(view_states, framework::ViewState::kReleased) > 0;
}

void RecordingViewModel::OnAction(int action, Variant& argument) {
  actions.Add({Id(action), argument});
  // The lookup adds an empty responder for an unknown action, which tests false. Calling a copy
  // lets a responder replace itself through WhenAction while it runs.
  if (const Responder responder = action_responders_[action]) responder(argument);
}

void RecordingViewModel::OnDoAction(int action, Variant& argument) {
  do_actions.Add({Id(action), argument});
  if (const Responder responder = do_action_responders_[action]) responder(argument);
}

void RecordingViewModel::OnAttach() {
  if (on_attach_) on_attach_();
}

}  // namespace test
