/*
 * Checks the whiteboard toolbar's model against the demo's real meeting and board. Tests send the
 * actions that the toolbar would send, then read the properties published in answer and the state
 * of the board itself. The user must have signed in and joined before the board opens, because the
 * board is opened for the user's own id in the roster. The last test leaves the toolbar out and
 * works on the board's strokes directly.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

#include "basalt/strings.h"
#include "contract/whiteboard.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/whiteboard/board.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;
using tb::Item;

Variant Chosen(Item item) { return Variant::Object({{tb::kId, static_cast<int>(item)}}); }

// The index of the entry marked chosen.
int MarkedIn(const Variant& list) {
  int index = 0;
  for (const Variant& entry : list.AsArray()) {
    if (entry.GetBool(tb::kSelected)) return index;
    ++index;
  }
  return -1;
}

class BrushModelTest : public testing::Test {
 protected:
  // The order matters: joining comes after signing in, and the board opens with the id that the
  // roster then holds. Other members' drawing is off, so the strokes counted are the test's own.
  BrushModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    EXPECT_EQ(meeting_.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
    board_.SetMembersDraw(false);
    board_.Open(meeting_.roster.me().id);
  }

  // Comes first, as the references below are fetched from the world while the members are
  // initialised.
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_ = World::Get<Board>();
  const std::shared_ptr<test::ModelProbe> toolbar_ = test::ModelProbe::Attach(
      wb::kToolbarModelId, {tb::Property::kBrushState, tb::Property::kSaveImage});
};

TEST_F(BrushModelTest, ADrawingToolOpensItsBrushWithItsOwnValuesMarked) {
  toolbar_->SendAction(tb::Action::kItem, Chosen(Item::kShape));
  const Variant state = toolbar_->properties.Last(tb::Property::kBrushState);
  EXPECT_TRUE(state.GetBool(tb::kShow));
  EXPECT_EQ(state.GetInt32(tb::kCurrentItemId), static_cast<int>(Item::kShape));
  // The shape tool starts with its own colour, the sixth in the list, and with the first shape and
  // the first style.
  EXPECT_EQ(MarkedIn(state[tb::kColorList]), 5);
  EXPECT_EQ(MarkedIn(state[tb::kShapeList]), 0);
  EXPECT_EQ(MarkedIn(state[tb::kDrawStyleList]), 0);
  EXPECT_EQ(state[tb::kColorList].AsArray()[1].GetStr(tb::kColorHex), "#FF3C33");

  // A pick changes that tool's brush alone, and the closing pop-up is told to go.
  toolbar_->SendAction(tb::Action::kColor, Variant::Object({{wb::kColorInt, 0xFF3C33}}));
  // The values sent are not positions in the lists: 2 picks the filled style, and 2 the ellipse,
  // and each is marked at index 1 when the pop-up opens again.
  toolbar_->SendAction(tb::Action::kDrawStyle, Variant::Object({{tb::kDrawStyle, 2}}));
  toolbar_->SendAction(tb::Action::kShape, Variant::Object({{tb::kShapeType, 2}}));
  toolbar_->SendAction(tb::Action::kBrushStateClosed);
  EXPECT_FALSE(toolbar_->properties.Last(tb::Property::kBrushState).GetBool(tb::kShow));
  EXPECT_EQ(board_.brush(PenTool::kShape).color, 0xFFFF3C33u);
  EXPECT_TRUE(board_.brush(PenTool::kShape).filled);
  EXPECT_EQ(board_.brush(PenTool::kShape).shape, Shape::kEllipse);
  EXPECT_EQ(board_.brush(PenTool::kPen).color, kBrushColors[0]);

  toolbar_->SendAction(tb::Action::kItem, Chosen(Item::kShape));
  const Variant again = toolbar_->properties.Last(tb::Property::kBrushState);
  EXPECT_EQ(MarkedIn(again[tb::kColorList]), 1);
  EXPECT_EQ(MarkedIn(again[tb::kShapeList]), 1);
  EXPECT_EQ(MarkedIn(again[tb::kDrawStyleList]), 1);
}

TEST_F(BrushModelTest, TheTextToolsFontSizeAndTheSaveRequest) {
  toolbar_->SendAction(tb::Action::kItem, Chosen(Item::kText));
  toolbar_->SendAction(tb::Action::kFontSize, Variant::Object({{wb::kFontSize, 36}}));
  EXPECT_EQ(board_.brush(PenTool::kText).font_size, 36);

  toolbar_->SendAction(tb::Action::kItem, Chosen(Item::kSave));
  // Save has no brush to set, so the pop-up that the text tool opened is told to go.
  EXPECT_FALSE(toolbar_->properties.Last(tb::Property::kBrushState).GetBool(tb::kShow));
  EXPECT_FALSE(
      toolbar_->properties.Last(tb::Property::kSaveImage).GetStr(tb::kDefaultName).empty());
}

// Where the save dialog put it, under the name that the user typed, in any script.
TEST_F(BrushModelTest, TheBoardIsSavedAsAPicture) {
  board_.my_board_width = 1600;
  board_.my_board_height = 900;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"board saved";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / L"\u767D\u677F.png";
  // The path is sent as UTF-8, and the model has to turn it back for the file to appear under the
  // same name.
  toolbar_->SendAction(tb::Action::kSave,
                       Variant::Object({{wb::kFileName, basalt::ToUtf8(file.wstring())}}));
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove_all(folder);
}

TEST_F(BrushModelTest, AShapeKeepsItsCornersAndIsErasedByItsEdge) {
  Brush brush = board_.brush(PenTool::kShape);
  brush.shape = Shape::kRectangle;
  const uint64_t id = board_.BeginShape(meeting_.roster.me().id, brush, 0.01F, {0.1F, 0.1F});
  board_.MoveShapeEnd(id, {0.3F, 0.2F});
  // The second move replaces the end set by the first, so the shape keeps two points, its opposite
  // corners, however far it is dragged.
  board_.MoveShapeEnd(id, {0.4F, 0.3F});
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_EQ(board_.strokes()[0].points.size(), 2u);

  // Its middle is no part of an outline.
  board_.EraseAt(meeting_.roster.me().id, {0.25F, 0.2F}, 0.01F);
  EXPECT_EQ(board_.strokes().size(), 1u);
  board_.EraseAt(meeting_.roster.me().id, {0.25F, 0.3F}, 0.01F);
  EXPECT_TRUE(board_.strokes().empty());
  // Undone, it comes back as it was last drawn.
  board_.Undo(meeting_.roster.me().id);
  ASSERT_EQ(board_.strokes().size(), 1u);
  EXPECT_FLOAT_EQ(board_.strokes()[0].points[1].x, 0.4F);
}

}  // namespace
}  // namespace demo
