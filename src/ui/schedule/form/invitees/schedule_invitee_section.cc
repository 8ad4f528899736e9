#include "ui/schedule/form/invitees/schedule_invitee_section.h"

ScheduleInviteeSection::ScheduleInviteeSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form) {}
