/*
 * Attaches a recording view to a demo model, so that a test can see what the model sends and
 * answer its alerts. Attach subscribes to the wanted properties and the routers before it tells
 * the model of the view, so that nothing sent on attaching is missed. The handlers then fill the
 * logs and keep the open alerts by handle.
 */
#include "support/demo/model_probe.h"

#include <gtest/gtest.h>

#include "contract/channels.h"
#include "contract/router.h"
#include "demo/core/world.h"

namespace test {

using framework::Variant;

std::shared_ptr<ModelProbe> ModelProbe::Attach(contract::ModelId model_id,
                                               std::initializer_list<framework::Id> properties,
                                               demo::Module module, Variant context) {
  const auto probe = std::make_shared<ModelProbe>();
  const auto model = demo::World::Get<demo::Runtimes>().Of(module).GetViewModel(model_id);
  if (!model) {
    ADD_FAILURE() << "no demo model has the id " << static_cast<int>(model_id);
    // The test has failed by now, but the caller still gets a probe and not null, though one
    // without a model.
    return probe;
  }
  probe->SetViewModel(model);
  for (const framework::Id property : properties) {
    // Captures a plain pointer to the log, so the subscription does not keep the probe alive.
    model->Subscribe(property, [log = &probe->properties, property](const Variant& value) {
      log->Add({property, value});
    });
  }
  probe->ListenToRouters();
  model->AttachView(context.Set(contract::kViewContext, probe->view_context()));
  return probe;
}

Variant ModelProbe::OpenAlert() const {
  // Handles only grow and the map is sorted, so its last entry is the newest open alert: when 3 of
  // 1, 2 and 3 is dismissed, 2 is next.
  return alerts_.empty() ? Variant() : alerts_.rbegin()->second.description;
}

void ModelProbe::AnswerAlert(contract::alert::Result result, const Variant& extra) {
  ASSERT_FALSE(alerts_.empty()) << "no alert is open";
  // Copies the entry, because the answer may make the model dismiss the alert, which erases it
  // from the map during the call.
  const auto [handle, alert] = *alerts_.rbegin();
  alert.on_result(handle, static_cast<int>(result), extra);
}

void ModelProbe::RegisterViewHandlers(Model* model) {
  model->SetStatefulHandler([this](const Variant& event) {
    states.Add({framework::Id(event.GetInt32(Model::kStateKey)), event[Model::kDataKey]});
  });
  model->SetAlertHandlers(
      [this](const Variant& description, Model::ResultCallback on_result) {
        // Counting up before use makes 1 the first handle.
        alerts_[++last_alert_] = {description, std::move(on_result)};
        return last_alert_;
      },
      nullptr, [this](Model::Handle alert) { alerts_.erase(alert); },
      [this](Model::Handle alert, const Variant& changes) {
        // Only the keys named in the changes are replaced; the rest of the description stays.
        for (const auto& [key, value] : changes.Members()) {
          alerts_[alert].description.Set(key.AsStr(), value);
        }
      });
  model->SetToastHandlers(
      [this](const Variant& description, const Model::ResultCallback&) {
        toasts.push_back(description.GetStr(contract::toast::kContent));
        return 0;
      },
      nullptr);
  model->SetLoadingHandler([this](Model::Handle, int operation, const Variant&) {
    // Any operation other than showing counts as the end of loading.
    loading = operation == static_cast<int>(contract::loading_indicator::Operation::kShow);
  });
}

void ModelProbe::ListenToRouters() {
  namespace router = contract::router;
  for (const auto module : {demo::Module::kApp, demo::Module::kLogin}) {
    for (const auto kind : {router::Event::kPage, router::Event::kNavigation}) {
      subscriptions_.Add(&demo::World::Get<demo::Runtimes>().Router(module), kind,
                         [this, kind](Variant event) {
                           // A router also carries events for other views, so those with another
                           // context are dropped.
                           if (event.GetInt64(router::kContext) != view_context()) return;
                           event.Remove(router::kContext);
                           routes.Add({kind, event});
                         });
    }
  }
}

}  // namespace test
