#pragma once

#include <utility>

#include "framework/contract.h"
#include "uikit/view/app_view.h"

// A view that speaks its model's contract (framework/contract.h): it sends only the contract's
// actions, subscribes only to its properties and hears its states as the contract's enum. `Base` is
// AppView or one of the bases derived from it.
//
//   class NotesView : public ViewOf<contract::notes::Contract> {
//     void SubscribeProperties(Model* model) override {
//       Subscribe(model, Property::kText, &NotesView::SetText);
//     }
//     void OnStateEntered(State state, const Variant& data) override;
//   };
template <class Contract, class Base = AppView>
class ViewOf : public Base {
 public:
  using Action = framework::ActionOf<Contract>;
  using Property = framework::PropertyOf<Contract>;
  using State = framework::StateOf<Contract>;

  using Variant = framework::Variant;

  using Base::Base;

  void SendAction(Action action, const Variant& argument = {}) {
    Base::SendAction(framework::Id(action), argument);
  }
  // For a question: the model writes its answer into `argument`.
  void SendAction(Action action, Variant& argument) {
    Base::SendAction(framework::Id(action), argument);
  }
  void SendDoAction(Action action, const Variant& argument = {}) {
    Base::SendDoAction(framework::Id(action), argument);
  }
  void SendDoAction(Action action, Variant& argument) {
    Base::SendDoAction(framework::Id(action), argument);
  }

 protected:
  using Model = framework::StatefulViewModel;

  // The handler is a member function or a lambda, and takes a `const Variant&` or nothing.
  template <class Handler>
  void Subscribe(Model* model, Property property, Handler handler) {
    Base::Subscribe(model, framework::Id(property), std::move(handler));
  }

  void BindText(Model* model, Property property, const wchar_t* text_or_button) {
    Base::BindText(model, framework::Id(property), text_or_button);
  }
  void BindEnabled(Model* model, Property property, const wchar_t* element) {
    Base::BindEnabled(model, framework::Id(property), element);
  }
  void BindShown(Model* model, Property property, const wchar_t* element) {
    Base::BindShown(model, framework::Id(property), element);
  }

  // The model entered `state`, with `data`.
  virtual void OnStateEntered(State /*state*/, const Variant& /*data*/) {}

 private:
  void OnViewStatefulChanged(int state, const Variant& data) final {
    OnStateEntered(static_cast<State>(state), data);
  }
};
