#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/export.h"
#include "framework/id.h"
#include "framework/stateful_view_model.h"
#include "framework/variant.h"

namespace framework {

// Gives every view a number that the back end can hand back, and that is safe to look up even when
// the view has gone meanwhile. Main thread only.
class FRAMEWORK_EXPORT ViewIdentity {
 public:
  ViewIdentity(const ViewIdentity&) = delete;
  ViewIdentity& operator=(const ViewIdentity&) = delete;

  // The value of "view_context" and "router_context": the view's address.
  int64_t view_context() const;

  // Null unless `context` names a view that exists.
  static ViewIdentity* FromContext(int64_t context);
  static std::vector<ViewIdentity*> LiveViews();

 protected:
  ViewIdentity();
  virtual ~ViewIdentity();
};

// The side of a view that faces its model. Every operation is harmless without a model.
template <class Model>
class View : public ViewIdentity {
 public:
  // The view must be held by a std::shared_ptr already.
  void SetViewModel(std::shared_ptr<Model> model) {
    const std::shared_ptr<Model> previous = std::exchange(view_model_, std::move(model));
    if (previous && previous != view_model_) previous->SetViewState(ViewState::kReleased);
    if (view_model_) view_model_->SetViewLifetime(GetLifetime());
    RegisterViewHandlers(view_model_.get());
  }

  Model* view_model() const { return view_model_.get(); }

  void SendAction(Id action, const Variant& argument = {}) {
    Variant lent = argument;
    SendAction(action, lent);
  }
  // For a question: the model writes its answer into `argument`.
  void SendAction(Id action, Variant& argument) {
    if (view_model_) view_model_->Action(action, &argument);
  }

  // The same for the model's second entry, DoAction.
  void SendDoAction(Id action, const Variant& argument = {}) {
    Variant lent = argument;
    SendDoAction(action, lent);
  }
  void SendDoAction(Id action, Variant& argument) {
    if (view_model_) view_model_->DoAction(action, &argument);
  }

  // Tells the model whether the page is on show.
  void SetViewShown(bool shown) {
    if (view_model_) view_model_->SetViewShown(shown);
  }

 protected:
  // `return weak_from_this();`. The model holds the view through this while it calls it.
  virtual std::weak_ptr<void> GetLifetime() = 0;
  // Called by every SetViewModel, also with null.
  virtual void RegisterViewHandlers(Model* /*model*/) {}

  // The handler takes a `const Variant&`, or nothing when the value does not matter.
  template <class Self, class Result, class... Value>
  void Subscribe(Model* model, Id property, Result (Self::*handler)(Value...)) {
    Subscribe(model, property, [self = static_cast<Self*>(this), handler](Value... value) {
      (self->*handler)(value...);
    });
  }
  template <class Callback>
  void Subscribe(Model* model, Id property, Callback callback) {
    if (!model) return;
    if constexpr (std::is_invocable_v<Callback&, const Variant&>) {
      model->Subscribe(property, std::move(callback));
    } else {
      model->Subscribe(property, [callback = std::move(callback)](const Variant&) { callback(); });
    }
  }

  // Tells the model that the view is done with it, and lets go of it.
  void DropViewModel() {
    if (const auto model = std::exchange(view_model_, nullptr)) {
      model->SetViewState(ViewState::kReleased);
    }
  }

 private:
  std::shared_ptr<Model> view_model_;
};

}  // namespace framework
