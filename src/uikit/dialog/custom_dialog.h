#pragma once

#include <functional>
#include <string_view>

#include "contract/alerts.h"
#include "uikit/view/app_view.h"

// The base of the small dialogs. Its creator initialises it under a frame, fills it and calls
// Present. It reports each choice and stays on the screen until it is disposed.
class CustomDialog : public AppView {
 public:
  using Result = contract::alert::Result;
  using ResultCallback = Model::ResultCallback;

  // What the result callback is given to tell dialogs apart.
  Model::Handle handle() const { return view_context(); }
  void set_result_callback(ResultCallback callback) { result_callback_ = std::move(callback); }
  void set_modal(bool modal) { is_modal_ = modal; }
  // A frozen dialog that is shown modeless disables its parent window until it goes.
  void set_frozen_mode(bool frozen) { frozen_mode_ = frozen; }

  // Each does nothing in a dialog that has no such element.
  virtual void SetTitle(std::wstring_view text) { title_->SetText(text); }
  virtual void SetContent(std::wstring_view text) { content_->SetText(text); }
  virtual void SetContentColor(hv::Color /*color*/) {}
  virtual void SetPositiveText(std::wstring_view text) { positive_button_->SetText(text); }
  virtual void SetPositiveConfig(std::wstring_view /*style*/) {}
  virtual void SetPositiveLoading(bool /*loading*/) {}
  virtual void SetNegativeText(std::wstring_view text) { negative_button_->SetText(text); }
  virtual void SetNegativeEnabled(bool /*enabled*/) {}
  virtual void SetNeutralText(std::wstring_view /*text*/) {}
  virtual void SetNeutralConfig(std::wstring_view /*style*/) {}
  virtual void SetCheckBoxText(std::wstring_view /*text*/) {}
  virtual void SetCheckBoxState(bool /*checked*/) {}
  virtual void SetProgressText(std::wstring_view /*text*/) {}
  virtual void SetProgressValue(int /*percent*/) {}

  virtual void SetTopMost(bool top_most) { dialog_wnd_->SetTopMost(top_most); }
  virtual void SetFixPosition(bool fixed) { dialog_wnd_->SetFixedPosition(fixed); }
  virtual void SetWindowTitle(std::wstring_view text) { dialog_wnd_->SetTitle(text); }

  // DoModal or Show, as set_modal has it.
  void Present();
  virtual void Show();
  // Returns when the window has gone.
  virtual void DoModal();

 protected:
  // For BuildFrame: the element `name` of DialogWnd.xml, as a fixed window under the host frame.
  void LoadDialog(std::wstring_view name);
  // Show, and freeze the parent window if the dialog is in frozen mode.
  void PresentModeless();
  void OnFrameDestoryed(IHVFrame* root) override;

  void ReportResult(Result result, const Variant& extra = {});
  // Makes a click on the element `button` report `result`.
  void ReportOnClick(std::wstring_view button, Result result);

  // For the dialogs whose title takes the place of an empty content. `extra_shift` is added to it.
  void PlaceTitle(int extra_shift = 0);

  hv::Ref<IHVStandardWin> dialog_wnd_;
  // What the setters above write to. A dialog fills in those that it has.
  hv::Ref<IHVStatic> title_;
  hv::Ref<IHVEdit> content_;
  hv::Ref<IHVButton> positive_button_;
  hv::Ref<IHVButton> negative_button_;

 private:
  bool HasWindow() const;
  bool CanFreezeParent() const;

  ResultCallback result_callback_;
  bool is_modal_ = false;
  bool frozen_mode_ = false;
};

// Sets the text under `key`, which is empty when missing.
void SetTextFromVariant(const hv::Ref<IHVStatic>& element, const framework::Variant& data,
                        std::string_view key);
