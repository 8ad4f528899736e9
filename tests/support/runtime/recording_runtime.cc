/*
 * Hands out recording models and channels, made on demand and kept by number. A model may wait
 * here for a test to fill it; a request then moves it to those handed out and prepares it before
 * the caller has it. A channel is made once for its number and shared from then on. The
 * application's variant puts itself in place of the current runtime while it lives.
 */
#include "support/runtime/recording_runtime.h"

#include <utility>

#include "contract/channels.h"
#include "contract/router.h"
#include "framework/app_sdk.h"

namespace test {

using framework::Id;
using framework::Variant;

bool RecordingChannel::Send(Id code, const Variant& request, Variant* answer) {
  {
    const std::scoped_lock lock(mutex_);
    sent_.Add({code, request});
  }
  // Called after the lock is released, since a handler that sends or counts on this same channel
  // would otherwise lock the mutex twice on one thread. The request is recorded by then, so the
  // handler finds it in the count.
  EventChannel::Send(code, request, answer);
  return true;
}

int RecordingChannel::Count(Id code) const {
  const std::scoped_lock lock(mutex_);
  return sent_.Count(code);
}

Variant RecordingChannel::Last(Id code) const {
  const std::scoped_lock lock(mutex_);
  return sent_.Last(code);
}

std::vector<Sent> RecordingChannel::Take() {
  const std::scoped_lock lock(mutex_);
  return sent_.Take();
}

RecordingRuntime::ModelPtr RecordingRuntime::Model(contract::ModelId model_id) {
  // Once two models are handed out, this gives the second and no longer makes a waiting one. First
  // values for a third have to come from WhenCreated.
  const auto& models = handed_out_[static_cast<int>(model_id)];
  if (!models.empty()) return models.back();
  ModelPtr& waiting = waiting_[static_cast<int>(model_id)];
  if (!waiting) waiting = std::make_shared<RecordingViewModel>();
  return waiting;
}

void RecordingRuntime::WhenCreated(contract::ModelId model_id,
                                   std::function<void(RecordingViewModel&)> prepare) {
  preparations_[static_cast<int>(model_id)] = std::move(prepare);
}

RecordingChannel& RecordingRuntime::Channel(Id number) {
  const std::scoped_lock lock(channels_mutex_);
  auto& channel = channels_[number.value];
  if (!channel) channel = std::make_shared<RecordingChannel>();
  // The reference outlasts the lock: the map keeps each channel until the runtime goes.
  return *channel;
}

std::shared_ptr<framework::StatefulViewModel> RecordingRuntime::GetViewModel(Id model_id) {
  // Emptying the slot makes the waiting model serve one request only; the next gets a new one.
  ModelPtr model = std::exchange(waiting_[model_id.value], nullptr);
  if (!model) model = std::make_shared<RecordingViewModel>();
  // Listed before it is prepared, so Model called from within the preparation gives this same
  // model.
  handed_out_[model_id.value].push_back(model);
  if (const auto& prepare = preparations_[model_id.value]) prepare(*model);
  return model;
}

// The former runtime is read before this one takes its place. Where two are nested, the inner one
// must go first for the right one to be restored.
RecordingAppRuntime::RecordingAppRuntime() : previous_(orvane::GetAppModuleRuntime()) {
  orvane::SetAppModuleRuntime(this);
}

RecordingAppRuntime::~RecordingAppRuntime() { orvane::SetAppModuleRuntime(previous_); }

std::vector<std::string> RecordingAppRuntime::TakeLog() {
  std::vector<std::string> texts;
  for (const Sent& record : Channel(contract::Channel::kLog).Take()) {
    texts.push_back(record.argument.GetStr(contract::log_channel::kContent));
  }
  return texts;
}

std::vector<Variant> RecordingAppRuntime::TakeRouterRequests() {
  std::vector<Variant> requests;
  // Take has given up these records, so each can be changed and moved from in place.
  for (Sent& request : Channel(contract::Channel::kRouter).Take()) {
    request.argument.Remove(contract::router::kContext);
    requests.push_back(std::move(request.argument));
  }
  return requests;
}

}  // namespace test
