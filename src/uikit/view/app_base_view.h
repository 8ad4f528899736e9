#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "basalt/diagnostics.h"
#include "contract/model_id.h"
#include "framework/app_sdk.h"
#include "framework/view.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/view/view_event.h"
#include "uikit/view/view_holder.h"

// The root of every view: it owns one tree of elements and talks to one view model. A view is held
// by std::shared_ptr, made by MakeView or MakeChild, and lives through these steps:
//
//   SetViewModel   SubscribeProperties
//   Init           BuildFrame, OnFrameCreated; the model is attached with the context, and its
//                  current values arrive; OnActivate
//   Dispose        OnFrameDestoryed, OnDeactivate, OnDispose; the model is released
//
// A view whose frame is destroyed by someone else, as when its window is closed, is deactivated.
class AppBaseView : public framework::View<framework::StatefulViewModel>,
                    public std::enable_shared_from_this<AppBaseView> {
 public:
  using Variant = framework::Variant;

  ~AppBaseView() override;

  // Builds the view and activates it: the one way to make one. It is built under `host`, or else
  // under the frame that "parent_frame" of `params` names; a child that lies in its parent's root
  // frame passes `parent->root_frame()`, and a view with neither makes a window of its own, or
  // none. `parent` hears its view events. The model is attached with `context`; without one, with
  // `params` when they are a navigator's context (contract::param::kIsNavigatorContext), and with
  // no more than the view's own context otherwise.
  virtual bool Init(std::weak_ptr<AppBaseView> parent, IHVFrame* host, Variant params = {},
                    std::optional<Variant> context = {});

  // Between these two, the view keeps its frame but hears neither its model nor its elements.
  virtual void Deactivate();
  void Reactivate(Variant context = {});
  virtual void Dispose();

  // Empty, and so harmless to call, before the view is built and after its frame has gone.
  const hv::Ref<IHVFrame>& root_frame() const { return root_frame_; }
  const hv::Ref<IHVFrame>& parent_frame() const { return parent_frame_; }
  // The window that the root frame is, or lies in.
  hv::Ref<IHVWin> window() const;
  bool is_active() const { return active_; }

  // Tells or asks another view. A receiver that answers writes to `reply`, if there is one.
  // A view event is a value of the receiver's own enum (ViewEvent).
  bool SendViewEvent(ViewEvent event, const Variant& argument = {}, Variant* reply = nullptr);
  bool SendViewEventTo(AppBaseView* target, ViewEvent event, const Variant& argument = {},
                       Variant* reply = nullptr);

  // `request` holds the keys of contract/router.h; this view is added as its context.
  void SendRouterEvent(framework::IChannel* router, Variant request);

 protected:
  AppBaseView();

  // Makes the view's elements, as a rule with LoadSkin. `host` is null when the host frame was
  // given in the params; parent_frame() has it either way.
  virtual hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) = 0;
  virtual void DestroyFrame();
  virtual void OnFrameCreated(IHVFrame* /*root*/) {}
  virtual void OnFrameDestoryed(IHVFrame* /*root*/) {}
  // The place to bind events and messages. The bindings are dropped after OnDeactivate.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnDispose() {}
  // Answers whether the event was for this view. `event.As<MyEvent>()` reads it.
  virtual bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                           Variant* reply);
  virtual void AttachViewModel(bool attach, Variant context);
  virtual void ReleaseViewModel();

  // For BuildFrame: builds the skin and makes it the root frame at once, so that Find works.
  template <typename Interface = IHVFrame>
  hv::Ref<Interface> LoadSkin(std::wstring_view skin, IHVElement* parent) {
    const hv::Ref<Interface> root = CreateByXtml<Interface>(skin, parent);
    AdoptFrame(root);
    return root;
  }

  // The same for a frame that exists already, such as a part of the host's skin.
  hv::Ref<IHVFrame> AdoptFrame(IHVFrame* frame);
  // For a view that builds its window anew: the old root frame's end then goes unnoticed, and the
  // new one is watched as the first was. Answers the old one.
  hv::Ref<IHVFrame> ReplaceRootFrame(IHVFrame* frame);

  // An element of the root frame that the skin must have; a missing one is reported. For one that
  // it may lack, use FindOptionalChild.
  template <typename Interface = IHVFrame>
  hv::Ref<Interface> Find(std::wstring_view name) const {
    return FindChild<Interface>(root_frame_, name);
  }

  // A handler is a member function or a lambda; see CHVEventListenerHelper for what it may take.
  template <typename Handler>
  void On(IHVElement* element, int event, Handler handler) {
    events_.AddEventHandler(element, event, std::move(handler));
  }
  template <typename Handler>
  void On(std::wstring_view name, int event, Handler handler) {
    On(Find(name), event, std::move(handler));
  }
  template <typename Target, typename Handler>
  void OnClick(const Target& name_or_element, Handler handler) {
    On(name_or_element, hv::event::kClick, std::move(handler));
  }

  // Makes a child: a `View(arguments...)` with the model `model_id` of the application's runtime,
  // built under `host` and activated; this view hears its view events. What the child needs
  // before it is built goes to its constructor, never to a setter. A child that speaks to no model
  // passes nullptr for the model, and one whose model its parent holds, or another runtime's,
  // passes that model. A ModelContext after the params says what the model is attached with.
  template <typename View, typename... Arguments>
  std::shared_ptr<View> MakeChild(contract::ModelId model_id, IHVFrame* host, Variant params = {},
                                  Arguments&&... arguments);
  template <typename View, typename... Arguments>
  std::shared_ptr<View> MakeChild(std::shared_ptr<framework::StatefulViewModel> model,
                                  IHVFrame* host, Variant params = {}, Arguments&&... arguments);
  // The same into `slot`, for a child that this view may reach through its holder while the child
  // is built (see MakeChildOf). The model is an id or a model, as above.
  template <typename View, typename Held, typename Model, typename... Arguments>
  std::shared_ptr<View> MakeChild(ViewHolder<Held>& slot, Model&& model, IHVFrame* host,
                                  Variant params = {}, Arguments&&... arguments);

  std::shared_ptr<AppBaseView> parent_view() const { return parent_view_.lock(); }
  const Variant& params() const { return params_; }

  CHVEventListenerHelper<AppBaseView> events_{this};
  CHVMessageListenerHelper<AppBaseView> messages_{this};

 private:
  std::weak_ptr<void> GetLifetime() final { return weak_from_this(); }

  void WatchRootFrame();
  void WatchWindow();
  void ReportViewState(framework::ViewState state);
  framework::ViewState CurrentViewState() const;

  void OnWindowActivateMessage(hv::Message& message);
  void OnWindowStateMessage(hv::Message& message);
  void OnFrameWindowChanged();
  void OnRootFrameDestroyed();

  basalt::LiveObject live_{"view"};
  std::weak_ptr<AppBaseView> parent_view_;
  Variant params_;
  hv::Ref<IHVFrame> root_frame_;
  hv::Ref<IHVFrame> parent_frame_;
  bool attached_ = false;
  bool active_ = false;

  CHVElementDestroyListenerPtr<AppBaseView> root_watcher_{this, &AppBaseView::OnRootFrameDestroyed};
  CHVMessageListenerHelper<AppBaseView> window_messages_{this};
  CHVMessageListenerHelper<AppBaseView> frame_messages_{this};
};

// A view with its model, ready for its one Init. `arguments` go to its constructor: a view takes
// there what it needs before it is built. A child of a view is made with MakeChild.
template <typename View, typename... Arguments>
std::shared_ptr<View> MakeView(std::shared_ptr<framework::StatefulViewModel> model,
                               Arguments&&... arguments) {
  auto view = std::make_shared<View>(std::forward<Arguments>(arguments)...);
  view->SetViewModel(std::move(model));
  return view;
}

// What a child's model is attached with, where that is not what Init would choose, as for the
// views of a meeting window, whose models learn from it which window they serve. It goes after the
// params:
//
//   MakeChild<TileView>(kModelId, root_frame(), WithWindowType(), ModelContext{WithWindowType()});
struct ModelContext {
  framework::Variant value;
};

// A child of `parent` made on its behalf by a part of it that is not itself a view, such as the
// object that builds a window's children. As AppBaseView::MakeChild.
template <typename View, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent,
                                  std::shared_ptr<framework::StatefulViewModel> model,
                                  IHVFrame* host, framework::Variant params = {},
                                  Arguments&&... arguments) {
  auto view = MakeView<View>(std::move(model), std::forward<Arguments>(arguments)...);
  view->Init(parent.weak_from_this(), host, std::move(params));
  return view;
}
template <typename View, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent,
                                  std::shared_ptr<framework::StatefulViewModel> model,
                                  IHVFrame* host, framework::Variant params, ModelContext context,
                                  Arguments&&... arguments) {
  auto view = MakeView<View>(std::move(model), std::forward<Arguments>(arguments)...);
  view->Init(parent.weak_from_this(), host, std::move(params), std::move(context.value));
  return view;
}
template <typename View, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent, contract::ModelId model_id, IHVFrame* host,
                                  framework::Variant params = {}, Arguments&&... arguments) {
  return MakeChildOf<View>(parent, orvane::GetAppViewModel(model_id), host, std::move(params),
                           std::forward<Arguments>(arguments)...);
}

// The same into `slot`, for a parent that may reach the child through its holder while the child
// is built, as when the child's first view event, or the first values of its model, lead the
// parent to it. The slot holds the new view before its Init; the view that it held before is
// disposed then, after the new one has been made, as when a holder is assigned.
template <typename View, typename Held, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent, ViewHolder<Held>& slot,
                                  std::shared_ptr<framework::StatefulViewModel> model,
                                  IHVFrame* host, framework::Variant params = {},
                                  Arguments&&... arguments) {
  auto view = MakeView<View>(std::move(model), std::forward<Arguments>(arguments)...);
  slot = view;
  view->Init(parent.weak_from_this(), host, std::move(params));
  return view;
}
template <typename View, typename Held, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent, ViewHolder<Held>& slot,
                                  std::shared_ptr<framework::StatefulViewModel> model,
                                  IHVFrame* host, framework::Variant params, ModelContext context,
                                  Arguments&&... arguments) {
  auto view = MakeView<View>(std::move(model), std::forward<Arguments>(arguments)...);
  slot = view;
  view->Init(parent.weak_from_this(), host, std::move(params), std::move(context.value));
  return view;
}
template <typename View, typename Held, typename... Arguments>
std::shared_ptr<View> MakeChildOf(AppBaseView& parent, ViewHolder<Held>& slot,
                                  contract::ModelId model_id, IHVFrame* host,
                                  framework::Variant params = {}, Arguments&&... arguments) {
  return MakeChildOf<View>(parent, slot, orvane::GetAppViewModel(model_id), host, std::move(params),
                           std::forward<Arguments>(arguments)...);
}

template <typename View, typename... Arguments>
std::shared_ptr<View> AppBaseView::MakeChild(contract::ModelId model_id, IHVFrame* host,
                                             Variant params, Arguments&&... arguments) {
  return MakeChildOf<View>(*this, model_id, host, std::move(params),
                           std::forward<Arguments>(arguments)...);
}

template <typename View, typename... Arguments>
std::shared_ptr<View> AppBaseView::MakeChild(std::shared_ptr<framework::StatefulViewModel> model,
                                             IHVFrame* host, Variant params,
                                             Arguments&&... arguments) {
  return MakeChildOf<View>(*this, std::move(model), host, std::move(params),
                           std::forward<Arguments>(arguments)...);
}

template <typename View, typename Held, typename Model, typename... Arguments>
std::shared_ptr<View> AppBaseView::MakeChild(ViewHolder<Held>& slot, Model&& model, IHVFrame* host,
                                             Variant params, Arguments&&... arguments) {
  return MakeChildOf<View>(*this, slot, std::forward<Model>(model), host, std::move(params),
                           std::forward<Arguments>(arguments)...);
}
