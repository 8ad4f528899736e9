#include <string>

#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "uikit/control/ov_list_view.h"

namespace bench {
namespace {

constexpr int kLargestMeeting = 3'000;

// The first `count` members, as the member panel hands them over.
framework::Variant MemberKeys(const demo::Roster& roster, int count) {
  auto keys = framework::Variant::Array();
  for (const demo::Member& member : roster.members()) {
    if (static_cast<int>(keys.size()) == count) break;
    keys.Append(member.id);
  }
  return keys;
}

double TimeMemberScrollStep(const framework::Variant& keys) {
  constexpr int kStep = 40;
  const auto window = ShowSkin(R"(
      <window name="root" size="360 600"><frame name="contentPanel" size="fill"/></window>)");
  const auto members = MakeView<InMeetingMembersListView>(nullptr);
  members->Init({}, FindChildFrame(window, L"contentPanel"));
  members->UpdateMemberList(keys);
  const auto list = FindChildListView(window, L"memberListView");
  list->ScrollToItem(static_cast<int>(keys.size()) / 10);
  UpdateWindow(window->GetHwnd());

  const double time = MedianOf(60, [&] {
    return TimeMs([&] {
      list->SetScrollPos(list->GetScrollPos() + POINT{0, kStep});
      UpdateWindow(window->GetHwnd());
    });
  });
  members->Dispose();
  window->FinalDestroy();
  return time;
}

}  // namespace

void MeasureMembers() {
  OnMainThread([] {
    demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
    meeting.Join({.code = demo::MeetingDirectory::kLargeCode});
    for (int i = static_cast<int>(meeting.roster.members().size()); i < kLargestMeeting; ++i) {
      meeting.roster.Add(demo::MakeColleague(i));
    }
    const double floor = TimeMemberScrollStep(MemberKeys(meeting.roster, 100));
    Report("members", TimeMemberScrollStep(MemberKeys(meeting.roster, kLargestMeeting)), floor);
    meeting.Leave();
  });
}

}  // namespace bench
