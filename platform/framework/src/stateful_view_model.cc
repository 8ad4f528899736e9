#include "framework/stateful_view_model.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "framework/model_inspector.h"

namespace framework {
namespace {

constexpr int kHideLoading = 0;
constexpr int kShowLoading = 1;

}  // namespace

// Everything that ties one model object to its view.
struct StatefulViewModel::Link {
  struct Subscription {
    Id property;
    PropertyCallback callback;
  };

  struct Handlers {
    std::vector<Subscription> subscriptions;
    StatefulHandler stateful;
    BuildHandler build_alert;
    HandleHandler show_alert;
    HandleHandler dispose_alert;
    UpdateHandler update_alert;
    BuildHandler show_toast;
    HandleHandler hide_toast;
    LoadingHandler loading;
  };

  Handlers handlers;
  std::optional<std::weak_ptr<void>> view;
  Variant context;
  bool attached = false;
  // Counts attachments, so that a delivery notices when its view has left and come back.
  uint64_t attachment = 0;
  // True while OnAttach runs.
  bool preparing = false;
  // During AttachView: the deliveries that are still to be made, by their turn.
  std::optional<std::map<uint64_t, std::function<void()>>> held_back;
  std::vector<Handle> alerts;
  bool loading = false;
};

// The state of one model object, or of all those that share it.
struct StatefulViewModel::Store {
  struct Entry {
    Variant value;
    uint64_t turn = 0;
  };

  // Those that are being destroyed are left out.
  std::vector<std::shared_ptr<StatefulViewModel>> LockOwners() const {
    std::vector<std::shared_ptr<StatefulViewModel>> locked;
    for (StatefulViewModel* owner : owners) {
      if (auto model = owner->weak_from_this().lock()) locked.push_back(std::move(model));
    }
    return locked;
  }

  std::vector<StatefulViewModel*> owners;
  std::map<int, Entry> properties;
  ModelState state;
  uint64_t turns = 0;
};

// Keeps a model and its view alive for the length of a call between them.
class StatefulViewModel::Hold {
 public:
  explicit Hold(StatefulViewModel& model)
      : link_(*model.link_),
        attachment_(link_.attachment),
        model_(model.weak_from_this().lock()),
        view_(link_.view ? link_.view->lock() : nullptr) {}

  bool view_exists() const { return view_ || !link_.view; }
  bool view_listens() const {
    return view_exists() && link_.attached && link_.attachment == attachment_;
  }

 private:
  const Link& link_;
  const uint64_t attachment_;
  const std::shared_ptr<StatefulViewModel> model_;
  const std::shared_ptr<void> view_;
};

StatefulViewModel::StatefulViewModel()
    : link_(std::make_unique<Link>()), store_(std::make_shared<Store>()) {
  store_->owners.push_back(this);
}

StatefulViewModel::~StatefulViewModel() { std::erase(store_->owners, this); }

void StatefulViewModel::Subscribe(Id property, PropertyCallback callback) {
  if (!callback) return;
  link_->handlers.subscriptions.push_back({property, callback});

  const Hold hold(*this);
  const auto current = store_->properties.find(property.value);
  if (current == store_->properties.end() || !hold.view_listens()) return;
  // A first value whose turn is still to come reaches this subscriber with the others.
  if (link_->held_back && link_->held_back->contains(current->second.turn)) return;
  callback(Variant(current->second.value));
}

void StatefulViewModel::Action(Id action, Variant* argument) {
  const Hold hold(*this);
  Variant none;
  OnAction(action.value, argument ? *argument : none);
}

void StatefulViewModel::DoAction(Id action, Variant* argument) {
  const Hold hold(*this);
  Variant none;
  OnDoAction(action.value, argument ? *argument : none);
}

void StatefulViewModel::AttachView(const Variant& context) {
  if (link_->attached) return;
  link_->context = context;
  link_->attached = true;
  ++link_->attachment;

  const Hold hold(*this);
  link_->held_back.emplace();
  link_->preparing = true;
  OnAttach();
  link_->preparing = false;
  DeliverFirstValues();
}

void StatefulViewModel::DeliverFirstValues() {
  if (!link_->held_back) return;
  for (const auto& [property, entry] : store_->properties) {
    link_->held_back->emplace(entry.turn, [this, property, turn = entry.turn] {
      // A value that an earlier callback caused to be replaced has been delivered already.
      const Store::Entry current = store_->properties.at(property);
      if (current.turn == turn) Deliver(Id(property), current.value);
    });
  }
  while (link_->held_back && !link_->held_back->empty()) {
    link_->held_back->extract(link_->held_back->begin()).mapped()();
  }
  link_->held_back.reset();
}

void StatefulViewModel::DetachView() {
  if (!link_->attached) return;
  const Hold hold(*this);
  link_->attached = false;
  link_->held_back.reset();
  OnDetach();
}

bool StatefulViewModel::IsAttached() const { return link_->attached; }

void StatefulViewModel::SetViewState(ViewState state) {
  const Hold hold(*this);
  if (state == ViewState::kReleased) Release();
  OnViewStateChanged(state);
}

void StatefulViewModel::Release() {
  DetachView();
  SetLoading(false);
  while (!link_->alerts.empty()) DisposeAlert(link_->alerts.back());
  link_->handlers = {};
  OnReleased();
}

void StatefulViewModel::SetViewShown(bool shown) {
  const Hold hold(*this);
  OnViewShown(shown);
}

void StatefulViewModel::Stop() {
  const Hold hold(*this);
  OnStop();
}

void StatefulViewModel::SetOption(int option) {
  const Hold hold(*this);
  OnOption(option);
}

ModelState StatefulViewModel::GetCurrentState() const { return store_->state; }

void StatefulViewModel::SetStatefulHandler(StatefulHandler handler) {
  link_->handlers.stateful = std::move(handler);
}

void StatefulViewModel::SetAlertHandlers(BuildHandler build, HandleHandler show,
                                         HandleHandler dispose, UpdateHandler update) {
  link_->handlers.build_alert = std::move(build);
  link_->handlers.show_alert = std::move(show);
  link_->handlers.dispose_alert = std::move(dispose);
  link_->handlers.update_alert = std::move(update);
}

void StatefulViewModel::SetToastHandlers(BuildHandler show, HandleHandler hide) {
  link_->handlers.show_toast = std::move(show);
  link_->handlers.hide_toast = std::move(hide);
}

void StatefulViewModel::SetLoadingHandler(LoadingHandler handler) {
  link_->handlers.loading = std::move(handler);
}

void StatefulViewModel::SetViewLifetime(std::weak_ptr<void> view) { link_->view = std::move(view); }

void StatefulViewModel::ShareStateWith(StatefulViewModel& sibling) {
  std::erase(store_->owners, this);
  store_ = sibling.store_;
  store_->owners.push_back(this);
}

const Variant& StatefulViewModel::context() const { return link_->context; }

void StatefulViewModel::Publish(Id property, Variant value) {
  const Hold hold(*this);
  const auto [entry, is_new] = store_->properties.try_emplace(property.value);
  // A sibling's view need not hear again what it knows, merely because this one attaches.
  const bool is_news = is_new || !link_->preparing || entry->second.value != value;
  const uint64_t turn = ++store_->turns;
  entry->second = {value, turn};
  if (!is_news) return;
  for (const auto& owner : store_->LockOwners()) {
    if (!owner->link_->preparing && entry->second.turn == turn) owner->Deliver(property, value);
  }
}

void StatefulViewModel::SendCommand(Id property, Variant value) {
  if (!link_->preparing) return Deliver(property, value);
  if (!link_->held_back) return;
  link_->held_back->emplace(++store_->turns, [=, this] { Deliver(property, value); });
}

void StatefulViewModel::EnterState(Id state, Variant data) {
  const Hold hold(*this);
  const ModelState entered{state.value, std::move(data)};
  store_->state = entered;
  for (const auto& owner : store_->LockOwners()) {
    Link& link = *owner->link_;
    if (!link.preparing) {
      owner->DeliverState(entered);
    } else if (link.held_back) {
      link.held_back->emplace(++store_->turns,
                              [model = owner.get(), entered] { model->DeliverState(entered); });
    }
  }
}

void StatefulViewModel::Deliver(Id property, const Variant& value) {
  const Hold hold(*this);
  std::vector<PropertyCallback> callbacks;
  for (const auto& subscription : link_->handlers.subscriptions) {
    if (subscription.property == property) callbacks.push_back(subscription.callback);
  }
  for (const PropertyCallback& callback : callbacks) {
    if (hold.view_listens()) callback(value);
  }
}

void StatefulViewModel::DeliverState(const ModelState& state) {
  const Hold hold(*this);
  const StatefulHandler handler = link_->handlers.stateful;
  if (!handler || !hold.view_listens()) return;
  auto event = Variant::Object({{kStateKey, state.state}});
  if (!state.data.IsNull()) event.Set(kDataKey, state.data);
  handler(event);
}

// Each handler below is copied before it is called, because the call may release the view.

StatefulViewModel::Handle StatefulViewModel::BuildAlert(const Variant& description,
                                                        ResultCallback on_result) {
  const Hold hold(*this);
  const BuildHandler build = link_->handlers.build_alert;
  if (!build || !hold.view_listens()) return 0;
  const Handle alert = build(
      description, [weak = weak_from_this(), on_result](Handle handle, int result, Variant extra) {
        // The dialog owns this function and may be disposed by the answer.
        const ResultCallback callback = on_result;
        const auto model = weak.lock();
        if (!model || !callback) return;
        const Hold hold(*model);
        callback(handle, result, extra);
      });
  if (alert != 0) link_->alerts.push_back(alert);
  return alert;
}

void StatefulViewModel::ShowAlert(Handle alert) {
  const Hold hold(*this);
  const HandleHandler show = link_->handlers.show_alert;
  if (show && hold.view_listens() && std::ranges::count(link_->alerts, alert) > 0) show(alert);
}

void StatefulViewModel::UpdateAlert(Handle alert, const Variant& changes) {
  const Hold hold(*this);
  const UpdateHandler update = link_->handlers.update_alert;
  if (update && hold.view_listens() && std::ranges::count(link_->alerts, alert) > 0) {
    update(alert, changes);
  }
}

void StatefulViewModel::DisposeAlert(Handle alert) {
  const Hold hold(*this);
  const HandleHandler dispose = link_->handlers.dispose_alert;
  if (std::erase(link_->alerts, alert) > 0 && dispose && hold.view_exists()) dispose(alert);
}

StatefulViewModel::Handle StatefulViewModel::ShowToast(const Variant& description) {
  const Hold hold(*this);
  const BuildHandler show = link_->handlers.show_toast;
  if (!show || !hold.view_listens()) return 0;
  return show(description, [](Handle, int, const Variant&) {});
}

void StatefulViewModel::HideToast(Handle toast) {
  const Hold hold(*this);
  const HandleHandler hide = link_->handlers.hide_toast;
  if (hide && hold.view_listens()) hide(toast);
}

void StatefulViewModel::SetLoading(bool loading) {
  const Hold hold(*this);
  const LoadingHandler handler = link_->handlers.loading;
  const bool reachable = loading ? hold.view_listens() : hold.view_exists();
  if (!handler || !reachable || link_->loading == loading) return;
  link_->loading = loading;
  handler(0, loading ? kShowLoading : kHideLoading, Variant());
}

std::vector<int> ModelInspector::SubscribedProperties() const {
  std::vector<int> properties;
  for (const auto& subscription : model_.link_->handlers.subscriptions) {
    properties.push_back(subscription.property.value);
  }
  return properties;
}

Variant ModelInspector::CurrentValue(Id property) const {
  const auto found = model_.store_->properties.find(property.value);
  return found != model_.store_->properties.end() ? found->second.value : Variant();
}

}  // namespace framework
