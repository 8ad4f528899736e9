#include "ui/schedule/form/time/schedule_time_section.h"

ScheduleTimeSection::ScheduleTimeSection(ScheduleMeetingView& form) : ScheduleFormSection(form) {}
