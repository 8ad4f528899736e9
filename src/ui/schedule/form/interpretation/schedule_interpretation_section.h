#pragma once

#include "ui/schedule/form/schedule_form_section.h"

// Simultaneous interpretation: its switch, and one row per interpreter with a phone number and two
// languages.
class ScheduleInterpretationSection : public ScheduleFormSection {
 public:
  explicit ScheduleInterpretationSection(ScheduleMeetingView& form);
};
