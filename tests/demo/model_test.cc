/*
 * Drives a small model through the demo's model framework, with a probe in the place of its view.
 * Actions change a plain counter that lives in the world, and the counter's signal makes each
 * attached model publish the new count. The tests cover what models share and what they keep to
 * themselves, delayed work, alerts, routes and a restart of the world.
 */
#include "demo/core/model.h"

#include <gmock/gmock.h>

#include "contract/model_id.h"
#include "contract/pages.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using test::ModelProbe;
using test::Sent;
using testing::ElementsAre;

constexpr contract::ModelId kCounterId{9001};
constexpr contract::ModelId kSharedId{9002};
enum class Action { kAdd = 1, kAsk, kAddLater, kReset, kLeave };
enum class Property { kCount = 1, kOwn };
struct Contract {
  using Action = demo::Action;
  using Property = demo::Property;
};
constexpr char kCount[] = "count";  // In the answer to kAsk.

struct Counter {
  void Add(int amount) {
    count += amount;
    changed.Emit();
  }

  int count = 0;
  Signal<> changed;
};

class CounterModel : public ModelOf<Contract> {
 public:
  CounterModel() {
    On(Action::kAdd, &CounterModel::Add);
    // The same action has two handlers: SendAction reaches the one above, which changes the
    // counter, while SendDoAction comes here and only publishes the value as kOwn.
    OnDo(Action::kAdd, [this](const Variant& value) { Publish(Property::kOwn, value); });
    On(Action::kAsk, [this](Variant& answer) { answer.Set(kCount, counter_.count); });
    On(Action::kAddLater, [this] { After(kServerDelayMs, [this] { Add(1); }); });
    // Runs only after a positive answer. Adding the negated count brings it to 0, as in 3 + (-3).
    On(Action::kReset,
       [this] { Confirm("Reset?", "", "Reset", [this] { Add(-counter_.count); }); });
    On(Action::kLeave, [this] { ClosePage(contract::page::kJoin); });
    Follow(counter_.changed, &CounterModel::PublishCount);
  }

 private:
  void Add(const Variant& amount) { counter_.Add(amount.AsInt32()); }
  void PublishCount() { Publish(Property::kCount, counter_.count); }

  // Bound once, when the model is made, so the model stays with this counter even after the world
  // restarts.
  Counter& counter_ = World::Get<Counter>();
};

const ModelRegistration<CounterModel> kCounter(kCounterId);
// Objects with this id share their published state, where those of kCounterId each have their own.
const ModelRegistration<CounterModel> kShared(kSharedId, {.module = Module::kLogin,
                                                          .state = StateScope::kShared});

class ModelTest : public testing::Test {
 protected:
  static std::shared_ptr<ModelProbe> Attach(contract::ModelId id, Module module = Module::kApp) {
    return ModelProbe::Attach(id, {Property::kCount, Property::kOwn}, module);
  }

  test::DemoWorld world_;
  basalt::ManualClock clock_;
  // Declared last because members are initialized in order, and the model needs the world as soon
  // as it is attached.
  std::shared_ptr<ModelProbe> view_ = Attach(kCounterId);
};

TEST_F(ModelTest, EveryObjectFollowsThePlainObject) {
  const auto other = Attach(kCounterId);
  view_->SendAction(Action::kAdd, 2);
  view_->SendDoAction(Action::kAdd, 5);
  // The other object gets the count at its attaching and again after the 2. The 5 is not here,
  // since it was published by the first object alone.
  EXPECT_THAT(other->properties.Take(),
              ElementsAre(Sent(Property::kCount, 0), Sent(Property::kCount, 2)));

  Variant answer;
  other->SendAction(Action::kAsk, answer);
  EXPECT_EQ(answer[kCount], 2);
}

TEST_F(ModelTest, SharedStateLastsAsLongAsItsObjects) {
  EXPECT_EQ(World::Get<Runtimes>().Of(Module::kApp).GetViewModel(kSharedId), nullptr);
  auto first = Attach(kSharedId, Module::kLogin);
  first->SendDoAction(Action::kAdd, 5);
  EXPECT_EQ(Attach(kSharedId, Module::kLogin)->properties.Last(Property::kOwn), 5);
  first.reset();
  // The object attached in the line before went away with its statement, so after the reset nobody
  // holds the state and the 5 is gone.
  EXPECT_EQ(Attach(kSharedId, Module::kLogin)->properties.Count(Property::kOwn), 0);
}

TEST_F(ModelTest, DelayedAnswerIsDroppedWithItsView) {
  view_->SendAction(Action::kAddLater);
  clock_.Advance(kServerDelayMs - 1);
  // Asked 1 ms before the first answer is due, so this second one is still pending when the first
  // arrives.
  view_->SendAction(Action::kAddLater);
  EXPECT_EQ(World::Get<Counter>().count, 0);
  clock_.Advance(1);

  // Keeps the model itself alive, which shows that losing the view is enough to drop the pending
  // answer.
  const auto model = view_->view_model()->shared_from_this();
  view_.reset();
  clock_.Advance(kServerDelayMs);
  EXPECT_EQ(World::Get<Counter>().count, 1);
}

TEST_F(ModelTest, AlertIsDisposedByEitherAnswer) {
  World::Get<Counter>().Add(3);
  // The negative answer goes first because it must leave the 3 in place for the positive one to
  // reset.
  for (const auto& [result, count] : {std::pair(contract::alert::Result::kNegative, 3),
                                      std::pair(contract::alert::Result::kPositive, 0)}) {
    view_->SendAction(Action::kReset);
    EXPECT_EQ(view_->OpenAlert()[contract::alert::kNegative], "Cancel");
    view_->AnswerAlert(result);
    EXPECT_TRUE(view_->OpenAlert().IsNull());
    EXPECT_EQ(World::Get<Counter>().count, count);
  }
}

TEST_F(ModelTest, RoutesInItsViewsName) {
  view_->SendAction(Action::kLeave);
  const Variant event = view_->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(event[contract::router::kScheme], contract::page::kJoin);
  EXPECT_EQ(event[contract::router::kActionFlag], contract::router::kClose);
}

TEST_F(ModelTest, ModelKeepsItsWorldOverARestart) {
  world_.Restart();
  view_->SendAction(Action::kAdd, 2);
  EXPECT_EQ(view_->properties.Last(Property::kCount), 2);
  // The 2 went to the counter of the world before the restart, and the new world's counter starts
  // at 0.
  EXPECT_EQ(World::Get<Counter>().count, 0);
}

}  // namespace
}  // namespace demo
