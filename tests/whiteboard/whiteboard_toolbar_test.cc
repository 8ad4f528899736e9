/*
 * Tests the whiteboard's toolbar against recorded models: a test publishes properties as the model
 * would, then checks the buttons' look and the actions that their clicks send back. The fixture
 * opens the whiteboard through its page, which brings up the toolbar with it, and closes it at the
 * end. Recorded actions pile up until Take empties them, so a test that expects an exact list
 * depends on what was taken before.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/toolbar_menus.h"
#include "hv/button.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/whiteboard/whiteboard_toolbar_view.h"
#include "whiteboard/toolbar_items.h"
#include "xvisor/texture.h"

namespace {

namespace wb = contract::whiteboard;
namespace tb = contract::whiteboard::toolbar;
using framework::Variant;
using tb::Item;

TEST(WhiteboardToolbarPosition, LiesCentredAboveTheHostsBottom) {
  // The host's middle is (100 + 1380) / 2 = 740, and half the toolbar's width less is 420. The
  // toolbar ends at 694 + 64 = 758, which leaves 12 pixels above the host's bottom.
  const POINT at = WhiteboardToolbarPosition({100, 50, 1380, 770}, {640, 64});
  EXPECT_EQ(at.x, 420);
  EXPECT_EQ(at.y, 694);
}

class WhiteboardToolbarTest : public testing::Test {
 protected:
  // The list of tools comes before the show, so the buttons are there from the start. Taking the
  // actions after the toolbar is shown drops those sent by the opening.
  WhiteboardToolbarTest() {
    RegisterMainRoutes();
    toolbar_->Publish(
        tb::Property::kItems,
        test::ToolbarItems({Item::kBrush, Item::kEraser, Item::kUndo, Item::kRedo, Item::kClose}));
    CallPage(contract::page::kWhiteboard, contract::command::kShow);
    user_.WaitUntilShown("whiteboardToolbarWnd");
    toolbar_->actions.Take();
  }
  // Runs also after a test that has closed the whiteboard itself, so closing twice has to be
  // harmless.
  ~WhiteboardToolbarTest() override {
    CallPage(contract::page::kWhiteboard, contract::command::kClose);
  }

  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  test::RecordingAppRuntime runtime_;
  // Both models are taken from runtime_, so it must be declared before them.
  const std::shared_ptr<test::RecordingViewModel> board_ = runtime_.Model(wb::kModelId);
  const std::shared_ptr<test::RecordingViewModel> toolbar_ = runtime_.Model(wb::kToolbarModelId);
  test::Driver user_;
};

TEST_F(WhiteboardToolbarTest, ShowsTheListedToolsBelowTheBoardAndReportsTheirClicks) {
  EXPECT_TRUE(user_.IsShown("brushButton"));
  EXPECT_TRUE(user_.IsShown("closeButton"));
  EXPECT_FALSE(user_.IsShown("textButton"));
  const RECT board = user_.Find("whiteboardWnd")->GetScreenRect();
  const RECT bar = user_.Find("whiteboardToolbarWnd")->GetScreenRect();
  // The toolbar lies within the board, above its bottom edge, not under the window.
  EXPECT_LT(bar.bottom, board.bottom);
  // Halving whole pixels can lose one on each side, so the middles may differ by up to 2.
  EXPECT_NEAR((bar.left + bar.right) / 2, (board.left + board.right) / 2, 2);

  user_.Click("eraserButton");
  user_.Click("closeButton");
  // Demands exactly these two actions in the order of the clicks; anything extra fails.
  EXPECT_THAT(toolbar_->actions.Take(),
              testing::ElementsAre(test::Sent(tb::Action::kItem, test::ItemClicked(Item::kEraser)),
                                   test::Sent(tb::Action::kItem, test::ItemClicked(Item::kClose))));

  // A shorter list hides nothing but the close button.
  toolbar_->Publish(tb::Property::kItems, test::ToolbarItems({Item::kBrush}));
  user_.WaitUntilGone("closeButton");
  EXPECT_TRUE(user_.IsShown("eraserButton"));
}

TEST_F(WhiteboardToolbarTest, UndoAndRedoSendNothingWhileSpent) {
  // Neither state has been published yet, so both buttons have to begin as spent.
  user_.Click("undoButton");
  user_.Click("redoButton");
  EXPECT_EQ(toolbar_->actions.Count(tb::Action::kItem), 0);

  toolbar_->Publish(tb::Property::kUndoEnabled, true);
  user_.Click("undoButton");
  // Redo was not enabled along with undo, so this click must add nothing to the list.
  user_.Click("redoButton");
  EXPECT_THAT(toolbar_->actions.Take(),
              testing::ElementsAre(test::Sent(tb::Action::kItem, test::ItemClicked(Item::kUndo))));
}

// Undo and redo each look spent until the board has a step to take, and spent again after it.
TEST_F(WhiteboardToolbarTest, UndoAndRedoEachLookAsTheirStateIs) {
  const auto pixels = [](const xvisor::TexturePtr& shot) {
    std::vector<uint32_t> all;
    // Without a picture the list stays empty, which the ASSERT below catches; otherwise two
    // missing pictures would compare as equal.
    for (int y = 0; shot && y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) all.push_back(shot->PixelAt(x, y));
    }
    return all;
  };
  // A pointer resting on a button could change its look, and the pictures are compared pixel by
  // pixel.
  user_.MoveAway();
  for (const auto& [button, property] : {std::pair{"undoButton", tb::Property::kUndoEnabled},
                                         std::pair{"redoButton", tb::Property::kRedoEnabled}}) {
    SCOPED_TRACE(button);
    // Published outright, so the first picture does not rest on the state a button starts in.
    toolbar_->Publish(property, false);
    const auto spent = pixels(user_.Capture(button));
    ASSERT_FALSE(spent.empty());
    toolbar_->Publish(property, true);
    const auto ready = pixels(user_.Capture(button));
    // Spent, it is paler: fewer of its pixels are dark.
    const auto dark = [](const std::vector<uint32_t>& all) {
      // Looks at the lowest byte alone and counts a pixel as dark below 128.
      return std::ranges::count_if(all, [](uint32_t pixel) { return (pixel & 0xFF) < 0x80; });
    };
    EXPECT_GT(dark(ready), dark(spent));
    toolbar_->Publish(property, false);
    // The spent look must come back exactly, with nothing left over from the ready one.
    EXPECT_EQ(pixels(user_.Capture(button)), spent);
  }
}

TEST_F(WhiteboardToolbarTest, TheChosenToolIsMarked) {
  const auto eraser = user_.Find<IHVButton>("eraserButton");
  EXPECT_EQ(eraser->GetTextColor(), 0xFF000000u);
  // One message names both the tool chosen and the tool left, and the toolbar changes the two
  // buttons together.
  toolbar_->Publish(tb::Property::kSelection,
                    Variant::Object({{tb::kSelectedItemId, static_cast<int>(Item::kEraser)},
                                     {tb::kUnselectedItemId, static_cast<int>(Item::kBrush)}}));
  EXPECT_TRUE(eraser->IsToggled());
  EXPECT_EQ(eraser->GetTextColor(), 0xFF006FFFu);
  EXPECT_FALSE(user_.Find<IHVButton>("brushButton")->IsToggled());
  // A tool left again reads as it did before it was chosen.
  EXPECT_EQ(user_.Find<IHVButton>("brushButton")->GetTextColor(), 0xFF000000u);
  // Buttons without a mark stay as they are.
  toolbar_->Publish(tb::Property::kSelection,
                    Variant::Object({{tb::kSelectedItemId, static_cast<int>(Item::kSave)}}));
  EXPECT_TRUE(eraser->IsToggled());
}

TEST_F(WhiteboardToolbarTest, TheClearMenuReportsTheChosenRow) {
  namespace menu = contract::toolbar_menu;
  auto rows = Variant::Array();
  rows.Append(Variant::Object(
      {{menu::kRowType, menu::kButton}, {menu::kText, "Clear all"}, {menu::kId, 1}}));
  rows.Append(Variant::Object(
      {{menu::kRowType, menu::kButton}, {menu::kText, "Clear mine"}, {menu::kId, 2}}));
  toolbar_->Publish(tb::Property::kItems, test::ToolbarItems({Item::kClear}));
  // Sent as a command, since it asks for the menu to open now with these rows.
  toolbar_->SendCommand(tb::Property::kClearMenu,
                        Variant::Object({{tb::kShow, true}, {tb::kClearTypeList, rows}}));
  // Light, as the board's other pop-ups are, with dark text.
  user_.WaitUntilShown("boardItemMenu");
  const xvisor::TexturePtr shot = user_.Capture("boardItemMenu");
  ASSERT_TRUE(shot);
  int dark = 0;
  for (int y = 0; y < shot->height(); ++y) {
    // The comparison adds 1 for a dark pixel and 0 for any other.
    for (int x = 0; x < shot->width(); ++x) dark += (shot->PixelAt(x, y) & 0xFF) < 0x80;
  }
  // Text alone covers little of the menu: of 200 by 80 pixels, fewer than 1600 may be dark. A dark
  // background would go far beyond that.
  EXPECT_LT(dark, shot->width() * shot->height() / 10);
  user_.Click(test::Text(L"Clear mine"));
  // The 2 is the id given to the row "Clear mine" above, not its place in the menu.
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kClear), Variant::Object({{tb::kClearType, 2}}));
  // Its closing is reported as the button's.
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kItem), test::ItemClicked(Item::kClear));
}

TEST_F(WhiteboardToolbarTest, ShiftOnTheWhiteboardIsReported) {
  // Gives the board the keyboard's focus. What the click itself reports is then dropped, so the
  // checks see the key's actions.
  user_.Click("whiteboardFrame");
  toolbar_->actions.Take();
  user_.KeyDown(VK_SHIFT);
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kShiftState),
            Variant::Object({{tb::kShiftDown, true}}));
  // The release has to be reported as well, or the model would go on taking Shift for held.
  user_.KeyUp(VK_SHIFT);
  EXPECT_EQ(toolbar_->actions.Last(tb::Action::kShiftState),
            Variant::Object({{tb::kShiftDown, false}}));
}

TEST_F(WhiteboardToolbarTest, HidesAndClosesWithTheWhiteboard) {
  // Hiding is not the end: the same toolbar window has to come back with the next show.
  CallPage(contract::page::kWhiteboard, contract::command::kHide);
  user_.WaitUntilGone("whiteboardToolbarWnd");
  CallPage(contract::page::kWhiteboard, contract::command::kShow);
  user_.WaitUntilShown("whiteboardToolbarWnd");
  CallPage(contract::page::kWhiteboard, contract::command::kClose);
  user_.WaitUntilGone("whiteboardToolbarWnd");
  // Closing, unlike hiding, must also let go of the model.
  EXPECT_TRUE(toolbar_->released());
}

}  // namespace
