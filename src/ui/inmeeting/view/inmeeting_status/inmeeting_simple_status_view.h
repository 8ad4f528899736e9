#pragma once

#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_base_view.h"

// The second window's bar, for as long as the main window shows the full one.
class InMeetingSimpleStatusView : public InMeetingStatusBaseView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
};
