/*
 * Times how long a chat panel holding 1,000 messages takes to pop out, against an empty window of
 * the same place and size. The meeting is joined and filled on the main thread first. The
 * measuring thread then alternates openings with floors, closing the panel after each, and leaves
 * the meeting at the end.
 */
#include <string>

#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

using demo::DockState;
using demo::World;

constexpr int kMessages = 1'000;

}  // namespace

void MeasureChatOpen() {
  constexpr DWORD kSettleMs = 100;
  OnMainThread([] {
    demo::Meeting& meeting = World::Get<demo::Meeting>();
    meeting.Join({.code = demo::MeetingDirectory::kOrdinaryCode});
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
    demo::Chat& chat = World::Get<demo::Chat>();
    for (int i = 0; i < kMessages; ++i) {
      // Senders rotate over indexes 1, 2 and 3 of the roster, so it needs at least four members:
      // message 4 comes from index 2.
      chat.Receive(meeting.roster.members()[1 + i % 3].name,
                   "Message " + std::to_string(i) + ": the slides for the review are ready");
    }
  });
  WaitUntilShown(L"InMeetingWnd");

  // In a window of its own, which has a size that the floor can match.
  RECT rect = {};
  ReportInTurn(
      "chat_open", 15,
      [&] {
        Sleep(kSettleMs);
        const double opening = TimeMs([] {
          OnMainThread([] { World::Get<DockState>().PopOut(DockState::Panel::kChat); });
          WaitUntilShown(L"ChatPanel");
        });
        OnMainThread([&] {
          // Read before the panel closes, as the floor opens its window there.
          rect = FindShown(L"imWnd")->GetScreenRect();
          World::Get<DockState>().Close(DockState::Panel::kChat);
        });
        WaitUntilShown(L"imWnd", false);
        return opening;
      },
      [&] { return TimeEmptyWindow(rect); });

  OnMainThread([] { World::Get<demo::Meeting>().Leave(); });
  WaitUntilShown(L"InMeetingWnd", false);
}

}  // namespace bench
