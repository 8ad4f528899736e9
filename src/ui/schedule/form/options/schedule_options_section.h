#pragma once

#include "ui/schedule/form/schedule_form_section.h"

// The meeting's options: location, password, documents, watermark, live streaming, who may join,
// the waiting room, the calendar and the capacity card.
class ScheduleOptionsSection : public ScheduleFormSection {
 public:
  explicit ScheduleOptionsSection(ScheduleMeetingView& form);
};
