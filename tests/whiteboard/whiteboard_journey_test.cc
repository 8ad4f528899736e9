/*
 * Drives the whiteboard through its windows with simulated input and checks the result in three
 * places: the pixels of a captured picture, the strokes held by Board, and the windows that are
 * shown. Input goes through the driver, while the board's state is read directly from World, so a
 * stroke that was recorded can be told from one that was painted. The tests begin by sharing the
 * whiteboard, because the later steps look up its windows by name. Points count from the top left
 * corner of whiteboardFrame, and so do the pixels of its captures.
 */
#include <gtest/gtest.h>

#include "atl/ref_counted.h"
#include "demo/core/text.h"
#include "demo/whiteboard/board.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "util/text.h"
#include "whiteboard_steps.h"
#include "xvisor/texture.h"

namespace {

using demo::Board;
using demo::World;
using test::Text;

// Whether any pixel of the row between the two columns is not white.
bool HasInk(const xvisor::Texture& shot, int y, int from_x, int to_x) {
  // Both ends are included, so from_x equal to to_x tests a single pixel. The comparison is with
  // full white, so even a faint tint at the edge of a line counts as ink.
  for (int x = from_x; x <= to_x; ++x) {
    if (shot.PixelAt(x, y) != 0xFFFFFFFF) return true;
  }
  return false;
}

class WhiteboardJourney : public testing::Test {
 protected:
  // With the members' drawing off, the strokes on the board are the user's alone, which is what
  // lets the tests expect exact counts. The body runs after client is built.
  WhiteboardJourney() { World::Get<Board>().SetMembersDraw(false); }

  void ShareTheWhiteboard() { test::ShareTheWhiteboard(user); }
  void DrawLine(POINT from, POINT to) { test::DrawOnBoard(user, from, to); }

  test::MeetingClient client;
  // Refers into client, so it has to be declared after it.
  test::Driver& user = client.user;
};

TEST_F(WhiteboardJourney, TheUserSharesTheWhiteboardDrawsAndClosesIt) {
  ShareTheWhiteboard();
  DrawLine({100, 100}, {300, 100});
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  ASSERT_TRUE(shot);
  // The line runs along row 100 from column 100 to 300, so column 150 lies on it, and row 200 lies
  // far below it.
  EXPECT_TRUE(HasInk(*shot, 100, 150, 150));
  EXPECT_FALSE(HasInk(*shot, 200, 100, 300));
  EXPECT_EQ(World::Get<Board>().strokes().size(), 1u);

  user.Click("whiteboardWnd/closebutton");
  user.WaitUntilGone("whiteboardWnd");
  // The board's state is waited for apart from its window, so the test does not depend on which of
  // the two goes first.
  EXPECT_TRUE(user.WaitUntil([] { return !World::Get<Board>().open(); }));
}

// A press of the pen shows its dot while the button is still down, before any move.
TEST_F(WhiteboardJourney, APressOfThePenShowsItsDotAtOnce) {
  ShareTheWhiteboard();
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.MoveTo({board.left + 200, board.top + 250});
  user.MouseDown();
  // Captured between the press and the release, so the ink can come from the press alone. The
  // button is released before the ASSERT, which would otherwise leave the test with the button
  // still held.
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  user.MouseUp();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(HasInk(*shot, 250, 199, 201));
  // Bounds the dot on its right: it must end less than 20 pixels from the press.
  EXPECT_FALSE(HasInk(*shot, 250, 220, 300));
}

// Closing the window closes the board with its tools, and sharing it again brings both back.
TEST_F(WhiteboardJourney, TheWindowsCloseButtonClosesTheBoardAndItCanBeSharedAgain) {
  ShareTheWhiteboard();
  user.WaitUntilShown("whiteboardToolbarWnd");
  user.Click("whiteboardWnd/closebutton");
  user.WaitUntilGone("whiteboardWnd");
  user.WaitUntilGone("whiteboardToolbarWnd");
  EXPECT_TRUE(user.WaitUntil([] { return !World::Get<Board>().open(); }));

  ShareTheWhiteboard();
  user.WaitUntilShown("whiteboardToolbarWnd");
  EXPECT_TRUE(World::Get<Board>().open());
  // The second board must take strokes again, not merely show its windows.
  DrawLine({100, 100}, {300, 100});
  EXPECT_EQ(World::Get<Board>().strokes().size(), 1u);
}

TEST_F(WhiteboardJourney, TheDrawingSurvivesAResize) {
  ShareTheWhiteboard();
  DrawLine({100, 100}, {300, 100});
  const int width_before = user.Capture("whiteboardFrame")->width();
  hv::Ref<IHVWin> window = user.Find<IHVWin>("whiteboardWnd");
  window->SetSize({window->GetWidth() + 200, window->GetHeight() + 100});
  // The frame may be laid out and painted later than SetSize returns, so the new width is measured
  // only once a capture has grown.
  user.WaitUntil([&] { return user.Capture("whiteboardFrame")->width() > width_before; });
  // The drawing keeps its place in proportion to the board's width.
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  // The row scales with the width, not the height: if the width goes from 800 to 1000, row 100
  // becomes 125, and columns 150 to 250 become 187 to 312. The division rounds down, so the next
  // row is accepted as well.
  const int y = 100 * shot->width() / width_before;
  EXPECT_TRUE(
      HasInk(*shot, y, 150 * shot->width() / width_before, 250 * shot->width() / width_before) ||
      HasInk(*shot, y + 1, 150 * shot->width() / width_before, 250 * shot->width() / width_before));
}

TEST_F(WhiteboardJourney, TheToolbarUndoesErasesAndClosesTheBoard) {
  ShareTheWhiteboard();
  DrawLine({100, 100}, {300, 100});
  DrawLine({100, 200}, {300, 200});
  user.Click("undoButton");
  EXPECT_EQ(World::Get<Board>().strokes().size(), 1u);
  user.Click("redoButton");
  EXPECT_EQ(World::Get<Board>().strokes().size(), 2u);

  user.Click("eraserButton");
  // The eraser crosses the first line at (200, 100) and stops at row 120, short of the second line
  // at row 200. Touching a stroke takes away the whole of it, so one is left and row 100 is bare
  // well to both sides of the crossing.
  DrawLine({200, 80}, {200, 120});
  EXPECT_EQ(World::Get<Board>().strokes().size(), 1u);
  EXPECT_FALSE(HasInk(*user.Capture("whiteboardFrame"), 100, 150, 250));

  user.Click("closeButton");
  user.WaitUntilGone("whiteboardWnd");
  user.WaitUntilGone("whiteboardToolbarWnd");
  EXPECT_FALSE(World::Get<Board>().open());
}

// The board owns its toolbar, which stays whole and above it when the save dialog gives the
// activation back.
TEST_F(WhiteboardJourney, TheToolbarStaysOverTheBoardAfterTheSaveDialog) {
  ShareTheWhiteboard();
  const HWND board = user.Find("whiteboardWnd")->GetHwnd();
  const HWND toolbar = user.Find("whiteboardToolbarWnd")->GetHwnd();
  // Windows keeps an owned window above its owner, so this relation is what holds the toolbar over
  // the board.
  EXPECT_EQ(GetWindow(toolbar, GW_OWNER), board);

  user.Click("saveButton");
  user.WaitUntilShown("WhiteboardSaveImageDialog");
  user.Click("NegativeButton");
  user.WaitUntilGone("WhiteboardSaveImageDialog");
  // Lets the activation that follows the dialog's closing be handled before the toolbar is looked
  // at.
  user.RunUntilIdle();
  EXPECT_EQ(user.ObstacleTo("brushButton"), "");
  // Both buttons must still take clicks. The brush comes last, since with the eraser chosen the
  // drag would add no stroke.
  user.Click("eraserButton");
  user.Click("brushButton");
  DrawLine({100, 100}, {300, 100});
  EXPECT_EQ(World::Get<Board>().strokes().size(), 1u);
}

TEST_F(WhiteboardJourney, TheTextToolWritesTwoLinesOntoTheBoard) {
  ShareTheWhiteboard();
  test::WriteOnBoard(user, {120, 150}, L"Agenda");
  user.Press(VK_RETURN);
  user.Type(L"Budget");
  EXPECT_EQ(user.TextOf("whiteboardTextEdit"), L"Agenda\rBudget");

  // A click elsewhere closes the box, and the text stays on the board.
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + 600, board.top + 400});
  user.WaitUntilGone("whiteboardTextEdit");
  const auto& strokes = World::Get<Board>().strokes();
  // Both lines typed in one box make one stroke, with the carriage return kept in its text.
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].text, L"Agenda\rBudget");
  const xvisor::TexturePtr shot = user.Capture("whiteboardFrame");
  // Looks for letters a little below the click, where the first line of text lies. Either of two
  // rows will do, as the exact place depends on the font.
  EXPECT_TRUE(HasInk(*shot, 150 + 14, 120, 200) || HasInk(*shot, 150 + 12, 120, 200));
}

// Counts the activations of the window that it listens to.
class Activations : public ATL::RefCounted<IHVMessageListener> {
 public:
  HRESULT PreMessage(hv::Message&) override { return S_OK; }
  HRESULT OnMessage(hv::Message& message) override {
    if (message.id == hv::MessageId::kWindowActivated) ++count;
    return S_OK;
  }

  int count = 0;
};

// The tool's options close when the board is clicked, and the activation goes to the board
// straight away: passed through the toolbar first, it can be lost on the way to no window.
TEST_F(WhiteboardJourney, AClickOnTheBoardClosesTheToolsOptionsAndActivatesOnlyTheBoard) {
  ShareTheWhiteboard();
  user.Click("textButton");
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  const auto toolbar = ATL::QueryAs<IHVMessageSupporter>(user.Find("whiteboardToolbarWnd"));
  const auto toolbar_activations = ATL::MakeRef<Activations>();
  // Added after the click on the text button, so an activation caused by that click is not
  // counted.
  toolbar->AddListener(toolbar_activations);

  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + 400, board.top + 300});
  user.WaitUntilGone("WhiteboardBrushStateWnd");
  EXPECT_EQ(toolbar_activations->count, 0);
  EXPECT_EQ(GetForegroundWindow(), user.Find("whiteboardWnd")->GetHwnd());
  // Typing without another click shows that the keyboard's focus reached the new box too.
  user.Type(L"Notes");
  EXPECT_EQ(user.TextOf("whiteboardTextEdit"), L"Notes");
  toolbar->RemoveListener(toolbar_activations);
}

// A suite name of its own lets the picture-taking test be picked or left out by a filter. It
// shares the fixture's setup and checks nothing itself.
class WhiteboardGallery : public WhiteboardJourney {};

TEST_F(WhiteboardGallery, AWhiteboardWithTheUsersAndAMembersStrokes) {
  // Undoes the fixture's setting, and does so before the share, so the board opens with the
  // members drawing.
  World::Get<Board>().SetMembersDraw(true);
  ShareTheWhiteboard();
  DrawLine({160, 300}, {520, 420});
  DrawLine({520, 420}, {700, 260});
  // The user's two lines make two strokes, so the third has to be a member's.
  user.WaitUntil([] { return World::Get<Board>().strokes().size() >= 3; });
  user.Advance(2500);
  user.Shoot("whiteboard");

  user.Click("textButton");
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + 760, board.top + 300});
  user.Type(L"Next steps");
  user.Shoot("whiteboard_text");
}

}  // namespace
