#include "ui/schedule/cards/calendar_choice.h"

#include <utility>

#include "contract/alerts.h"
#include "uikit/dialog/select_calendar_type_alert_dialog.h"
#include "util/log.h"

using framework::Variant;

CalendarChoice::CalendarChoice() = default;

CalendarChoice::~CalendarChoice() { Close(); }

void CalendarChoice::SetData(const Variant& data) {
  if (!data.IsNull()) data_ = data;
}

void CalendarChoice::Show(IHVFrame* host, const Variant& description, Confirmed confirmed) {
  Close();
  const auto dialog = MakeView<SelectCalendarTypeAlertDialog>(nullptr);
  dialog_ = dialog;
  dialog->Init({}, host);
  dialog->SetUiData(data_);
  dialog->UpdateUiData(description);
  dialog->set_result_callback(
      [this, confirmed = std::move(confirmed)](auto /*handle*/, int result, const Variant& choice) {
        ORVANE_LOG(Trace) << "OnShowCalendarView result " << result;
        if (static_cast<contract::alert::Result>(result) == contract::alert::Result::kPositive)
          return confirmed(choice);
        Close();
      });
  dialog->DoModal();
}

void CalendarChoice::SetLoading(bool loading) {
  if (dialog_) dialog_->SetLoading(loading);
}

void CalendarChoice::Close() {
  if (const auto dialog = std::exchange(dialog_, nullptr)) dialog->Dispose();
}
