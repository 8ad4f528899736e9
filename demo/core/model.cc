/*
 * Connects a view model to its surroundings in both directions. Incoming actions are looked up in
 * the tables that On and OnDo fill; outgoing page and navigation requests pass through
 * EmitRouterEvent, which adds the view's context and picks the router. Notify and Confirm build
 * descriptions for Alert. OnReleased ends the model's activity: guarded handlers, signal
 * connections and timers stop, and StartTimer starts nothing more.
 */
#include "demo/core/model.h"

#include "contract/channels.h"
#include "contract/theme.h"

namespace demo {
namespace {

namespace alert = contract::alert;
namespace router = contract::router;

template <class Table>
void Dispatch(const Table& table, int action, Variant& argument) {
  // An action without a handler is ignored and leaves the argument as it was.
  if (const auto found = table.find(action); found != table.end()) found->second(argument);
}

}  // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::Route(const PageRequest& request) {
  EmitRouterEvent(request.router, router::Event::kPage,
                  Variant::Object({{router::kScheme, request.scheme},
                                   {router::kParam, request.params},
                                   {router::kMethod, request.method},
                                   {router::kActionFlag, request.flags},
                                   {router::kNavigationBar, request.navigation_bar}}));
}

void Model::OpenPage(std::string_view scheme, Variant params, std::string_view navigation_bar) {
  Route({.scheme = scheme, .params = std::move(params), .navigation_bar = navigation_bar});
}

void Model::ClosePage(std::string_view scheme, std::string_view navigation_bar) {
  // Closing sends the same page event as opening, told apart by the kClose flag.
  Route({.scheme = scheme, .flags = router::kClose, .navigation_bar = navigation_bar});
}

void Model::MoveNavigationBar(std::string_view navigation_bar, router::NavigationFlag move,
                              std::optional<Module> router) {
  EmitRouterEvent(
      router, router::Event::kNavigation,
      Variant::Object({{router::kNavigationBar, navigation_bar}, {router::kNavigationFlag, move}}));
}

Model::Handle Model::Alert(Variant description, AlertCallback on_result, Ending ending) {
  // A description that brings its own kModal gets neither default, so it must also set kFrozenMode
  // if it wants that.
  if (!description.Has(alert::kModal)) {
    description.Set(alert::kModal, false).Set(alert::kFrozenMode, true);
  }
  if (ending == Ending::kYes)
    description.Set(alert::kPositiveConfig, contract::theme::kDangerStyle);
  const Handle built =
      BuildAlert(description, [this, on_result](Handle handle, int result, const Variant& extra) {
        DisposeAlert(handle);
        if (on_result) on_result(static_cast<alert::Result>(result), extra);
      });
  ShowAlert(built);
  return built;
}

void Model::Notify(std::string_view title, std::string_view content) {
  Alert(Variant::Object({{alert::kTitle, title},
                         {alert::kContent, content},
                         {alert::kPositive, Text("IDS_DEMO_OK")}}));
}

void Model::Confirm(std::string_view title, std::string_view content, std::string_view positive,
                    std::function<void()> on_confirmed, Ending ending,
                    std::function<void()> on_declined) {
  Alert(
      Variant::Object({{alert::kTitle, title},
                       {alert::kContent, content},
                       {alert::kPositive, positive},
                       {alert::kNegative, Text("IDS_DEMO_CANCEL")}}),
      [on_confirmed = std::move(on_confirmed), on_declined = std::move(on_declined)](
          alert::Result result, const Variant&) {
        // Cancel and any other way of closing count as declined. on_confirmed is called without a
        // test, so it must not be empty, while on_declined may be.
        if (result == alert::Result::kPositive) {
          on_confirmed();
        } else if (on_declined) {
          on_declined();
        }
      },
      ending);
}

void Model::Toast(std::string_view text) {
  ShowToast(Variant::Object(
      {{contract::toast::kContent, text}, {contract::toast::kDuration, kToastDurationMs}}));
}

void Model::OnAction(int action, Variant& argument) { Dispatch(actions_, action, argument); }

void Model::OnDoAction(int action, Variant& argument) { Dispatch(do_actions_, action, argument); }

void Model::OnReleased() {
  // Goes first: the weak pointers in Guard expire here, so a signal or timer that still fires
  // while the rest is torn down reaches no handler.
  life_.reset();
  connections_.clear();
  timers_.clear();
}

void Model::StartTimer(int delay_ms, std::function<void()> function) {
  // Finished one-shot timers are dropped here, so the list does not grow with each call over a
  // long-lived model.
  timers_.remove_if([](const basalt::Timer& timer) { return !timer.IsRunning(); });
  if (life_) timers_.emplace_back().StartOnce(delay_ms, std::move(function));
}

void Model::EmitRouterEvent(std::optional<Module> router, router::Event kind, Variant event) {
  event.Set(router::kContext, context()[contract::kViewContext]);
  // module_ is still kApp while a model's constructor runs, as Runtime::GetViewModel sets it
  // afterwards; an event meant for the login router has to wait until then or name its router.
  World::Get<Runtimes>().Router(router.value_or(module_)).Emit(kind, event);
}

}  // namespace demo
