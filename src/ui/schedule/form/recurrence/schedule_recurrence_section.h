#pragma once

#include "ui/schedule/form/schedule_form_section.h"

// Recurrence: the switch, the rate, and the end of the series by count or by date.
class ScheduleRecurrenceSection : public ScheduleFormSection {
 public:
  explicit ScheduleRecurrenceSection(ScheduleMeetingView& form);
};
