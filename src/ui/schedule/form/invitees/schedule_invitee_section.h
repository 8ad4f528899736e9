#pragma once

#include "ui/schedule/form/schedule_form_section.h"

// Invitees and hosts: the member boxes, the workplace picker and its lists, and the member count.
class ScheduleInviteeSection : public ScheduleFormSection {
 public:
  explicit ScheduleInviteeSection(ScheduleMeetingView& form);
};
