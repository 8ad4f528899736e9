/*
 * Sends close or hide commands to the client's pages outside the meeting, one CallPage per page
 * scheme. No page object is held and nothing is remembered between calls, so each function sends
 * its whole set of commands every time it is called.
 */
#include "ui/inmeeting/other_pages.h"

#include "pages/controller_manager.h"

namespace in_meeting {

namespace command = contract::command;
namespace page = contract::page;

void ClosePremeetingPages() {
  for (const char* scheme : {page::kSchedule, page::kInvite, page::kMeetingHistory,
                             page::kMeetingDetail, page::kChatRecord, page::kScheduleInvite}) {
    CallPage(scheme, command::kClose);
  }
}

void PutAwayMainPages() {
  CallPage(page::kLoading, command::kHide);
  CallPage(page::kUpgrade, command::kClose);
  for (const char* scheme : {page::kProfile, page::kProfileNickname, page::kProfileEmail,
                             page::kUnbindRuvion, page::kAboutUs, page::kProfileAuthentication}) {
    CallPage(scheme, command::kHide);
  }
  CallPage(page::kJoin, command::kClose);
  CallPage(page::kCastInput, command::kClose);
  CallPage(page::kPeriodMeetingList, command::kHide);
}

}  // namespace in_meeting
