/*
 * Carries out what a view model asks of its view on screen: alerts, toasts, the loading indicator
 * and state changes, and also shows tips for other code. RegisterViewHandlers gives the model
 * callbacks bound to this object. An alert is kept in alerts_ under the dialog's own handle, which
 * the model hands back to show, update or dispose of it. Toasts are fetched from ToastRegistry by
 * toast_key_ each time, so the view holds none. DisableParentWindow and RestoreParentWindow work
 * as a pair through frozen_parent_.
 */
#include "uikit/view/app_view.h"

#include "contract/alerts.h"
#include "uikit/dialog/alert_builder.h"
#include "uikit/dialog/loading_dialog.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/tips/tips_bubble.h"
#include "uikit/toast/toast_registry.h"
#include "util/log.h"

AppView::AppView() = default;

// A view that goes while its host window is still frozen gives it back here; otherwise the call
// does nothing.
AppView::~AppView() { RestoreParentWindow(); }

void AppView::RegisterViewHandlers(Model* model) {
  if (model) {
    // This and the handlers below hold a bare `this`, so the model may call them only while the
    // view lives.
    model->SetStatefulHandler(std::bind_front(&AppView::OnStatefulEvent, this));
    model->SetAlertHandlers(std::bind_front(&AppView::BuildAlert, this),
                            std::bind_front(&AppView::ShowAlert, this),
                            std::bind_front(&AppView::DisposeAlert, this),
                            std::bind_front(&AppView::UpdateAlert, this));
    // A toast goes away by itself, so it has no handle and cannot be hidden.
    model->SetToastHandlers(
        [this](const Variant& description, const Model::ResultCallback&) {
          ShowToast(description);
          return Model::Handle{0};
        },
        [](Model::Handle) {});
    model->SetLoadingHandler([this](Model::Handle, int operation, const Variant& params) {
      BuildLoading(operation, params);
    });
  }
  SubscribeProperties(model);
}

void AppView::OnStatefulEvent(const Variant& event) {
  OnViewStatefulChanged(event.GetInt32(Model::kStateKey), event[Model::kDataKey]);
}

IHVWin* AppView::GetTopFrameWindow() {
  // The view's own frame comes first, then the one it was made under. The parent view's root frame
  // is asked only when both are null.
  IHVFrame* frame = root_frame() ? root_frame() : parent_frame();
  if (const auto parent = parent_view(); !frame && parent) frame = parent->root_frame();
  IHVWin* top = frame ? frame->GetWindow() : nullptr;
  return top && top->IsVisible() ? top : nullptr;
}

void AppView::DisableParentWindow() {
  const hv::Ref<IHVWin> parent = parent_frame()->GetWindow();
  // A second call while the window is frozen must stop here: it would record the disabled, fixed
  // state as the original, and the restore would then leave the window disabled.
  if (!parent || frozen_parent_.window) return;
  frozen_parent_ = {parent, parent->IsFixedPosition(), IsWindowEnabled(parent->GetHwnd()) != FALSE};
  parent->SetFixedPosition(true);
  EnableWindow(parent->GetHwnd(), FALSE);
}

void AppView::RestoreParentWindow() {
  // Emptying the record first makes a repeated call harmless, such as the destructor's after an
  // explicit restore.
  const FrozenParent parent = std::exchange(frozen_parent_, {});
  if (!parent.window) return;
  // A window that was already disabled before the freeze had was_enabled false, and so stays
  // disabled.
  EnableWindow(parent.window->GetHwnd(), parent.was_enabled);
  parent.window->SetFixedPosition(parent.was_fixed);
}

// ---- Alerts -----------------------------------------------------------------------------------

AppView::Model::Handle AppView::BuildAlert(const Variant& description,
                                           Model::ResultCallback on_result) {
  const std::shared_ptr<CustomDialog> dialog =
      BuildAlertDialog(description, root_frame() ? root_frame() : parent_frame());
  if (!dialog) {
    ORVANE_LOG(Error) << "dialog is nullptr.";
    // Zero stands for no alert: FindAlert logs it and finds nothing.
    return 0;
  }
  dialog->set_result_callback(std::move(on_result));
  // The holder in the map owns the dialog from here on and disposes it when it is removed or
  // replaced.
  alerts_[dialog->handle()] = dialog;
  return dialog->handle();
}

void AppView::ShowAlert(Model::Handle alert) {
  // The local pointer keeps the dialog alive even if the alert is disposed of while Present runs.
  if (const auto dialog = FindAlert(alert)) dialog->Present();
}

void AppView::UpdateAlert(Model::Handle alert, const Variant& changes) {
  if (const auto dialog = FindAlert(alert)) UpdateAlertDialog(*dialog, changes);
}

// An unknown handle stops at FindAlert, which logs it. That check is needed, because extract would
// answer an empty node, and mapped() must not be called on one.
void AppView::DisposeAlert(Model::Handle alert) {
  // Out of the map first: closing the window may lead to further alerts.
  if (FindAlert(alert)) alerts_.extract(alert).mapped().Reset();
}

std::shared_ptr<CustomDialog> AppView::FindAlert(Model::Handle alert) const {
  if (const auto found = alerts_.find(alert); found != alerts_.end()) return found->second.shared();
  ORVANE_LOG(Error) << (alert == 0 ? "alert_ptr is 0." : "alert_ptr is unknown.");
  return nullptr;
}

// ---- Toasts and the loading indicator ---------------------------------------------------------

void AppView::BindText(Model* model, framework::Id property, const wchar_t* text_or_button) {
  // The lambda keeps the pointer and not a copy of the name, so the name must last as long as the
  // subscription, as a string literal does. The same holds for BindEnabled and BindShown.
  Subscribe(model, property, [this, text_or_button](const Variant& text) {
    Find<IHVStatic>(text_or_button)->SetText(text.AsWStr());
  });
}

void AppView::BindEnabled(Model* model, framework::Id property, const wchar_t* element) {
  Subscribe(model, property, [this, element](const Variant& enabled) {
    if (!enabled.IsNull()) Find(element)->SetEnabled(enabled.AsBool());
  });
}

void AppView::BindShown(Model* model, framework::Id property, const wchar_t* element) {
  Subscribe(model, property,
            [this, element](const Variant& shown) { Find(element)->SetHidden(!shown.AsBool()); });
}

void AppView::ShowToast(const Variant& description) {
  namespace key = contract::toast;
  const std::wstring content = description.GetWStr(key::kContent);
  const std::wstring second_line = description.GetWStr(key::kSecondLine);
  const int duration_ms = description.GetInt32(key::kDuration);
  // Without content there is no toast, even if a second line was sent.
  if (content.empty()) return;
  // A second line selects the title toast, which takes no flags, so those in the description apply
  // only to a plain text toast.
  if (!second_line.empty()) return ShowTitleToast(content, second_line, duration_ms);
  ShowToastText(content, duration_ms, description.GetUint32(key::kFlags));
}

void AppView::ShowToastText(std::wstring_view text, int duration_ms, uint32_t flags) {
  const auto toast = ToastRegistry::GetInstance().GetToastContent(toast_key_);
  // The toast is built on first use, and again if it has since lost its frame.
  if (!toast->root_frame()) toast->Init({}, nullptr);
  if (!toast->root_frame()) return;

  if (duration_ms != 0) toast->SetDuration(duration_ms);
  toast->SetFlags(flags);
  toast->SetContent(text);
  toast->Show(GetTopFrameWindow());
}

void AppView::ShowTitleToast(std::wstring_view content, std::wstring_view content_ext,
                             int duration_ms) {
  ShowTitledToast(content, content_ext, {}, duration_ms);
}

void AppView::ShowPathToast(std::wstring_view content, std::wstring_view content_ext,
                            std::wstring_view path) {
  ShowTitledToast(content, content_ext, path, 0);
}

void AppView::ShowTitledToast(std::wstring_view content, std::wstring_view content_ext,
                              std::wstring_view path, int duration_ms) {
  const auto toast = ToastRegistry::GetInstance().GetToastTitleContent(toast_key_);
  if (!toast->root_frame()) toast->Init({}, nullptr);
  if (duration_ms != 0) toast->SetDuration(duration_ms);
  toast->Show({content, content_ext, path}, GetTopFrameWindow());
}

bool AppView::IsToastForeground() const {
  return ToastRegistry::GetInstance().IsForeground(toast_key_);
}

void AppView::BuildLoading(int operation, const Variant& params) {
  ORVANE_LOG(Trace) << "opt type = " << operation << ", param = " << params;
  using contract::loading_indicator::Operation;
  // Every operation other than kShow takes the indicator away.
  if (static_cast<Operation>(operation) == Operation::kShow) return ShowLoading();
  DestroyLoadingDialog();
}

void AppView::ShowLoading() { ShowLoadingDialog(root_frame()); }

// ---- Tips -------------------------------------------------------------------------------------

void AppView::ShowTipsBubble(std::wstring_view text, IHVFrame* anchor, TipsOptions options) {
  if (!BubbleView::CanShowAt(root_frame()) || !anchor) return;
  if (options.only_in_foreground && !hv::helper::IsAppForeground()) return;

  auto bubble = MakeView<TipsBubble>(nullptr);
  // The new bubble is stored before the old one is disposed, because disposing may run the old
  // close callback, and that may call this method again. The inner call then replaces
  // tips_bubble_, and the check below makes this outer call give way to it.
  if (const auto previous = std::exchange(tips_bubble_, bubble)) previous->Dispose();
  if (tips_bubble_ != bubble) return;  // The close callback has shown a later tip.

  bubble = TipsBubble::BuildBeside(
      std::move(bubble), {weak_from_this(), root_frame(), options.up, options.style, text}, anchor);
  // `bubble` was moved into BuildBeside, so the member is set again from what that answered.
  tips_bubble_ = bubble;
  // The callbacks, activation and timeout are set before ShowAt, so that they already apply when
  // the bubble appears.
  bubble->SetCloseCallback(std::move(options.on_close));
  bubble->SetClickCallback(std::move(options.on_click));
  bubble->SetActivateOnShow(options.activate);
  bubble->SetAutoHideTimeout(options.auto_hide_ms);
  bubble->ShowAt(anchor);
}

void AppView::HideTipsBubble() {
  // The pointer is kept after hiding; the next tip disposes the old bubble.
  if (tips_bubble_) tips_bubble_->Hide();
}
