#include "ui/inmeeting/view/inmeeting_status/inmeeting_simple_status_view.h"

// The simple bar shows no lock button: one that answers no press would only mislead.
hv::Ref<IHVFrame> InMeetingSimpleStatusView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadBar(L"platformxtml:InmeetingWnd.xml|SimpleStatusBar", host);
}
