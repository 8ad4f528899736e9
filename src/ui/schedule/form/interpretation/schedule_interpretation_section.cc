#include "ui/schedule/form/interpretation/schedule_interpretation_section.h"

ScheduleInterpretationSection::ScheduleInterpretationSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}
