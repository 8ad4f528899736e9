#include <string>
#include <vector>

#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/core/world.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

using demo::DockState;
using demo::Meeting;
using demo::World;

constexpr int kMembers = 3'000;

// The large meeting, grown to kMembers, with its member panel in the dock.
void JoinWithPanel() {
  OnMainThread([] {
    Meeting& meeting = World::Get<Meeting>();
    meeting.Join({.code = demo::MeetingDirectory::kLargeCode});
    std::vector<demo::Member> members = {meeting.roster.me()};
    for (int i = 0; i < kMembers - 1; ++i) members.push_back(demo::MakeColleague(i));
    meeting.roster.Reset(std::move(members));
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
  });
  WaitUntilShown(L"InMeetingWnd");
  OnMainThread([] { World::Get<DockState>().Open(DockState::Panel::kMembers); });
  WaitUntilShown(L"memberViewFrame");
}

}  // namespace

void MeasureMemberSearch() {
  constexpr DWORD kSettleMs = 100;
  JoinWithPanel();
  RECT panel = {};
  OnMainThread([&] { panel = FindShown(L"memberViewFrame")->GetScreenRect(); });
  ReportInTurn(
      "member_search", 15,
      [&] {
        // The floor's window, shown in between, takes the focus from the search.
        PointAt(L"SearchEdit");
        Click();
        Sleep(kSettleMs);
        // Posted as the system would after the key, so that the figure leaves out the input's way
        // through the desktop.
        const double searching = TimeMs([] {
          OnMainThread([] { PostMessageW(FindShown(L"SearchEdit")->GetHwnd(), WM_CHAR, L'a', 1); });
          WaitUntilShown(L"inMeetingMemberSearchFrame");
        });
        Press(VK_BACK);
        WaitUntilShown(L"inMeetingMemberViewFrame");
        return searching;
      },
      [&] { return TimeEmptyWindow(panel); });
  OnMainThread([] { World::Get<Meeting>().Leave(); });
  WaitUntilShown(L"InMeetingWnd", false);
}

}  // namespace bench
