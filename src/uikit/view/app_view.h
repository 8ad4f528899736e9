#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "contract/window_type.h"
#include "uikit/view/app_base_view.h"
#include "uikit/view/tips_options.h"

class CustomDialog;
class TipsBubble;

// The base of nearly every view. It adds what any model may ask of its view: state changes, alerts,
// toasts and the loading indicator.
class AppView : public AppBaseView {
 public:
  ~AppView() override;

  // A duration of 0 keeps that of the last toast. The flags are those of contract::toast.
  void ShowToastText(std::wstring_view text, int duration_ms = 0, uint32_t flags = 0);
  void ShowTitleToast(std::wstring_view content, std::wstring_view content_ext,
                      int duration_ms = 0);
  // A title toast that ends in a path of the file system, on a line of its own, which wraps only
  // between the path's folders.
  void ShowPathToast(std::wstring_view content, std::wstring_view content_ext,
                     std::wstring_view path);
  bool IsToastForeground() const;

  // A view has one tip at a time; a new one replaces it. A minimised window shows none.
  void ShowTipsBubble(std::wstring_view text, IHVFrame* anchor, TipsOptions options = {});
  void HideTipsBubble();

  // One indicator serves the whole process; DestroyLoadingDialog takes it away.
  void ShowLoading();

  // The window that the view lies in or was made under; null while that is not visible.
  virtual IHVWin* GetTopFrameWindow();

 protected:
  using Model = framework::StatefulViewModel;

  AppView();

  // Runs before the frame is built. `model` may be null, which Subscribe allows for.
  virtual void SubscribeProperties(Model* /*model*/) {}
  virtual void OnViewStatefulChanged(int /*state*/, const Variant& /*data*/) {}
  virtual void ShowToast(const Variant& description);

  // For SubscribeProperties: each has the named element follow a property. The element must be in
  // the skin; a text goes to a static or a button, and a null value leaves the enabled state alone.
  void BindText(Model* model, framework::Id property, const wchar_t* text_or_button);
  void BindEnabled(Model* model, framework::Id property, const wchar_t* element);
  void BindShown(Model* model, framework::Id property, const wchar_t* element);

  void RegisterViewHandlers(Model* model) override;

  // Freezes the window of the host frame under a modeless dialog, and gives it back as it was.
  void DisableParentWindow();
  void RestoreParentWindow();

  // Each meeting window has toasts of its own.
  contract::WindowType toast_key_ = contract::WindowType::kMain;

 private:
  struct FrozenParent {
    hv::Ref<IHVWin> window;
    bool was_fixed = false;
    bool was_enabled = true;
  };

  void OnStatefulEvent(const Variant& event);
  // `path` may be empty.
  void ShowTitledToast(std::wstring_view content, std::wstring_view content_ext,
                       std::wstring_view path, int duration_ms);

  Model::Handle BuildAlert(const Variant& description, Model::ResultCallback on_result);
  void ShowAlert(Model::Handle alert);
  void UpdateAlert(Model::Handle alert, const Variant& changes);
  void DisposeAlert(Model::Handle alert);
  // Null, after a log line, for a handle that names no open alert.
  std::shared_ptr<CustomDialog> FindAlert(Model::Handle alert) const;

  void BuildLoading(int operation, const Variant& params);

  FrozenParent frozen_parent_;
  std::map<Model::Handle, ViewHolder<CustomDialog>> alerts_;
  // No ViewHolder: its close callback must not run while this view is being destroyed.
  std::shared_ptr<TipsBubble> tips_bubble_;
};
