#pragma once

#include "basalt/timer.h"
#include "contract/record.h"
#include "ui/inmeeting/view/record/record_look.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The base of the two recording indicators. It adopts "recordStateFrame" of the host's skin, and
// looks after its two buttons and the beat of the pulse.
class RecordIndicatorView : public ViewOf<contract::record_status::Contract> {
 protected:
  // `picture_set` is a literal; see record_look::IconsFor.
  explicit RecordIndicatorView(std::wstring_view picture_set) : picture_set_(picture_set) {}

  void SubscribeProperties(Model* model) override;

  virtual void ShowStatus(const Variant& status, const record_look::Icons& icons) = 0;
  virtual void ShowPulse(int opacity) = 0;

  // Empty when the host's skin lacks it.
  template <typename Interface = IHVFrame>
  hv::Ref<Interface> Part(std::wstring_view name) const {
    return FindChild<Interface>(parent_frame(), name);
  }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnRecordStateChanged(const Variant& status);
  void OnPulseTimer();

  const std::wstring_view picture_set_;
  basalt::Timer pulse_timer_;
  int pulse_tick_ = 0;
};
