#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "contract/alerts.h"
#include "contract/model_id.h"
#include "demo/core/runtimes.h"
#include "framework/view.h"
#include "support/runtime/recording_view_model.h"

namespace test {

// Stands in for the view of a demo model, and records what the model tells it.
//
//   const auto view = ModelProbe::Attach(kModelId, {Property::kNickname});
//   view->SendAction(Action::kSave, form);
//   EXPECT_EQ(view->properties.Last(Property::kNickname), "Ada");
class ModelProbe : public framework::View<framework::StatefulViewModel>,
                   public std::enable_shared_from_this<ModelProbe> {
 public:
  static std::shared_ptr<ModelProbe> Attach(contract::ModelId model_id,
                                            std::initializer_list<framework::Id> properties = {},
                                            demo::Module module = demo::Module::kApp,
                                            framework::Variant context = {});

  ~ModelProbe() override { DropViewModel(); }

  // The description of the alert that was built last and is still open; null when there is none.
  framework::Variant OpenAlert() const;
  void AnswerAlert(contract::alert::Result result, const framework::Variant& extra = {});

  SentLog properties;
  SentLog states;
  // The router events in this view's name, by contract::router::Event, without "router_context".
  SentLog routes;
  std::vector<std::string> toasts;
  bool loading = false;

 private:
  using Model = framework::StatefulViewModel;

  struct Alert {
    framework::Variant description;
    Model::ResultCallback on_result;
  };

  std::weak_ptr<void> GetLifetime() override { return weak_from_this(); }
  void RegisterViewHandlers(Model* model) override;
  void ListenToRouters();

  std::map<Model::Handle, Alert> alerts_;
  Model::Handle last_alert_ = 0;
  framework::ChannelSubscriptions subscriptions_;
};

}  // namespace test
