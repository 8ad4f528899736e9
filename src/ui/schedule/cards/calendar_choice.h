#pragma once

#include <functional>
#include <memory>

#include "framework/variant.h"
#include "hv/frame.h"

class SelectCalendarTypeAlertDialog;

// The dialog in which the user picks the calendar for a meeting, as the meeting card and the
// invite card hold it: at most one at a time, with the model's last word on the choice.
class CalendarChoice {
 public:
  using Confirmed = std::function<void(const framework::Variant& choice)>;

  CalendarChoice();
  CalendarChoice(const CalendarChoice&) = delete;
  CalendarChoice& operator=(const CalendarChoice&) = delete;
  ~CalendarChoice();

  // The choice that the next dialog starts from. Null is ignored.
  void SetData(const framework::Variant& data);
  // Replaces an open dialog. A confirmation goes to `confirmed`; anything else closes it.
  void Show(IHVFrame* host, const framework::Variant& description, Confirmed confirmed);
  // While the choice is being carried out, the dialog's buttons wait.
  void SetLoading(bool loading);
  void Close();
  bool is_open() const { return dialog_ != nullptr; }

 private:
  std::shared_ptr<SelectCalendarTypeAlertDialog> dialog_;
  framework::Variant data_;
};
