#pragma once

#include "ui/inmeeting/view/record/record_indicator_view.h"

// The recording indicator of the bar that is shown while sharing, and of that bar's folded form.
class RecordStatusTopBarView : public RecordIndicatorView {
 public:
  RecordStatusTopBarView() : RecordIndicatorView(L"toolbar") {}

 private:
  void ShowStatus(const Variant& status, const record_look::Icons& icons) override;
  void ShowPulse(int opacity) override;
};
