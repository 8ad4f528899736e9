/*
 * Turns a request raised by a row of the meeting list into the page to open and the parameters for
 * it. The scheme is compared with the pages a row can lead to, and the matching branch picks or
 * builds its own parameters. Nothing is opened here and no state is kept, so the caller has to act
 * on the result.
 */
#include "ui/main/home/row_pages.h"

#include "contract/home.h"
#include "contract/pages.h"

namespace home {
namespace {

using namespace contract::home;
namespace page = contract::page;
using contract::param::kFromWhere;
using contract::param::kParentFrame;
using framework::Variant;

constexpr char kFromHomeList[] = "home_list";

}  // namespace

std::optional<PageToShow> ResolveRowPage(const Variant& request, IHVFrame* home_frame,
                                         bool one_occurrence) {
  const std::string scheme = request.GetStr(kSchemeUrl);
  Variant param = request[kParam];

  if (scheme == page::kInMeeting) {
    // The meeting item itself becomes the parameters of the meeting page, so the nickname, which
    // lies beside the item in the request, has to be written into it.
    Variant item = param[kMeetingItem];
    item.Set(kNickname, param.GetStr(kNickname)).Set(kFromWhere, page::kMain);
    return PageToShow{page::kInMeeting, item};
  }
  if (scheme == page::kSchedule) {
    if (one_occurrence) param.Set(kModifyScene, 0).Set(kModifyFrom, 1);
    return PageToShow{page::kSchedule, param};
  }
  if (scheme == page::kInvite) {
    return PageToShow{page::kInvite,
                      Variant::Object({{kMeetingId, param[kMeetingId]},
                                       {kMeetingCode, param[kMeetingCode]},
                                       {kFormattedCode, param[kFormattedCode]},
                                       {kMeetingType, param[kMeetingItem][kMeetingType]},
                                       {kFromWhere, page::kMain},
                                       {kParentFrame, home_frame}})};
  }
  // This request ends on the schedule page too, but carries only the meeting id and the origin
  // "home_list"; `one_occurrence` has no effect on it.
  if (scheme == page::kMeetingInfo) {
    return PageToShow{page::kSchedule, Variant::Object({{kMeetingId, param[kMeetingId]},
                                                        {kFromWhere, kFromHomeList}})};
  }
  if (scheme == page::kPeriodMeetingList) {
    return PageToShow{page::kPeriodMeetingList,
                      Variant::Object({{kMeetingInfo, param[kMeetingInfo]},
                                       {kFromWhere, page::kMain},
                                       {kParentFrame, home_frame}})};
  }
  return std::nullopt;
}

}  // namespace home
