#pragma once

#include <cstdint>

#include "demo/core/signals.h"
#include "demo/schedule/schedule_service.h"

namespace demo {

// The meeting that the schedule form is filling in, as the server keeps it between the form's
// actions: what the sections chose that the request itself does not carry (the recurrence, the
// capacity card), and which meeting a modification changes. An object of the world, shared by
// the parts of the form's model.
struct DraftMeeting {
  // Empties it for a new meeting.
  void Reset() {
    request = {};
    appointment_id = 0;
    scope = ScheduleService::Scope::kAsKept;
    changed.Emit();
  }

  MeetingRequest request;
  uint64_t appointment_id = 0;  // Of the meeting being modified; 0 for a new one.
  // What a modification changes: for a recurring meeting, the series or only the date opened.
  ScheduleService::Scope scope = ScheduleService::Scope::kAsKept;
  Signal<> changed;
};

}  // namespace demo
