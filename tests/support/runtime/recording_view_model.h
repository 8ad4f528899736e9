#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

#include "framework/stateful_view_model.h"

namespace test {

// An action that a view sent, or a code sent on a channel.
struct Sent {
  Sent(framework::Id id, framework::Variant argument = {});

  friend bool operator==(const Sent&, const Sent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Sent& sent);

  int id;
  framework::Variant argument;
};

// What was sent, in order.
//
//   EXPECT_EQ(model->actions.Last(Action::kJoin)["meeting_code"], "123456789");
//   EXPECT_THAT(model->actions.Take(), ElementsAre(Sent(Action::kMute, true),
//   Sent(Action::kBack)));
class SentLog {
 public:
  void Add(Sent sent) { entries_.push_back(std::move(sent)); }

  int Count(framework::Id id) const;
  // The latest argument. Fails the test when `id` was never sent.
  framework::Variant Last(framework::Id id) const;
  // Everything since the last Take, which the log then forgets.
  std::vector<Sent> Take();

 private:
  std::vector<Sent> entries_;
};

// A model that records what its view does and says what the test tells it to, with the timing of a
// real one: Publish before the view is built gives a first value.
class RecordingViewModel : public framework::StatefulViewModel {
 public:
  using Responder = std::function<void(framework::Variant& argument)>;

  struct AlertAnswer {
    int result;
    framework::Variant extra;
  };

  using StatefulViewModel::context;
  using StatefulViewModel::DisposeAlert;
  using StatefulViewModel::EnterState;
  using StatefulViewModel::HideToast;
  using StatefulViewModel::Publish;
  using StatefulViewModel::SendCommand;
  using StatefulViewModel::SetLoading;
  using StatefulViewModel::ShowAlert;
  using StatefulViewModel::ShowToast;
  using StatefulViewModel::UpdateAlert;

  // The responder runs inside the action, after it has been recorded.
  void WhenAction(framework::Id action, Responder responder);
  void WhenDoAction(framework::Id action, Responder responder);
  void WhenAttached(std::function<void()> responder) { on_attach_ = std::move(responder); }
  // As its view lets it go.
  void WhenReleased(std::function<void()> responder) { on_release_ = std::move(responder); }

  // Without a callback, the user's answers go to `alert_answers` and the alert stays open.
  Handle BuildAlert(const framework::Variant& description, ResultCallback on_result = nullptr);

  bool released() const;

  SentLog actions;
  SentLog do_actions;
  std::vector<framework::ViewState> view_states;
  std::vector<bool> shown;
  std::vector<int> options;
  std::vector<AlertAnswer> alert_answers;
  int stops = 0;

 private:
  void OnAction(int action, framework::Variant& argument) override;
  void OnDoAction(int action, framework::Variant& argument) override;
  void OnAttach() override;
  void OnViewStateChanged(framework::ViewState state) override;
  void OnViewShown(bool is_shown) override { shown.push_back(is_shown); }
  void OnStop() override { ++stops; }
  void OnOption(int option) override { options.push_back(option); }

  std::map<int, Responder> action_responders_;
  std::map<int, Responder> do_action_responders_;
  std::function<void()> on_attach_;
  std::function<void()> on_release_;
};

}  // namespace test
