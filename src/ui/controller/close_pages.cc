#include "ui/controller/close_pages.h"

#include "contract/router.h"
#include "pages/controller_manager.h"

namespace ui_helper {
namespace {

using namespace contract::page;

constexpr std::string_view kMeetingPages[] = {
    kInMeeting,
    kSchedule,
    kJoin,
    kUpgrade,
    kInvite,
    kMeetingHistory,
    kMeetingDetail,
    kChatRecord,
    kProfile,
    kProfileNickname,
    kProfileEmail,
    kUnbindRuvion,
    kAboutUs,
    kProfileAuthentication,
    kPeriodMeetingList,
    kScheduleInvite,
    kCastInput,
    kPracticeCenter,
    kMessageCenter,
};

constexpr std::string_view kHomePages[] = {
    kSetting,        kJoin,           kMain,       kProfile,
    kMeetingHistory, kMeetingDetail,  kChatRecord, kProfileNickname,
    kProfileEmail,   kUnbindRuvion,   kAboutUs,    kProfileAuthentication,
    kSchedule,       kScheduleInvite, kInvite,     kCastInput,
    kPracticeCenter, kMessageCenter,
};

void Close(std::span<const std::string_view> schemes) {
  for (const std::string_view scheme : schemes) CallPage(scheme, contract::command::kClose);
}

}  // namespace

std::span<const std::string_view> MeetingPages() { return kMeetingPages; }

void ClosePages(uint8_t flags) {
  if (flags & contract::router::kCloseMeetingPages) Close(kMeetingPages);
  if (flags & contract::router::kCloseHomePages) Close(kHomePages);
}

}  // namespace ui_helper
