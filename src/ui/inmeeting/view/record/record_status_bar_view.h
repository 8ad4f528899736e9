#pragma once

#include "ui/inmeeting/view/record/record_indicator_view.h"

// The recording indicator that floats over the video of the main meeting window.
class RecordStatusBarView : public RecordIndicatorView {
 public:
  RecordStatusBarView() : RecordIndicatorView(L"main") {}

 private:
  void SubscribeProperties(Model* model) override;
  void ShowStatus(const Variant& status, const record_look::Icons& icons) override;
  void ShowPulse(int opacity) override;

  void SetSolidBackground(bool solid);
  void OnIndentChanged(const Variant& indented);
};
