#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "basalt/timer.h"
#include "contract/alerts.h"
#include "contract/model_id.h"
#include "contract/router.h"
#include "demo/core/runtimes.h"
#include "demo/core/signals.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "framework/contract.h"
#include "framework/stateful_view_model.h"

namespace demo {

using framework::Variant;

// How long the demo's "server" takes over a request.
inline constexpr int kServerDelayMs = 300;
inline constexpr int kToastDurationMs = 2500;

// The base of the demo's view models, which are thin adapters over the world's plain objects. A
// model is one source file:
//
//   class NicknameModel : public ModelOf<contract::profile_nickname::Contract> {
//    public:
//     NicknameModel() {
//       On(Action::kSave, &NicknameModel::Save);
//       Follow(account_.changed, [this] { Publish(Property::kNickname, account_.nickname()); });
//     }
//
//    private:
//     void Save(const Variant& form) {
//       account_.SetNickname(form.GetStr(contract::profile_nickname::kNickname));
//       ClosePage(contract::page::kProfileNickname);
//     }
//
//     Account& account_ = World::Get<Account>();
//   };
//
//   const ModelRegistration<NicknameModel> kRegistration(contract::profile_nickname::kModelId);
//
// Publish, SendCommand, EnterState, SetLoading, OnAttach and context() come from the framework.
// A handler is a member function or a lambda, and may leave out its arguments. The model lives
// until a handler has returned, and none is called once the view has let go of the model.
class Model : public framework::StatefulViewModel {
 public:
  Model();
  ~Model() override;

  void set_module(Module module) { module_ = module; }

 protected:
  struct PageRequest {
    std::string_view scheme;
    Variant params;
    std::string_view method;  // Empty: "show", or what the flags say.
    int flags = 0;            // contract::router::ActionFlag bits.
    std::string_view navigation_bar;
    std::optional<Module> router;  // The model's own, unless the view listens on the other.
  };

  using AlertCallback = std::function<void(contract::alert::Result result, const Variant& extra)>;

  // The handler gets the argument as `const Variant&`, or as `Variant&` to write an answer into it.
  template <class Handler>
  void On(framework::Id action, Handler handler) {
    actions_[action.value] = Guard<Variant&>(handler);
  }
  // The same for DoAction.
  template <class Handler>
  void OnDo(framework::Id action, Handler handler) {
    do_actions_[action.value] = Guard<Variant&>(handler);
  }

  // Call these two once, as a rule in the constructor. Follow also runs the handler now.
  template <class... Args, class Handler>
  void Watch(Signal<Args...>& signal, Handler handler) {
    connections_.push_back(signal.Connect(Guard<Args...>(handler)));
  }
  template <class... Args, class Handler>
  void Follow(Signal<Args...>& signal, Handler handler) {
    Watch(signal, handler);
    Invoke(handler);
  }

  // With no delay, the handler runs on the next turn of the loop: after the view's OnActivate.
  template <class Handler>
  void After(int delay_ms, Handler handler) {
    StartTimer(delay_ms, Guard(handler));
  }
  // Makes a handler safe to give to others: `timer_.StartRepeating(1000, Guard(&Clock::Tick))`.
  template <class... Args, class Handler>
  std::function<void(Args...)> Guard(Handler handler) {
    return [this, handler, life = std::weak_ptr<bool>(life_)](Args... args) {
      if (const auto self = life.expired() ? nullptr : weak_from_this().lock()) {
        Invoke(handler, args...);
      }
    };
  }

  // Router events in the name of the model's view, whose frames the page gets as its host.
  void Route(const PageRequest& request);
  void OpenPage(std::string_view scheme, Variant params = {}, std::string_view navigation_bar = {});
  void ClosePage(std::string_view scheme, std::string_view navigation_bar = {});
  void MoveNavigationBar(std::string_view navigation_bar, contract::router::NavigationFlag move,
                         std::optional<Module> router = {});

  // Whether the button that confirms an alert ends, removes or deletes something: such a button is
  // red, as the end of a meeting is, so that it is not pressed as the usual OK.
  enum class Ending : bool { kNo, kYes };
  // Shows an alert of contract/alerts.h, and disposes it before `on_result` is called. Unless the
  // description says otherwise, it disables its owner without blocking this call.
  Handle Alert(Variant description, AlertCallback on_result = nullptr, Ending ending = Ending::kNo);
  // An alert with an OK button. `content` may be empty.
  void Notify(std::string_view title, std::string_view content = {});
  // An alert with Cancel and a button that says `positive`. `on_declined` follows Cancel, and the
  // alert closed any other way.
  void Confirm(std::string_view title, std::string_view content, std::string_view positive,
               std::function<void()> on_confirmed, Ending ending = Ending::kNo,
               std::function<void()> on_declined = nullptr);
  void Toast(std::string_view text);

 private:
  using ActionTable = std::map<int, std::function<void(Variant&)>>;

  template <class Self, class Result, class... Params, class... Args>
  void Invoke(Result (Self::*method)(Params...), Args&... args) {
    Invoke([&](Params... params) { (static_cast<Self*>(this)->*method)(params...); }, args...);
  }
  template <class Function, class... Args>
  void Invoke(const Function& function, Args&... args) {
    if constexpr (std::is_invocable_v<const Function&, Args&...>) {
      function(args...);
    } else {
      function();
    }
  }

  void OnAction(int action, Variant& argument) override;
  void OnDoAction(int action, Variant& argument) override;
  void OnReleased() final;

  void StartTimer(int delay_ms, std::function<void()> function);
  void EmitRouterEvent(std::optional<Module> router, contract::router::Event kind, Variant event);

  const std::shared_ptr<World> world_ = World::Current();
  Module module_ = Module::kApp;
  // Dropped when the view lets go, which silences every guarded handler.
  std::shared_ptr<bool> life_ = std::make_shared<bool>();
  ActionTable actions_;
  ActionTable do_actions_;
  std::vector<Connection> connections_;
  std::list<basalt::Timer> timers_;
};

// A model that speaks one contract (framework/contract.h): it hears only the contract's actions,
// and publishes, sends and enters only its properties and states. `Base` is Model or one derived
// from it.
//
//   class NotesModel : public ModelOf<contract::notes::Contract> {
//     NotesModel() { On(Action::kSave, &NotesModel::Save); }
//   };
template <class Contract, class Base = Model>
class ModelOf : public Base {
 public:
  using Action = framework::ActionOf<Contract>;
  using Property = framework::PropertyOf<Contract>;
  using State = framework::StateOf<Contract>;

  using Base::Base;

 protected:
  template <class Handler>
  void On(Action action, Handler handler) {
    Base::On(framework::Id(action), std::move(handler));
  }
  template <class Handler>
  void OnDo(Action action, Handler handler) {
    Base::OnDo(framework::Id(action), std::move(handler));
  }

  void Publish(Property property, Variant value) {
    Base::Publish(framework::Id(property), std::move(value));
  }
  void SendCommand(Property property, Variant value = {}) {
    Base::SendCommand(framework::Id(property), std::move(value));
  }
  void EnterState(State state, Variant data = {}) {
    Base::EnterState(framework::Id(state), std::move(data));
  }
};

// Puts a model into its runtime. One constant in the model's source file is all it takes:
//
//   const ModelRegistration<GuideModel> kRegistration(kModelId, {.module = Module::kLogin});
template <class ModelClass>
struct ModelRegistration {
  explicit ModelRegistration(contract::ModelId model_id, ModelTraits traits = {}) {
    RegisterModel(model_id, traits,
                  []() -> std::shared_ptr<Model> { return std::make_shared<ModelClass>(); });
  }
};

}  // namespace demo
