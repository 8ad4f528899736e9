#include "ui/schedule/form/options/schedule_options_section.h"

ScheduleOptionsSection::ScheduleOptionsSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}
