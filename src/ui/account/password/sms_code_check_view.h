#pragma once

#include <array>
#include <string>

#include "contract/sms_code_check.h"
#include "ui/account/form_view.h"
#include "uikit/element/timer_callback.h"

// The page with one box for each digit of an SMS code (contract/sms_code_check.h). It hands the
// params that it was opened with on to its model, and never reads them.
class SmsCodeCheckView : public FormViewOf<contract::sms_code_check::Contract> {
 public:
  explicit SmsCodeCheckView(Variant params) : request_(std::move(params)) {}

 private:
  static constexpr int kBoxCount = 6;

  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnBoxChanged(int index);
  void OnBoxKey(int index, IZRData* data);
  // Empties it too. An index beyond the boxes stands for the nearest one.
  void FocusBox(int index);
  void PassBoxesByTab(hv::Message& message);
  void OnBoxFocusedByTab(int index);
  void FocusFirstBox();
  void SubmitIfComplete();
  // With the proof in a captcha's answer; without one, the last proof is withdrawn.
  void RequestAgain(const Variant& captcha_answer);

  Variant request_;
  std::array<hv::Ref<IHVEdit>, kBoxCount> boxes_;
  bool passing_boxes_ = false;
  CZRTimerCallbackPtr<SmsCodeCheckView> first_focus_{this, &SmsCodeCheckView::FocusFirstBox};
};
