/*
 * Writes each status twice, to the full-size parts and to the "Small" ones, so that the bar and
 * its folded form agree whichever is on screen.
 */
#include "ui/inmeeting/view/record/record_status_top_bar_view.h"

using contract::record_status::Key;

void RecordStatusTopBarView::ShowStatus(const Variant& status, const record_look::Icons& icons) {
  const std::wstring text = status.GetWStr(Key::kText);
  Part<IHVStatic>(L"recordText")->SetText(text);
  Part<IHVImage>(L"recordIconBig")->SetImagePath(icons.ring);
  Part<IHVImage>(L"recordIcon")->SetImagePath(icons.dot);

  Part<IHVStatic>(L"recordTextSmall")->SetText(text);
  Part(L"recordTextSmall")->SetHidden(status.GetBool(Key::kHidden));
  Part<IHVImage>(L"recordIconSmallBig")->SetImagePath(icons.ring);
  Part<IHVImage>(L"recordIconSmall")->SetImagePath(icons.dot);
  // An unset `shown` leaves the small icon's frame as visible or hidden as it was.
  if (icons.shown) Part(L"recordIconFrameSmall")->SetHidden(!*icons.shown);
}

void RecordStatusTopBarView::ShowPulse(int opacity) {
  Part(L"recordIcon")->SetOpacity(opacity);
  Part(L"recordIconSmall")->SetOpacity(opacity);
}
