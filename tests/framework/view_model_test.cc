/*
 * Connects a recording view model to a view that notes what it hears, and checks what arrives, how
 * often and in what order. Properties published before the view attaches are kept and replayed on
 * attach, while commands are delivered only to a view that is attached at that moment. The tests
 * then act from inside callbacks: publishing, subscribing, or releasing the view while it is being
 * told. The view writes into a list owned by the fixture, so the notes can still be read after the
 * view has gone.
 */
#include <gmock/gmock.h>

#include "framework/view.h"
#include "support/runtime/recording_view_model.h"

namespace framework {
namespace {

using test::RecordingViewModel;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

// kRows has the lower number and is subscribed first, yet the tests expect the title first when it
// was published first. An order taken from the numbers or the subscriptions would therefore fail.
enum class Property { kTitle = 20, kRows = 10, kClose = 30 };
enum class Action { kAsk = 1 };
enum class State { kReady = 4 };

class TestView : public View<StatefulViewModel>, public std::enable_shared_from_this<TestView> {
 public:
  // Keeps a reference, so the list must outlive the view.
  explicit TestView(Heard& heard) : heard_(heard) {}

  using View::DropViewModel;

  std::function<void()> after_title;

 private:
  // Needs the view to be owned by a shared_ptr; without one the pointer returned is empty.
  std::weak_ptr<void> GetLifetime() override { return weak_from_this(); }

  void RegisterViewHandlers(StatefulViewModel* model) override {
    Subscribe(model, Property::kRows, [this](const Variant& rows) { Hear("rows", rows); });
    Subscribe(model, Property::kTitle, &TestView::OnTitle);
    Subscribe(model, Property::kClose, &TestView::OnClose);
    model->SetStatefulHandler([this](const Variant& event) { Hear("state", event["state"]); });
    model->SetLoadingHandler([this](auto, int operation, auto&) { Hear("loading", operation); });
    // The builder answers 7 for whatever alert it is given, the number that the show and dispose
    // notes repeat.
    model->SetAlertHandlers([](auto&, auto) { return 7; },
                            [this](auto alert) { Hear("show", alert); },
                            [this](auto alert) { Hear("dispose", alert); }, nullptr);
  }

  void OnTitle(const Variant& title) {
    // The action is taken out before it runs, so it runs once even if it causes another title. It
    // also runs before the note is written, so what it triggers is listed ahead of the title.
    if (const auto action = std::exchange(after_title, nullptr)) action();
    Hear("title", title);
  }
  void OnClose() { heard_.push_back("close"); }
  void Hear(const std::string& what, const Variant& value) {
    heard_.push_back(what + " " + VariantToString(value));
  }

  Heard& heard_;
};

class ViewModelTest : public testing::Test {
 protected:
  ViewModelTest() { view_->SetViewModel(model_); }

  Heard Take() { return std::exchange(heard_, {}); }

  // Declared before the view that refers to it, and so destroyed after it.
  Heard heard_;
  std::shared_ptr<RecordingViewModel> model_ = std::make_shared<RecordingViewModel>();
  std::shared_ptr<TestView> view_ = std::make_shared<TestView>(heard_);
};

TEST_F(ViewModelTest, EachAttachReplaysStatePropertiesOnlyOnceAndInOrder) {
  model_->Publish(Property::kTitle, 1);
  model_->Publish(Property::kTitle, 2);
  model_->Publish(Property::kRows, 3);
  model_->SendCommand(Property::kClose);
  model_->EnterState(State::kReady);
  EXPECT_THAT(Take(), IsEmpty());

  model_->AttachView();
  // Title 1 was replaced by 2 before anyone listened, the close command is gone, and the state
  // causes no event, though it can still be read from the model.
  EXPECT_THAT(Take(), ElementsAre("title 2", "rows 3"));
  EXPECT_EQ(State{model_->GetCurrentState().state}, State::kReady);

  model_->SendCommand(Property::kClose);
  // The same value as before, published to an attached view, is told again.
  model_->Publish(Property::kRows, 3);
  model_->DetachView();
  model_->Publish(Property::kRows, 4);
  EXPECT_THAT(Take(), ElementsAre("close", "rows 3"));

  model_->AttachView();
  EXPECT_THAT(Take(), ElementsAre("title 2", "rows 4"));
}

TEST_F(ViewModelTest, WhatTheModelSaysOnAttachArrivesInItsOrder) {
  model_->Publish(Property::kRows, 0);
  model_->WhenAttached([&] {
    model_->Publish(Property::kTitle, 1);
    model_->EnterState(State::kReady);
    model_->Publish(Property::kRows, 2);
    model_->SendCommand(Property::kClose);
  });
  model_->AttachView();
  // The rows published as 0 before the attach are never heard, since the model replaces them with
  // 2 while attaching.
  EXPECT_THAT(Take(), ElementsAre("title 1", "state 4", "rows 2", "close"));
}

TEST_F(ViewModelTest, FirstValueNeverOverwritesANewerOne) {
  model_->Publish(Property::kTitle, 1);
  model_->Publish(Property::kRows, "old");
  // Runs while the title is being replayed, when "old" is still waiting its turn. The new rows are
  // heard at once, and the replay must then leave the old ones out.
  view_->after_title = [&] { model_->Publish(Property::kRows, 2); };
  model_->AttachView();
  EXPECT_THAT(Take(), ElementsAre("rows 2", "title 1"));
}

TEST_F(ViewModelTest, LateSubscriberGetsTheCurrentValueOnce) {
  std::vector<Variant> values;
  const auto subscribe = [&] {
    model_->Subscribe(Property::kRows, [&](const Variant& rows) { values.push_back(rows); });
  };
  model_->Publish(Property::kTitle, 1);
  model_->Publish(Property::kRows, 2);
  // One subscription is made in the middle of the replay and one after it. Each must receive 2
  // once, neither missing it nor getting it from both the replay and the subscription.
  view_->after_title = subscribe;
  model_->AttachView();
  subscribe();
  EXPECT_THAT(values, ElementsAre(2, 2));
}

TEST_F(ViewModelTest, ActionIsAnsweredInsideTheCall) {
  model_->AttachView();
  model_->WhenAction(Action::kAsk, [&](Variant& argument) {
    argument.Set("is_connected", true);
    model_->SendCommand(Property::kRows, 1);
  });
  auto answer = Variant::Object();
  // The handler writes into the caller's own variant, so the answer is there when the call
  // returns.
  view_->SendAction(Action::kAsk, answer);
  EXPECT_TRUE(answer.GetBool("is_connected"));
  EXPECT_THAT(Take(), ElementsAre("rows 1"));
}

TEST_F(ViewModelTest, ViewMayGoInsideItsOwnCallback) {
  const int64_t context = view_->view_context();
  // Subscribed after the view's own title handler, so its turn would come once the view has let
  // the model go.
  model_->Subscribe(Property::kTitle, [](const Variant&) { FAIL() << "called after release"; });
  model_->AttachView();
  // The fixture gives up its share here, so the reference stays valid only as long as the view
  // holds the model.
  RecordingViewModel& model = *std::exchange(model_, nullptr);
  view_->after_title = [&] {
    // The fixture's last pointer to the view ends with this statement, yet the view can still be
    // found by its context until the publish returns.
    std::exchange(view_, nullptr)->DropViewModel();
    EXPECT_NE(ViewIdentity::FromContext(context), nullptr);
  };
  model.Publish(Property::kTitle, 1);
  EXPECT_THAT(Take(), ElementsAre("title 1"));
  EXPECT_EQ(ViewIdentity::FromContext(context), nullptr);
}

TEST_F(ViewModelTest, NothingReachesAViewThatHasGoneWithoutDetaching) {
  model_->AttachView();
  view_.reset();
  model_->Publish(Property::kTitle, 1);
  model_->EnterState(State::kReady);
  // With no view left to build the alert, the answer is 0 rather than 7.
  EXPECT_EQ(model_->BuildAlert({}), 0);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ViewModelTest, SiblingsShareStateButNotCommands) {
  Heard sibling_heard;
  const auto sibling = std::make_shared<RecordingViewModel>();
  const auto sibling_view = std::make_shared<TestView>(sibling_heard);
  sibling->ShareStateWith(*model_);
  sibling_view->SetViewModel(sibling);
  model_->AttachView();
  model_->Publish(Property::kTitle, 1);

  // The title is already 1 through the shared state. Saying it again during the attach must reach
  // the sibling's view once and the first view not at all.
  sibling->WhenAttached([&] { sibling->Publish(Property::kTitle, 1); });
  sibling->AttachView();
  sibling->Publish(Property::kRows, 2);
  sibling->EnterState(State::kReady);
  sibling->SendCommand(Property::kClose);
  EXPECT_THAT(Take(), ElementsAre("title 1", "rows 2", "state 4"));
  EXPECT_THAT(sibling_heard, ElementsAre("title 1", "rows 2", "state 4", "close"));
}

TEST_F(ViewModelTest, ReleaseTakesAwayAlertsAndLoading) {
  model_->AttachView();
  const auto alert = model_->BuildAlert({});
  model_->ShowAlert(alert);
  model_->SetLoading(true);
  view_->DropViewModel();
  model_->DisposeAlert(alert);
  // Dropping the model switches the loading off, and the alert is noted as disposed once, although
  // the model disposes of it after the drop as well.
  EXPECT_THAT(Take(), ElementsAre("show 7", "loading 1", "loading 0", "dispose 7"));
}

}  // namespace
}  // namespace framework
