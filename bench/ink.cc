#include <vector>

#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/whiteboard/board.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

using demo::Board;
using demo::Meeting;
using demo::World;

constexpr int kMoves = 120;
constexpr int kStep = 4;  // Pixels between pointer moves, along a line.

bool IsInkOnScreen(POINT point) {
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return color != CLR_INVALID && GetRValue(color) < 0x80 && GetGValue(color) < 0x80;
}

void MovePointer(POINT to) {
  SetCursorPos(to.x, to.y);
  INPUT input = {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_MOVE}};
  SendInput(1, &input, sizeof(INPUT));
}

void PressButton(bool down) {
  INPUT input = {.type = INPUT_MOUSE,
                 .mi = {.dwFlags = down ? DWORD{MOUSEEVENTF_LEFTDOWN} : DWORD{MOUSEEVENTF_LEFTUP}}};
  SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

// From a pointer move on the whiteboard to its stroke on the screen, while a member draws too.
void MeasureInk() {
  OnMainThread([] {
    Meeting& meeting = World::Get<Meeting>();
    meeting.Join({.code = demo::MeetingDirectory::kOrdinaryCode});
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
    World::Get<Board>().Open(meeting.roster.me().id);
  });
  WaitUntilShown(L"whiteboardFrame");
  RECT board = {};
  OnMainThread([&] { board = FindShown(L"whiteboardFrame")->GetScreenRect(); });
  POINT at = {board.left + 60, board.top + (board.bottom - board.top) * 2 / 3};
  MovePointer(at);
  Sleep(200);
  PressButton(true);

  std::vector<double> delays;
  for (int move = 0; move < kMoves; ++move) {
    at.x += kStep;
    const double moved_at = NowMs();
    MovePointer(at);
    WaitUntil([&] { return IsInkOnScreen(at); });
    delays.push_back(NowMs() - moved_at);
  }
  PressButton(false);
  OnMainThread([] { World::Get<Meeting>().Leave(); });
  WaitUntilShown(L"whiteboardFrame", false);
  Report("ink", Percentile(delays, 95));
}

}  // namespace bench
