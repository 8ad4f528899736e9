#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "contract/model_id.h"
#include "framework/event_channel.h"
#include "framework/module_runtime.h"
#include "support/runtime/recording_view_model.h"

namespace test {

// Records what the UI sends. Serve gives a code an answer, and Emit raises an event.
class RecordingChannel : public framework::EventChannel {
 public:
  bool Send(framework::Id code, const framework::Variant& request,
            framework::Variant* answer = nullptr) override;

  // These are SentLog's, and safe while other threads send.
  int Count(framework::Id code) const;
  framework::Variant Last(framework::Id code) const;
  std::vector<Sent> Take();

 private:
  mutable std::mutex mutex_;
  SentLog sent_;
};

// A back end that has every model and every channel, and records them all.
class RecordingRuntime : public framework::module::IModuleRuntime {
 public:
  using ModelPtr = std::shared_ptr<RecordingViewModel>;

  // The model of that id that was handed out last. While there is none, it is the one that the
  // first request will get, so that a test can give it first values.
  ModelPtr Model(contract::ModelId model_id);
  // All that were handed out, oldest first: one for each row or tile.
  std::vector<ModelPtr> Models(contract::ModelId model_id) {
    return handed_out_[static_cast<int>(model_id)];
  }
  // Runs for each model of that id just before it is handed out.
  void WhenCreated(contract::ModelId model_id, std::function<void(RecordingViewModel&)> prepare);

  RecordingChannel& Channel(framework::Id number);

  std::shared_ptr<framework::StatefulViewModel> GetViewModel(framework::Id model_id) override;
  framework::IChannel* GetChannel(framework::Id number) override { return &Channel(number); }

 private:
  std::map<int, ModelPtr> waiting_;
  std::map<int, std::vector<ModelPtr>> handed_out_;
  std::map<int, std::function<void(RecordingViewModel&)>> preparations_;
  std::mutex channels_mutex_;
  std::map<int, std::shared_ptr<RecordingChannel>> channels_;
};

// A recording runtime that is the application's runtime for as long as it lives.
class RecordingAppRuntime : public RecordingRuntime {
 public:
  RecordingAppRuntime();
  ~RecordingAppRuntime() override;

  // The texts of the log records since the last call.
  std::vector<std::string> TakeLog();
  // The router requests of views since the last call, each without its "router_context".
  std::vector<framework::Variant> TakeRouterRequests();

 private:
  framework::module::IModuleRuntime* const previous_;
};

}  // namespace test
