#pragma once

#include "uikit/dialog/custom_dialog.h"

// Asks which calendar a meeting goes to. Choosing Outlook locks the dialog until its owner has
// finished the export and calls SetLoading(false).
class SelectCalendarTypeAlertDialog : public CustomDialog {
 public:
  // The user's earlier choice, as a text. Without one, Outlook is preselected where it exists.
  void SetUiData(const Variant& data);
  // Takes the alert's whole description.
  void UpdateUiData(const Variant& data);
  void SetLoading(bool loading);

  void SetTopMost(bool /*top_most*/) override {}
  // Returns at once, and leaves the parent window disabled until the dialog goes.
  void DoModal() override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void FillChoice(const Variant& choice);
  void OnPositiveClicked();

  Variant stored_data_;
  hv::Ref<IHVCheckButton> outlook_choice_;
  hv::Ref<IHVCheckButton> other_choice_;
};
