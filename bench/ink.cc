#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/share/desktop.h"
#include "demo/whiteboard/board.h"
#include "pages/controller_manager.h"

namespace bench {
namespace {

using demo::Board;
using demo::Meeting;
using demo::World;

constexpr int kMoves = 120;
constexpr int kStep = 4;  // Pixels between pointer moves, along a line.
// Wine learns where the program put the pointer from the display server's report of it, which
// comes late: the report of one move can put the pointer back after the next, and then the next
// is never seen. A move that shows no ink for this long is made again, by way of the pixel below;
// its delay still counts from the first.
constexpr double kLostMoveMs = 200;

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

void JoinTheMeeting() {
  Meeting& meeting = World::Get<Meeting>();
  meeting.Join({.code = demo::MeetingDirectory::kOrdinaryCode});
  CallPage(contract::page::kInMeeting, contract::command::kShow,
           meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
}

// The 95th percentile of the delays from each pointer move of a stroke across the shown board to
// its ink on the screen.
double DrawAStroke() {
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
    double tried_at = moved_at;
    WaitUntil(
        [&] {
          if (IsInkOnScreen(at)) return true;
          if (NowMs() - tried_at > kLostMoveMs) {
            MovePointer({at.x, at.y + 1});
            MovePointer(at);
            tried_at = NowMs();
          }
          return false;
        },
        "ink under the pointer");
    delays.push_back(NowMs() - moved_at);
  }
  PressButton(false);
  return Percentile(delays, 95);
}

void LeaveTheMeeting() {
  OnMainThread([] { World::Get<Meeting>().Leave(); });
  WaitUntilShown(L"whiteboardFrame", false);
}

// Moves the held pointer over the board by window messages, as the system would send them, on a
// line that goes to and fro in a band across the board.
class MessageStroke {
 public:
  // On the main thread.
  MessageStroke() {
    const hv::Ref<IHVFrame> board = FindShown(L"whiteboardFrame");
    window_ = board->GetHwnd();
    const RECT rect = board->GetScreenRect();
    origin_ = {rect.left + 40, rect.top + 40};
    ScreenToClient(window_, &origin_);
    Send(WM_LBUTTONDOWN, origin_);
  }

  void Move() {
    constexpr int kBand = 300;
    const int step = ++moves_ % (2 * kBand);
    const int x = step < kBand ? step : 2 * kBand - step;
    Send(WM_MOUSEMOVE, {origin_.x + x, origin_.y + (moves_ / kBand) % 200});
  }

  void Paint() const { UpdateWindow(window_); }

  void End() { Send(WM_LBUTTONUP, origin_); }

 private:
  void Send(UINT message, POINT at) const {
    const WPARAM buttons = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
    SendMessageW(window_, message, buttons, MAKELPARAM(at.x, at.y));
  }

  HWND window_ = nullptr;
  POINT origin_ = {};
  int moves_ = 0;
};

// Pointer moves, each with its painting, at the end of a stroke of `points` points.
std::vector<double> TimeMovesAtTheEndOf(int points) {
  OnMainThread([] {
    JoinTheMeeting();
    Board& board = World::Get<Board>();
    board.SetMembersDraw(false);
    board.Open(World::Get<Meeting>().roster.me().id);
  });
  WaitUntilShown(L"whiteboardFrame");
  std::optional<MessageStroke> stroke;
  OnMainThread([&] { stroke.emplace(); });
  constexpr int kMovesAtATime = 1000;
  for (int drawn = 1; drawn < points; drawn += kMovesAtATime) {
    OnMainThread([&] {
      for (int i = drawn; i < std::min(points, drawn + kMovesAtATime); ++i) stroke->Move();
      stroke->Paint();
    });
  }
  // Drawing the long stroke keeps the machine busy, and a move just after that costs less than one
  // after a pause: both strokes are timed after the same pause, which lets the machine settle.
  Sleep(1000);
  constexpr int kTimedMoves = 30;
  std::vector<double> times;
  OnMainThread([&] {
    const auto move = [&] {
      return TimeMs([&] {
        stroke->Move();
        stroke->Paint();
      });
    };
    move();
    for (int i = 0; i < kTimedMoves; ++i) times.push_back(move());
    stroke->End();
  });
  LeaveTheMeeting();
  return times;
}

}  // namespace

// From a pointer move on the whiteboard to its stroke on the screen, while a member draws too.
void MeasureInk() {
  OnMainThread([] {
    JoinTheMeeting();
    World::Get<Board>().Open(World::Get<Meeting>().roster.me().id);
  });
  const double delay = DrawAStroke();
  LeaveTheMeeting();
  Report("ink", delay);
}

// A move at the end of a long stroke costs what one at the end of a short one does.
// The two strokes take turns, each first as often as second, as a board can be open only once: a
// busy moment of the machine then weighs on both alike.
void MeasureLongInk() {
  constexpr int kRounds = 4;
  std::vector<double> short_moves;
  std::vector<double> long_moves;
  for (int round = 0; round < kRounds; ++round) {
    const bool short_first = round % 2 == 0;
    for (const bool is_short : {short_first, !short_first}) {
      std::ranges::copy(TimeMovesAtTheEndOf(is_short ? 100 : 50'000),
                        std::back_inserter(is_short ? short_moves : long_moves));
    }
  }
  Report("ink_long", Percentile(long_moves, 50), Percentile(short_moves, 50));
}

// The same over the overlay that covers a shared screen.
void MeasureAnnotationInk() {
  OnMainThread([] {
    JoinTheMeeting();
    Meeting& meeting = World::Get<Meeting>();
    meeting.share.Set({.member_id = meeting.roster.me().id,
                       .monitor_id = World::Get<demo::Desktop>().Screens().at(0).id});
  });
  // The share's toolbar may take a moment to hear its buttons after it is painted.
  WaitUntil([] {
    PointAt(L"annotationButtonTop");
    Click();
    for (const double clicked_at = NowMs(); NowMs() - clicked_at < 2000; Sleep(10)) {
      bool shown = false;
      OnMainThread([&] { shown = FindShown(L"whiteboardFrame") != nullptr; });
      if (shown) return true;
    }
    return false;
  });
  const double delay = DrawAStroke();
  LeaveTheMeeting();
  Report("annotation_ink", delay);
}

}  // namespace bench
