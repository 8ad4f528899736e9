#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/export.h"
#include "framework/id.h"
#include "framework/variant.h"

namespace framework {

// What a view tells its model about its window.
enum class ViewState {
  kReleased = 1,  // The view is done with the model, which drops every callback.
  kMinimized = 2,
  kInactive = 3,
  kActive = 4,
};

struct ModelState {
  int state = 0;
  Variant data;
};

// The logic behind one view. The public half is the view's; a back end derives from this class and
// uses the protected half. The timing is settled here, for every model:
//
//  - Nothing reaches a view before it attaches, after it detaches or once it has gone.
//  - A *state* property (Publish) is remembered, and each subscriber gets the current value inside
//    AttachView, or inside Subscribe when the view is attached already.
//  - A *command* property (SendCommand) reaches those who listen now and is never replayed.
//  - Everything is synchronous, so an action may be answered inside the call.
//  - A callback may dispose its view: view and model both live until it has returned.
//
// Always held by std::shared_ptr. Main thread only.
class FRAMEWORK_EXPORT StatefulViewModel : public std::enable_shared_from_this<StatefulViewModel> {
 public:
  // Names an alert or a toast; 0 is none.
  using Handle = int64_t;

  using PropertyCallback = std::function<void(const Variant& value)>;
  // Gets {kStateKey: number, kDataKey: any}; kDataKey is left out when there is none.
  static constexpr char kStateKey[] = "state";
  static constexpr char kDataKey[] = "data";
  using StatefulHandler = std::function<void(const Variant& event)>;
  // Descriptions, results and operations are those of contract/alerts.h.
  using ResultCallback = std::function<void(Handle handle, int result, const Variant& extra)>;
  using BuildHandler = std::function<Handle(const Variant& description, ResultCallback on_result)>;
  using HandleHandler = std::function<void(Handle handle)>;
  using UpdateHandler = std::function<void(Handle handle, const Variant& changes)>;
  using LoadingHandler = std::function<void(Handle handle, int operation, const Variant& params)>;

  StatefulViewModel(const StatefulViewModel&) = delete;
  StatefulViewModel& operator=(const StatefulViewModel&) = delete;
  virtual ~StatefulViewModel();

  void Subscribe(Id property, PropertyCallback callback);

  // The argument is lent, and the model may write its answer into it.
  void Action(Id action, Variant* argument = nullptr);
  // A second entry, whose ids are numbered apart from those of Action.
  void DoAction(Id action, Variant* argument = nullptr);

  // The context holds "view_context" and whatever the view's owner adds.
  void AttachView(const Variant& context = {});
  void DetachView();
  bool IsAttached() const;

  void SetViewState(ViewState state);
  // Whether the page is on show.
  void SetViewShown(bool shown);
  // The view is being deactivated.
  void Stop();
  // A number that only the model gives a meaning to.
  void SetOption(int option);

  // The last state that the model entered. A state is announced once and is not replayed to a view
  // that attaches later, which asks here instead.
  ModelState GetCurrentState() const;

  void SetStatefulHandler(StatefulHandler handler);
  // Alerts still open when the view is released are disposed then; but a view that is released by
  // its destructor gets no more calls, and takes its alerts with it.
  void SetAlertHandlers(BuildHandler build, HandleHandler show, HandleHandler dispose,
                        UpdateHandler update);
  void SetToastHandlers(BuildHandler show, HandleHandler hide);
  void SetLoadingHandler(LoadingHandler handler);

  // The object that all the callbacks above belong to. View::SetViewModel calls this.
  void SetViewLifetime(std::weak_ptr<void> view);

  // From now on this object and `sibling` have one set of state properties and one state, and a
  // change made by either reaches the views of both. Commands stay with the object that sends them.
  void ShareStateWith(StatefulViewModel& sibling);

 protected:
  StatefulViewModel();

  // `argument` is null when the view sent none.
  virtual void OnAction(int /*action*/, Variant& /*argument*/) {}
  virtual void OnDoAction(int /*action*/, Variant& /*argument*/) {}
  // The place to publish first values. What is published, sent or entered here reaches the view, in
  // that order, before AttachView returns, which is before the view binds its elements' events.
  virtual void OnAttach() {}
  virtual void OnDetach() {}
  virtual void OnViewStateChanged(ViewState /*state*/) {}
  // The view is done with the model. Comes before OnViewStateChanged hears of it.
  virtual void OnReleased() {}
  virtual void OnViewShown(bool /*shown*/) {}
  virtual void OnStop() {}
  virtual void OnOption(int /*option*/) {}

  // What the view was last attached with.
  const Variant& context() const;

  // Equal values are delivered again.
  void Publish(Id property, Variant value);
  void SendCommand(Id property, Variant value = {});
  void EnterState(Id state, Variant data = {});

  // BuildAlert answers 0 when there is no view to ask, and the other three then do nothing.
  Handle BuildAlert(const Variant& description, ResultCallback on_result);
  // A modal alert's call returns only when the alert has closed.
  void ShowAlert(Handle alert);
  void UpdateAlert(Handle alert, const Variant& changes);
  void DisposeAlert(Handle alert);

  Handle ShowToast(const Variant& description);
  void HideToast(Handle toast);
  // The indicator is also taken away when the view is released.
  void SetLoading(bool loading);

 private:
  friend class ModelInspector;

  struct Link;
  struct Store;
  class Hold;

  void Deliver(Id property, const Variant& value);
  void DeliverState(const ModelState& state);
  void DeliverFirstValues();
  void Release();

  std::unique_ptr<Link> link_;
  std::shared_ptr<Store> store_;
};

}  // namespace framework
