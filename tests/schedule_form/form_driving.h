#pragma once

#include <cstddef>

#include "hv/scroll.h"
#include "support/gui/driver.h"
#include "uikit/element/element_helpers.h"

namespace test {

// Scrolls the schedule form so that `element` lies at the top of its scroll view, or as near as
// the form's end allows: the driver clicks only what is in view.
inline void ScrollFormTo(Driver& user, IHVFrame* element) {
  const auto scroll = user.Find<IHVScrollView>("ScheduleScrollView");
  const LONG top = element->GetScreenRect().top - scroll->GetScreenRect().top;
  scroll->SetScrollPos({0, scroll->GetScrollPos().y + top});
  user.RunUntilIdle();
}

// An element of the interpreter row at `index`, from the top; null beyond the last row.
inline hv::Ref<IHVFrame> InterpreterRowElement(Driver& user, size_t index, const wchar_t* name) {
  const auto rows = user.Find("SimultaneousList")->GetChildren();
  return index < rows.size() ? FindChildFrame(rows[index], name) : nullptr;
}

}  // namespace test
