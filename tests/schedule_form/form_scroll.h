#pragma once

#include "hv/scroll.h"
#include "support/gui/driver.h"

namespace test {

// Scrolls the schedule form so that `element` lies at the top of its scroll view, or as near as
// the form's end allows: the driver clicks only what is in view.
inline void ScrollFormTo(Driver& user, IHVFrame* element) {
  const auto scroll = user.Find<IHVScrollView>("ScheduleScrollView");
  const LONG top = element->GetScreenRect().top - scroll->GetScreenRect().top;
  scroll->SetScrollPos({0, scroll->GetScrollPos().y + top});
  user.RunUntilIdle();
}

}  // namespace test
