#include "ui/schedule/form/recurrence/schedule_recurrence_section.h"

ScheduleRecurrenceSection::ScheduleRecurrenceSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}
