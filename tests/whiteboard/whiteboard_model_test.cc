/*
 * Tests the demo's whiteboard without windows: a test plays the view, lends the model a pixel
 * buffer, sends it pointer and toolbar actions, and reads back the pixels, the published
 * properties and the board's strokes. Pointer events carry pixels of the sender's bitmap, while
 * Board keeps points as fractions of the board's width, for x and y alike, which is how one stroke
 * fits bitmaps of different sizes. The fixture signs in, joins a meeting and opens the board
 * first. Some tests call Board directly, where they need another member's strokes or exact points.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "contract/whiteboard.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/whiteboard/board.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "util/text.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;
using framework::Variant;

// The pixels that a board lends its model.
struct Bitmap {
  // The pixels start as zero, not as white, so IsPaper holds only where the model has painted its
  // background.
  Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

  Variant Announcement() {
    // Hands out a bare pointer into pixels. The Bitmap must outlive the model's use of it, and the
    // vector must not be resized meanwhile. Rows have no padding: a width of 400 gives 1600 bytes
    // for each row.
    return Variant::Object({{wb::kData, static_cast<const void*>(pixels.data())},
                            {wb::kWidth, width},
                            {wb::kHeight, height},
                            {wb::kRowBytes, width * 4},
                            {wb::kScale, 1.0}});
  }
  // Rows lie one after another: (150, 50) in a bitmap 400 wide is element 50 * 400 + 150 = 20150.
  // Nothing checks the range, so x and y must lie inside the bitmap.
  uint32_t At(int x, int y) const { return pixels[y * width + x]; }
  bool IsPaper(int x, int y) const { return At(x, y) == 0xFFFFFFFF; }

  int width;
  int height;
  std::vector<uint32_t> pixels;
};

Variant Pointer(const char* type, int x, int y) {
  return Variant::Object({{wb::kEventType, type}, {wb::kCx, x}, {wb::kCy, y}});
}

class WhiteboardModelTest : public testing::Test {
 protected:
  WhiteboardModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(meeting_.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
    // Set before Open, so that no member begins a stroke on the fixture's board.
    board_.SetMembersDraw(false);
    board_.Open(meeting_.roster.me().id);
  }

  // Takes the bitmap by reference because the model paints into it after this returns. The tests
  // declare the bitmap before the view, so it is destroyed after it.
  std::shared_ptr<test::ModelProbe> Attach(Bitmap& bitmap) {
    auto view = test::ModelProbe::Attach(wb::kModelId, {wb::Property::kContentChanged});
    view->SendAction(wb::Action::kBitmapCreated, bitmap.Announcement());
    return view;
  }

  // The members are built in this order and destroyed in reverse: the clock is there before the
  // world and outlives it, and the two references are taken once world_ exists.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_ = World::Get<Board>();
};

TEST_F(WhiteboardModelTest, AStrokeIsDrawnOnEveryBoardAsItGrows) {
  Bitmap mine(400, 225);
  Bitmap theirs(800, 450);  // Another member's board, twice as large.
  const auto view = Attach(mine);
  const auto other = Attach(theirs);
  // White here means that the model has already laid its paper over the zeroed buffer.
  EXPECT_TRUE(mine.IsPaper(100, 50));

  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftDown, 100, 50));
  view->SendAction(wb::Action::kPointer, Pointer(wb::kMove, 200, 50));
  EXPECT_FALSE(mine.IsPaper(150, 50));
  // The larger board has the same stroke at twice the coordinates: (150, 50) becomes (300, 100),
  // and row 101 is within the line's thickness.
  EXPECT_FALSE(theirs.IsPaper(300, 101));
  EXPECT_TRUE(mine.IsPaper(150, 80));
  // The release is still to come, so these notices show that the view is told to repaint while the
  // stroke grows.
  EXPECT_GE(view->properties.Count(wb::Property::kContentChanged), 2);

  // The release lies 50 rows below the last move. Ink at (200, 75) therefore appears only if the
  // release itself adds the last piece of the stroke.
  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftUp, 200, 100));
  EXPECT_FALSE(mine.IsPaper(200, 75));
  // A move after the release draws nothing.
  view->SendAction(wb::Action::kPointer, Pointer(wb::kMove, 300, 200));
  EXPECT_TRUE(mine.IsPaper(300, 200));
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_EQ(board_.strokes()[0].member_id, meeting_.roster.me().id);
}

TEST_F(WhiteboardModelTest, ANewBitmapShowsEverythingDrawnSoFar) {
  Bitmap small(400, 225);
  const auto view = Attach(small);
  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftDown, 40, 40));
  view->SendAction(wb::Action::kPointer, Pointer(wb::kMove, 120, 40));
  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftUp, 120, 40));

  Bitmap large(800, 450);
  // This bitmap received no pointer events, so its ink must come from the stored strokes. The line
  // along row 40 from 40 to 120 now runs along row 80 from 80 to 240. Row 200 must be white, not
  // zero, which shows that the paper is painted as well.
  view->SendAction(wb::Action::kBitmapResized, large.Announcement());
  EXPECT_FALSE(large.IsPaper(160, 80));
  EXPECT_TRUE(large.IsPaper(160, 200));
}

TEST_F(WhiteboardModelTest, AnotherMemberDrawsWhileTheBoardIsOpen) {
  // The fixture opened the board with the members' drawing off, so the board is closed and opened
  // anew for the setting to be in force from the start.
  board_.Close();
  board_.SetMembersDraw(true);
  board_.Open(meeting_.roster.me().id);
  Bitmap bitmap(640, 360);
  const auto view = Attach(bitmap);
  // The member's stroke grows as the manual clock is moved, so the test needs no real waiting.
  clock_.Advance(2000);
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_NE(board_.strokes()[0].member_id, meeting_.roster.me().id);
  EXPECT_GT(board_.strokes()[0].points.size(), 20u);
  // The view hears of the stroke many times as it grows, not once when it is finished.
  EXPECT_GE(view->properties.Count(wb::Property::kContentChanged), 20);
}

TEST_F(WhiteboardModelTest, UndoAndRedoTakeBackOnlyTheUsersOwnSteps) {
  const std::string me = meeting_.roster.me().id;
  const auto toolbar = test::ModelProbe::Attach(
      wb::kToolbarModelId,
      {wb::toolbar::Property::kUndoEnabled, wb::toolbar::Property::kRedoEnabled});
  EXPECT_EQ(toolbar->properties.Last(wb::toolbar::Property::kUndoEnabled), false);
  board_.BeginStroke(me, 0xFF000000, 0.01F, {0.1F, 0.1F});
  // The member's stroke is the newer one, so an undo that simply took the last stroke would take
  // the wrong one.
  board_.BeginStroke("member-1", 0xFF000000, 0.01F, {0.2F, 0.2F});
  EXPECT_EQ(toolbar->properties.Last(wb::toolbar::Property::kUndoEnabled), true);

  const auto click = [&](wb::toolbar::Item item) {
    toolbar->SendAction(wb::toolbar::Action::kItem,
                        Variant::Object({{wb::toolbar::kId, static_cast<int>(item)}}));
  };
  click(wb::toolbar::Item::kUndo);
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_EQ(board_.strokes()[0].member_id, "member-1");
  // A stroke is still on the board, but it is not the user's, so there is nothing for the user to
  // undo.
  EXPECT_EQ(toolbar->properties.Last(wb::toolbar::Property::kUndoEnabled), false);
  EXPECT_EQ(toolbar->properties.Last(wb::toolbar::Property::kRedoEnabled), true);
  click(wb::toolbar::Item::kRedo);
  EXPECT_EQ(board_.strokes().size(), 2u);
  EXPECT_EQ(toolbar->properties.Last(wb::toolbar::Property::kRedoEnabled), false);
}

// Undo takes a stroke and redo brings it back as it was when it went, however long it grew after
// it began, and however often it went and came back.
TEST_F(WhiteboardModelTest, RedoBringsBackEachStrokeAsItWasDrawn) {
  const std::string me = meeting_.roster.me().id;
  const uint64_t line = board_.BeginStroke(me, 0xFF000000, 0.01F, {0.1F, 0.1F});
  // The first point and 500 more make 501, and the last x is 0.1 + 0.001 * 500 = 0.6.
  for (int i = 1; i <= 500; ++i) board_.ExtendStroke(line, {0.1F + 0.001F * i, 0.1F});
  const uint64_t shape = board_.BeginShape(me, board_.brush(PenTool::kShape), 0.01F, {0.5F, 0.5F});
  // Moving the end of a shape replaces its second point, so after two moves it still has two
  // points, the last at (0.7, 0.6).
  board_.MoveShapeEnd(shape, {0.6F, 0.55F});
  board_.MoveShapeEnd(shape, {0.7F, 0.6F});
  // Erases at the shape's end point. The line lies along y = 0.1, well out of reach, and stays.
  board_.EraseAt(me, {0.7F, 0.6F}, 0.01F);
  ASSERT_EQ(board_.strokes().size(), 1u);

  board_.Undo(me);  // The erasing.
  board_.Undo(me);  // The shape.
  board_.Undo(me);  // The line.
  EXPECT_TRUE(board_.strokes().empty());
  // Redo goes through the steps in the order they were made: the line, then the shape, and with
  // the third call the erasing, which takes the shape away again.
  board_.Redo(me);
  board_.Redo(me);
  ASSERT_EQ(board_.strokes().size(), 2u);
  EXPECT_EQ(board_.strokes()[0].points.size(), 501u);
  EXPECT_FLOAT_EQ(board_.strokes()[0].points.back().x, 0.6F);
  ASSERT_EQ(board_.strokes()[1].points.size(), 2u);
  EXPECT_FLOAT_EQ(board_.strokes()[1].points[1].x, 0.7F);
  board_.Redo(me);
  EXPECT_EQ(board_.strokes().size(), 1u);

  // A stroke undone while it is drawn stays gone, and comes back as far as it had got.
  const uint64_t held = board_.BeginStroke(me, 0xFF000000, 0.01F, {0.2F, 0.8F});
  board_.ExtendStroke(held, {0.3F, 0.8F});
  board_.Undo(me);
  // The identifier of an undone stroke can still arrive from a drag in progress. The point is
  // dropped: the stroke does not reappear, and after the redo it has two points, not three.
  board_.ExtendStroke(held, {0.4F, 0.8F});
  EXPECT_EQ(board_.strokes().size(), 1u);
  board_.Redo(me);
  ASSERT_EQ(board_.strokes().size(), 2u);
  EXPECT_EQ(board_.strokes()[1].points.size(), 2u);
}

TEST_F(WhiteboardModelTest, TheEraserAndEachRowOfTheClearMenu) {
  const std::string me = meeting_.roster.me().id;
  Bitmap bitmap(400, 225);
  const auto view = Attach(bitmap);
  const auto draw = [&](const std::string& member, float y) {
    board_.ExtendStroke(board_.BeginStroke(member, 0xFF000000, 0.01F, {0.1F, y}), {0.9F, y});
  };
  draw(me, 0.1F);
  draw("member-1", 0.3F);
  board_.my_tool.Set(PenTool::kEraser);
  // On a bitmap 400 wide, (200, 40) is (0.5, 0.1), as y is divided by the width too. That hits the
  // user's line at 0.1, while the member's at 0.3 lies on row 120. A press without a move is
  // enough to erase.
  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftDown, 200, 40));
  view->SendAction(wb::Action::kPointer, Pointer(wb::kLeftUp, 200, 40));
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_TRUE(bitmap.IsPaper(200, 40));
  EXPECT_FALSE(bitmap.IsPaper(200, 120));

  struct Case {
    Board::ClearKind kind;
    size_t mine_left;
    size_t others_left;
  };
  for (const Case c : {Case{Board::ClearKind::kMine, 0, 1}, Case{Board::ClearKind::kOthers, 1, 0},
                       Case{Board::ClearKind::kAll, 0, 0}}) {
    // Empties the board of what the case before left, so each case starts with one stroke of the
    // user's and one of a member's.
    board_.Clear(Board::ClearKind::kAll, me);
    draw(me, 0.1F);
    draw("member-1", 0.3F);
    board_.Clear(c.kind, me);
    const auto count = [&](bool mine) {
      return static_cast<size_t>(
          std::count_if(board_.strokes().begin(), board_.strokes().end(),
                        [&](const Stroke& s) { return (s.member_id == me) == mine; }));
    };
    EXPECT_EQ(count(true), c.mine_left) << static_cast<int>(c.kind);
    EXPECT_EQ(count(false), c.others_left) << static_cast<int>(c.kind);
  }
}

// Each toolbar's model says where a picture went; the whiteboard's, which writes it, first answers
// its view whether it did.
TEST_F(WhiteboardModelTest, EachToolbarSaysWhereThePictureWent) {
  namespace tb = wb::toolbar;
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("board-save-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  const std::string written = util::Utf16ToUtf8((folder / "Board.png").wstring());
  // The folder "gone" is never created, so a write to this path has to fail.
  const std::string nowhere = util::Utf16ToUtf8((folder / "gone" / "Board.png").wstring());
  const auto save = [](const std::string& path) {
    return Variant::Object({{wb::kFileName, path}});
  };

  const auto whiteboard =
      test::ModelProbe::Attach(wb::kToolbarModelId, {tb::Property::kSaveResult});
  whiteboard->SendAction(tb::Action::kSave, save(nowhere));
  EXPECT_EQ(whiteboard->properties.Last(tb::Property::kSaveResult),
            Variant::Object({{wb::kFileName, nowhere}, {tb::kSaved, false}}));
  // A failed save is told to the view through the result alone; the model shows no toast of its
  // own.
  EXPECT_TRUE(whiteboard->toasts.empty());
  whiteboard->SendAction(tb::Action::kSave, save(written));
  EXPECT_EQ(whiteboard->properties.Last(tb::Property::kSaveResult),
            Variant::Object({{wb::kFileName, written}, {tb::kSaved, true}}));
  EXPECT_THAT(whiteboard->toasts,
              testing::ElementsAre(Text("IDS_DEMO_WHITEBOARD_SAVED", {written})));
  EXPECT_TRUE(std::filesystem::exists(folder / "Board.png"));
  std::filesystem::remove_all(folder);

  // These toolbars only pass on what their view reports. The picture has been removed by now, and
  // the toast still names its path.
  for (const contract::ModelId id :
       {wb::kAnnotationToolbarModelId, wb::kCooperationToolbarModelId}) {
    const auto toolbar = test::ModelProbe::Attach(id);
    toolbar->SendAction(tb::Action::kSaveFailed, Variant(false));
    EXPECT_TRUE(toolbar->toasts.empty());
    toolbar->SendAction(tb::Action::kSaved, save(written));
    EXPECT_THAT(toolbar->toasts,
                testing::ElementsAre(Text("IDS_DEMO_WHITEBOARD_SAVED", {written})));
  }
}

TEST_F(WhiteboardModelTest, TheBoardEndsWithTheMeeting) {
  // A stroke from someone else, so the check covers more than the user's own drawing.
  board_.ExtendStroke(board_.BeginStroke("member-1", 0xFF000000, 0.01F, {0.1F, 0.1F}),
                      {0.2F, 0.2F});
  meeting_.Leave();
  // Read straight after Leave, without a wait: the board has to be closed and emptied by the time
  // it returns.
  EXPECT_FALSE(board_.open());
  EXPECT_TRUE(board_.strokes().empty());
}

}  // namespace
}  // namespace demo
