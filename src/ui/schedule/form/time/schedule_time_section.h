#pragma once

#include "ui/schedule/form/schedule_form_section.h"

// The start and the end of the meeting, their lists of times, and the time zone.
class ScheduleTimeSection : public ScheduleFormSection {
 public:
  explicit ScheduleTimeSection(ScheduleMeetingView& form);
};
