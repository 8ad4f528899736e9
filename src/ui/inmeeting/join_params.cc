#include "ui/inmeeting/join_params.h"

#include <string>

#include "contract/pages.h"

namespace in_meeting {
namespace {

namespace page = contract::page;
using framework::Variant;

constexpr const char* kChoices[] = {"camera_on", "not_connect_local_audio_device"};

// These pages offer no choice of camera or audio.
bool IsPageWithoutChoices(const std::string& origin) {
  return origin == page::kMain || origin == page::kSchedule || origin == page::kPeriodMeetingList ||
         origin == page::kQuickMeetingSetting;
}

}  // namespace

std::optional<Variant> MakeJoinRequest(Variant params) {
  if (params.GetBool("pending")) return params;

  const std::string origin = params.GetStr(contract::param::kFromWhere);
  if (origin == page::kScheme) {
    for (const char* choice : kChoices) {
      if (params.Has(choice)) params.Set(choice, params.GetStr(choice) == "1");
    }
    return params;
  }
  if (!IsPageWithoutChoices(origin)) return std::nullopt;
  for (const char* choice : kChoices) params.Set(choice, false);
  return params;
}

bool HasJoinedAlready(const Variant& params) {
  return !params.GetBool("pending") && params.GetStr(contract::param::kFromWhere) == page::kJoin;
}

bool NeedsWindow(const Variant& params) {
  return params.GetBool("allow_auto_enter_waiting_room_switch") ||
         !params.GetBool("is_rooms_meeting_type");
}

}  // namespace in_meeting
