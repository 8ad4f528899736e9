/*
 * Decides from the params of "show" whether the window has to join and whether it is needed at
 * all. The page named by kFromWhere settles most cases, but a pending join is looked at first.
 */
#include "ui/inmeeting/join_params.h"

#include <string>

#include "contract/in_meeting.h"
#include "contract/pages.h"

namespace in_meeting {
namespace {

using contract::in_meeting::kCameraOn;
using contract::in_meeting::kNoAudio;
using contract::in_meeting::kPending;
using contract::in_meeting::kRoomsMeeting;
using contract::in_meeting::kShowForWaitingRoom;
namespace page = contract::page;
using framework::Variant;

constexpr const char* kChoices[] = {kCameraOn, kNoAudio};

// These pages offer no choice of camera or audio.
bool IsPageWithoutChoices(const std::string& origin) {
  return origin == page::kMain || origin == page::kSchedule || origin == page::kPeriodMeetingList ||
         origin == page::kQuickMeetingSetting;
}

}  // namespace

std::optional<Variant> MakeJoinRequest(Variant params) {
  // A pending join goes through untouched, whatever page it came from.
  if (params.GetBool(kPending)) return params;

  const std::string origin = params.GetStr(contract::param::kFromWhere);
  if (origin == page::kScheme) {
    for (const char* choice : kChoices) {
      // The scheme page gives its choices as text: "1" becomes true and other text false. A choice
      // that is absent stays absent.
      if (params.Has(choice)) params.Set(choice, params.GetStr(choice) == "1");
    }
    return params;
  }
  if (!IsPageWithoutChoices(origin)) return std::nullopt;
  for (const char* choice : kChoices) params.Set(choice, false);
  return params;
}

bool HasJoinedAlready(const Variant& params) {
  return !params.GetBool(kPending) && params.GetStr(contract::param::kFromWhere) == page::kJoin;
}

bool NeedsWindow(const Variant& params) {
  // The waiting room outweighs the room's screen: with both flags set the window is still needed.
  return params.GetBool(kShowForWaitingRoom) || !params.GetBool(kRoomsMeeting);
}

}  // namespace in_meeting
