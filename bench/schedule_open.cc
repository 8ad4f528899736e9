/*
 * Gives ReportOpening the button, view, window and page by which it measures the opening of the
 * schedule.
 */
#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"

namespace bench {

void MeasureScheduleOpen() {
  ReportOpening("schedule_open", {.button = L"ScheduleBtn",
                                  .painted = L"ScheduleView",
                                  .window = L"scheduleWnd",
                                  .page = contract::page::kSchedule});
}

}  // namespace bench
