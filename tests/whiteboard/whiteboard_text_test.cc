/*
 * Tests the whiteboard's text box, first the arithmetic of its size and then the box itself inside
 * a plain test window. A test asks the text page to open, reopen or release a box and gets success
 * or failure back, while the box reports its text and its end to a recorded model as actions. The
 * page has at most one box open, and the fixture releases it at the end.
 */
#include <windows.h>

#include <gmock/gmock.h>
#include <imm.h>

#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/view/whiteboard/whiteboard_edit_view.h"

namespace {

namespace wb = contract::whiteboard;
namespace text = contract::whiteboard::text;
using framework::Variant;

TEST(WhiteboardTextBox, FontAndWidthFollowTheModelsSizes) {
  // The size is scaled and then turned from pixels into points, three quarters of it: 16 gives 12,
  // and 24 * 1.5 = 36 gives 27.
  EXPECT_EQ(WhiteboardFontPoints(16, 1), 12);
  EXPECT_EQ(WhiteboardFontPoints(0, 1), 0);
  EXPECT_EQ(WhiteboardFontPoints(24, 1.5F), 27);
  // A new box adds a hundred scaled font sizes to its first argument: 40 + 16 * 100 = 1640, and at
  // a scale of 1.5, 40 + 24 * 100 = 2440. A reopened item keeps its own width.
  EXPECT_EQ(WhiteboardBoxWidth(40, 16, 1.0F, /*selected=*/false, 0), 1640);
  EXPECT_EQ(WhiteboardBoxWidth(40, 16, 1.5F, /*selected=*/false, 0), 2440);
  EXPECT_EQ(WhiteboardBoxWidth(40, 16, 1.0F, /*selected=*/true, 200), 200);
  EXPECT_EQ(WhiteboardBoxHeight(20, 16, 1.0F, /*selected=*/false, 0), 30);
  // A reopened item gets room of eight scaled font sizes: 16 * 8 = 128, and 24 * 8 = 192 at a
  // scale of 1.5.
  EXPECT_EQ(WhiteboardBoxHeight(20, 16, 1.0F, /*selected=*/true, 200), 20 + 128);
  EXPECT_EQ(WhiteboardBoxHeight(20, 16, 1.5F, /*selected=*/true, 200), 20 + 192);
}

class WhiteboardTextTest : public testing::Test {
 protected:
  WhiteboardTextTest() { RegisterMainRoutes(); }
  // The body runs before the members are destroyed, so the box goes while its parent window still
  // exists. The answer is ignored, since a test may have released the box already.
  ~WhiteboardTextTest() override { QueryPage(contract::page::kWhiteboardText, wb::kRelease); }

  bool Ask(std::string_view key, Variant params = {}) {
    return QueryPage(contract::page::kWhiteboardText, key, std::move(params))
        .GetBool(wb::kIsSuccess);
  }
  // Passes the parent as a bare pointer; board_ keeps the ownership.
  Variant At(int x, int y) {
    return Variant::Object({{contract::param::kParentFrame, static_cast<const void*>(board_.get())},
                            {wb::kX, x},
                            {wb::kY, y},
                            {wb::kType, 0},
                            {wb::kFontScale, 1.0}});
  }

  // The model is taken from runtime_, which therefore has to be declared before it.
  test::RecordingPages pages_;
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(wb::kTextModelId);
  test::TestWindow board_{R"(<window name="Board" size="800 450"/>)"};
  test::Driver user_;
};

TEST_F(WhiteboardTextTest, ABoxReportsItsTextAndItsRelease) {
  // The size is set first, because the box is opened with it.
  CallPage(contract::page::kWhiteboardText, wb::kUpdateTextSize,
           Variant::Object({{wb::kFontSize, 24}}));
  ASSERT_TRUE(Ask(wb::kAddEdit, At(40, 60)));
  user_.WaitUntilShown("whiteboardTextEdit");
  user_.Type(L"Hi");
  user_.Press(VK_RETURN);
  // Enter arrives in the text as a carriage return, and the position is the one that the box was
  // opened with.
  EXPECT_EQ(model_->do_actions.Last(text::Action::kNewText),
            Variant::Object({{wb::kX, 40}, {wb::kY, 60}, {text::kDrawingText, "Hi\r"}}));

  EXPECT_TRUE(Ask(wb::kRelease));
  user_.WaitUntilGone("whiteboardTextEdit");
  EXPECT_EQ(model_->do_actions.Count(text::Action::kReleased), 1);
  // With no box left, a release answers false.
  EXPECT_FALSE(Ask(wb::kRelease));
}

TEST_F(WhiteboardTextTest, ASecondBoxOnlyClosesTheFirst) {
  ASSERT_TRUE(Ask(wb::kAddEdit, At(10, 10)));
  // The request is refused and the open box is closed, so the same request succeeds the next time.
  EXPECT_FALSE(Ask(wb::kAddEdit, At(100, 100)));
  user_.WaitUntilGone("whiteboardTextEdit");
  EXPECT_TRUE(Ask(wb::kAddEdit, At(100, 100)));
}

TEST_F(WhiteboardTextTest, AnItemOfNoWidthIsNotReopened) {
  Variant item = At(10, 10);
  // Only the width stands in the way here: the same item opens once it has a width of 200.
  item.Set(wb::kWidth, 0);
  item.Set(wb::kText, "Old");
  EXPECT_FALSE(Ask(wb::kSelectEdit, item));
  item.Set(wb::kWidth, 200);
  item.Set(wb::kHeight, 40);
  item.Set(wb::kFontSize, 16);
  EXPECT_TRUE(Ask(wb::kSelectEdit, item));
  CallPage(contract::page::kWhiteboardText, wb::kEditAssign);
  EXPECT_EQ(user_.TextOf("whiteboardTextEdit"), L"Old");
  // It comes back in its box: the item's width, with its room below.
  const auto edit = user_.Find("whiteboardTextEdit");
  EXPECT_EQ(edit->GetWidth(), 200);
  // The item's own height of 40 does not bound the box: the room below is 16 * 8 = 128, as in
  // WhiteboardBoxHeight.
  EXPECT_GT(edit->GetSize().cy, 128);
}

TEST_F(WhiteboardTextTest, ANewBoxGrowsALineForEachLineTyped) {
  CallPage(contract::page::kWhiteboardText, wb::kUpdateTextSize,
           Variant::Object({{wb::kFontSize, 24}}));
  ASSERT_TRUE(Ask(wb::kAddEdit, At(40, 60)));
  const auto edit = user_.Find("whiteboardTextEdit");
  const int one_line = edit->GetSize().cy;
  user_.Type(L"Agenda");
  // Letters within the line must leave the height alone; only the new line makes the box grow.
  EXPECT_EQ(edit->GetSize().cy, one_line);
  user_.Press(VK_RETURN);
  // Asks for more than a third of the first height, so growth by a pixel or two from rounding
  // would not pass.
  EXPECT_GT(edit->GetSize().cy, one_line + one_line / 3);
}

// The input method composes in the box's own font, as high as the model's font size, however high
// its caret is.
TEST_F(WhiteboardTextTest, TheInputMethodComposesInTheBoxsFont) {
  CallPage(contract::page::kWhiteboardText, wb::kUpdateTextSize,
           Variant::Object({{wb::kFontSize, 36}}));
  ASSERT_TRUE(Ask(wb::kAddEdit, At(40, 60)));
  user_.WaitUntilShown("whiteboardTextEdit");
  // The input context is that of the board's window, in which the box lives.
  const HWND window = board_->GetHwnd();
  const HIMC context = ImmGetContext(window);
  ASSERT_TRUE(context);
  std::wstring composing = L"ni";
  // Starts a composition as an input method would, which gives the box the occasion to set its
  // font.
  ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, composing.data(),
                                       static_cast<DWORD>(composing.size() * sizeof(wchar_t)),
                                       nullptr, 0));
  user_.RunUntilIdle();
  LOGFONTW font = {};
  // Not an ASSERT, so that the composition is still cancelled and the context released when it
  // fails.
  EXPECT_TRUE(ImmGetCompositionFontW(context, &font));
  ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
  ImmReleaseContext(window, context);
  // A negative height tells Windows to match the height of the characters, not of the whole line.
  EXPECT_EQ(font.lfHeight, -36);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
  const auto edit = user_.Find<IHVEdit>("whiteboardTextEdit");
  EXPECT_EQ(std::wstring(font.lfFaceName), edit->GetFont()->GetFace());
}

}  // namespace
