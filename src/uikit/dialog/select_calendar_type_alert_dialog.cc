/*
 * Lets the user choose between Outlook and another calendar, and sends the choice along with the
 * positive result. SetUiData has to come before UpdateUiData, because FillChoice reads the stored
 * choice while it preselects. The dialog is modeless even through DoModal, so the answer arrives
 * in the callback and not by the time DoModal returns.
 */
#include "uikit/dialog/select_calendar_type_alert_dialog.h"

#include "uikit/helper/hv_helper_func.h"
#include "util/outlook.h"

namespace key = contract::alert;
using contract::alert::CalendarType;

hv::Ref<IHVFrame> SelectCalendarTypeAlertDialog::BuildFrame(IHVFrame* /*host*/,
                                                            const Variant& /*params*/) {
  LoadDialog(L"SelectCalendarTypeAlertDialog");
  outlook_choice_ = Find<IHVCheckButton>(L"GRadioButtonOutlook");
  other_choice_ = Find<IHVCheckButton>(L"GRadioButtonOther");
  return dialog_wnd_;
}

void SelectCalendarTypeAlertDialog::OnActivate() {
  // The button's enabled state also records whether Outlook is there: FillChoice reads it back
  // from the button.
  outlook_choice_->SetEnabled(util::outlook::IsOutlookInstalled());
  ReportOnClick(L"NegativeButton", Result::kNegative);
  OnClick(L"PositiveButton", &SelectCalendarTypeAlertDialog::OnPositiveClicked);
}

void SelectCalendarTypeAlertDialog::DoModal() {
  // Must precede PresentModeless, which disables the parent only in frozen mode.
  set_frozen_mode(true);
  PresentModeless();
  if (const auto host_window = ATL::QueryAs<IHVWin>(parent_frame().Get())) {
    hv::helper::CenterWindow(dialog_wnd_, host_window);
  }
}

void SelectCalendarTypeAlertDialog::SetUiData(const Variant& data) {
  // A null keeps the choice that was stored before.
  if (!data.IsNull()) stored_data_ = data;
}

void SelectCalendarTypeAlertDialog::UpdateUiData(const Variant& data) {
  if (data.Has(key::kCalendarTexts)) {
    const Variant& texts = data[key::kCalendarTexts];
    SetTextFromVariant(Find<IHVStatic>(L"Title"), texts, key::kTitle);
    SetTextFromVariant(Find<IHVStatic>(L"PositiveButton"), texts, key::kPositiveText);
    SetTextFromVariant(Find<IHVStatic>(L"NegativeButton"), texts, key::kNegativeText);
  }
  for (const Variant& choice : data[key::kCalendarChoices].AsArray()) FillChoice(choice);
}

void SelectCalendarTypeAlertDialog::FillChoice(const Variant& choice) {
  const bool has_outlook = outlook_choice_->IsEnabled();
  const bool checked = choice.GetBool(key::kChoiceChecked);
  const auto type = choice.GetEnum<CalendarType>(key::kChoiceType);
  if (type == CalendarType::kOutlook) {
    outlook_choice_->SetText(choice.GetWStr(key::kChoiceName));
    // With Outlook installed and no stored choice, Outlook is checked even if `checked` is false:
    // true && (false || true). Once a choice is stored, `checked` alone decides. Without Outlook
    // this gives false, and the other button is checked whatever its flag says.
    outlook_choice_->SetChecked(has_outlook && (checked || stored_data_.AsStr().empty()));
  } else if (type == CalendarType::kOther) {
    other_choice_->SetText(choice.GetWStr(key::kChoiceName));
    other_choice_->SetChecked(!has_outlook || checked);
  }
}

void SelectCalendarTypeAlertDialog::SetLoading(bool loading) {
  Find(L"waitingFrame")->SetHidden(!loading);
  Find(L"PositiveButton")->SetEnabled(!loading);
  other_choice_->SetEnabled(!loading);
  // Outlook is asked for again, so the end of loading does not enable a choice that the machine
  // lacks.
  outlook_choice_->SetEnabled(!loading && util::outlook::IsOutlookInstalled());
}

void SelectCalendarTypeAlertDialog::OnPositiveClicked() {
  const bool outlook = outlook_choice_->IsChecked();
  // The lock comes before the report. An owner that finishes inside the callback calls
  // SetLoading(false) there, and locking afterwards would undo that.
  if (outlook) SetLoading(true);
  const CalendarType type = outlook ? CalendarType::kOutlook : CalendarType::kOther;
  ReportResult(Result::kPositive, Variant::Object({{key::kCalendarType, type}}));
}
