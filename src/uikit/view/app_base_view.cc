/*
 * Takes a view through building, activation, deactivation and disposal, and keeps its model told
 * of the window's state. Two flags steer this: active_ makes repeated activation or deactivation
 * do nothing, and attached_ records whether the model has to be detached. Watchers on the root
 * frame and its window feed the state reports, and the frame's destruction leads to the same
 * Deactivate as a direct call.
 */
#include "uikit/view/app_base_view.h"

#include <utility>

#include "basalt/strings.h"
#include "contract/channels.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "hv/owned.h"

using framework::ViewState;

AppBaseView::AppBaseView() = default;

// By now the derived part is gone, so overrides of OnDeactivate and OnDispose do not run from
// here. A view that relies on them must be disposed of while it is still held.
AppBaseView::~AppBaseView() { AppBaseView::Dispose(); }

bool AppBaseView::Init(std::weak_ptr<AppBaseView> parent, IHVFrame* host, Variant params,
                       std::optional<Variant> context) {
  // Keeps the view alive to the end of the call, even if a callback on the way drops the last
  // outside reference.
  const auto alive = weak_from_this().lock();
  parent_frame_ = host ? host : params.GetPtr<IHVFrame>(contract::param::kParentFrame);
  parent_view_ = std::move(parent);
  params_ = params;

  root_frame_ = BuildFrame(host, params);
  // A view may build no frame; it is still attached and activated below.
  if (root_frame_) {
    WatchRootFrame();
    OnFrameCreated(root_frame_);
  }

  if (!context) {
    context = params.GetBool(contract::param::kIsNavigatorContext) ? params : Variant();
  }
  Reactivate(*std::move(context));
  return true;
}

void AppBaseView::Reactivate(Variant context) {
  // On a view that is already active the new context is ignored.
  if (std::exchange(active_, true)) return;
  const auto alive = weak_from_this().lock();
  if (!attached_) AttachViewModel(true, std::move(context));
  // One of the model's first values may have closed the view already.
  if (active_) OnActivate();
}

void AppBaseView::Deactivate() {
  // The flag falls before OnDeactivate runs, so a nested call returns at once.
  if (!std::exchange(active_, false)) return;
  const auto alive = weak_from_this().lock();
  OnDeactivate();
  events_.Clear();
  messages_.Clear();
  if (attached_) AttachViewModel(false, {});
}

void AppBaseView::Dispose() {
  const auto alive = weak_from_this().lock();
  // If this reports the root's destruction at once, OnRootFrameDestroyed has already deactivated
  // the view and the next call does nothing; without a frame, the next call does the work.
  // OnDispose has no such guard and runs at each Dispose.
  DestroyFrame();
  Deactivate();
  OnDispose();
  ReleaseViewModel();
  parent_view_.reset();
  params_ = {};
}

void AppBaseView::DestroyFrame() {
  const hv::Owned<IHVFrame> root(root_frame_);
  if (!root) return;
  if (IHVFrame* parent = root->GetParent()) parent->DelFrame(root);
}

void AppBaseView::AttachViewModel(bool attach, Variant context) {
  framework::StatefulViewModel* model = view_model();
  if (!model) return;
  // Set before the model is called: its first values may close the view during AttachView, and
  // Deactivate must then see that there is a model to detach.
  attached_ = attach;
  if (attach) {
    model->AttachView(context.Set(contract::kViewContext, view_context()));
  } else {
    model->DetachView();
  }
}

void AppBaseView::ReleaseViewModel() { DropViewModel(); }

hv::Ref<IHVWin> AppBaseView::window() const {
  return root_frame_ ? root_frame_->GetWindow() : nullptr;
}

hv::Ref<IHVFrame> AppBaseView::AdoptFrame(IHVFrame* frame) { return root_frame_ = frame; }

hv::Ref<IHVFrame> AppBaseView::ReplaceRootFrame(IHVFrame* frame) {
  // The watchers go before the swap. Otherwise the old root's end would reach
  // OnRootFrameDestroyed, which would reset the new root and deactivate the view.
  root_watcher_.Clear();
  window_messages_.Clear();
  frame_messages_.Clear();
  hv::Ref<IHVFrame> old_root = std::exchange(root_frame_, frame);
  if (root_frame_) WatchRootFrame();
  return old_root;
}

void AppBaseView::ReportMissing(std::wstring_view name) const {
  // A lookup after the frame has gone is expected to fail and is not reported.
  if (!root_frame_ || root_frame_->IsDestroyed()) return;
  basalt::ReportProblem("\"" + basalt::ToUtf8(root_frame_->GetName()) + "\" has no element \"" +
                        basalt::ToUtf8(name) + "\" of the kind asked for");
}

bool AppBaseView::SendViewEvent(ViewEvent event, const Variant& argument, Variant* reply) {
  return SendViewEventTo(parent_view().get(), event, argument, reply);
}

bool AppBaseView::SendViewEventTo(AppBaseView* target, ViewEvent event, const Variant& argument,
                                  Variant* reply) {
  if (!target) return false;
  // The receiver's handler may release either view, so both are held until it returns.
  const auto alive = weak_from_this().lock();
  const auto target_alive = target->weak_from_this().lock();
  return target->OnViewEvent(this, event, argument, reply);
}

bool AppBaseView::OnViewEvent(AppBaseView*, ViewEvent, const Variant&, Variant*) { return false; }

void AppBaseView::SendRouterEvent(framework::IChannel* router, Variant request) {
  if (!router || request.IsNull()) return;
  router->Send(contract::router::Code::kRequest,
               request.Set(contract::router::kContext, view_context()));
}

void AppBaseView::WatchRootFrame() {
  root_watcher_.Clear();
  root_watcher_.Watch(root_frame_);
  WatchWindow();
  frame_messages_.AddMessageHandler(root_frame_, hv::MessageId::kHostWindowChanged,
                                    &AppBaseView::OnFrameWindowChanged);
}

// Separate from the root watch because a frame can move to another window: only the window's
// handlers are then bound again.
void AppBaseView::WatchWindow() {
  window_messages_.Clear();
  window_messages_.AddMessageHandler(window(), hv::MessageId::kWindowActivation,
                                     &AppBaseView::OnWindowActivateMessage);
  window_messages_.AddMessageHandler(window(), hv::MessageId::kWindowState,
                                     &AppBaseView::OnWindowStateMessage);
}

void AppBaseView::ReportViewState(ViewState state) {
  if (view_model()) view_model()->SetViewState(state);
}

// Needs a root frame; the callers here run only while one is set.
ViewState AppBaseView::CurrentViewState() const {
  const HWND hwnd = root_frame_->GetHwnd();
  // GetActiveWindow answers null when the thread has no active window, so without the first test a
  // frame without a window would count as active.
  if (hwnd && hwnd == GetActiveWindow()) return ViewState::kActive;
  IHVWin* const own = root_frame_->GetWindow();
  const bool minimized = own && own->GetWindowState() == hv::WindowState::kMinimized;
  return minimized ? ViewState::kMinimized : ViewState::kInactive;
}

void AppBaseView::OnWindowActivateMessage(hv::Message& message) {
  if (message.active) return ReportViewState(ViewState::kActive);
  const bool minimized = message.window_state == hv::WindowState::kMinimized;
  ReportViewState(minimized ? ViewState::kMinimized : ViewState::kInactive);
}

void AppBaseView::OnWindowStateMessage(hv::Message& message) {
  if (message.window_state == hv::WindowState::kMinimized) ReportViewState(ViewState::kMinimized);
  // A restored window need not be the active one, so the state is worked out afresh.
  if (message.window_state == hv::WindowState::kRestored) ReportViewState(CurrentViewState());
}

void AppBaseView::OnFrameWindowChanged() {
  WatchWindow();
  if (window()) ReportViewState(CurrentViewState());
}

void AppBaseView::OnRootFrameDestroyed() {
  window_messages_.Clear();
  frame_messages_.Clear();
  // The root is still set during this call, but is reset before Deactivate. OnDeactivate therefore
  // finds root_frame() and window() empty on this path, and overrides must not count on either.
  OnFrameDestoryed(hv::Ref<IHVFrame>(root_frame_));
  root_frame_.Reset();
  Deactivate();
}
