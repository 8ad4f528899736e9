#include "ui/whiteboard/whiteboard_view.h"

#include <gmock/gmock.h>

#include <tuple>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "fake_touch.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "whiteboard/whiteboard_steps.h"

namespace {

namespace wb = contract::whiteboard;
using framework::Variant;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using wb::Action;
using wb::Property;

MATCHER_P(PointerEvent, type, "") {
  return arg.id == static_cast<int>(Action::kPointer) &&
         arg.argument.GetStr(wb::kEventType) == type;
}

TEST(WhiteboardWindowSize, IsSixteenByNineAndKeepsAUsableMinimum) {
  struct Case {
    int screen_width;
    SIZE size;
    SIZE min_size;
  };
  const Case cases[] = {
      {1920, {1648, 927}, {1280, 720}},
      {1441, {1232, 693}, {1280, 720}},  // The minimum of a large screen, even above the size.
      {1440, {1232, 693}, {960, 540}},
      {1366, {1168, 657}, {960, 540}},
      {1100, {944, 531}, {944, 531}},
      {1024, {880, 495}, {880, 495}},
  };
  for (const Case& c : cases) {
    const WhiteboardWindowSize size = WhiteboardWindowSizeFor(c.screen_width);
    EXPECT_EQ(size.size.cx, c.size.cx) << c.screen_width;
    EXPECT_EQ(size.size.cy, c.size.cy) << c.screen_width;
    EXPECT_EQ(size.min_size.cx, c.min_size.cx) << c.screen_width;
    EXPECT_EQ(size.min_size.cy, c.min_size.cy) << c.screen_width;
  }
}

class WhiteboardViewTest : public testing::Test {
 protected:
  WhiteboardViewTest() { RegisterMainRoutes(); }
  ~WhiteboardViewTest() override {
    CallPage(contract::page::kWhiteboard, contract::command::kClose);
  }

  void Open() {
    CallPage(contract::page::kWhiteboard, contract::command::kShow);
    user_.WaitUntilShown("whiteboardFrame");
  }

  HWND Window() { return FindWindowW(hv::kWindowClassName, nullptr); }

  RECT Board() { return user_.Find("whiteboardFrame")->GetScreenRect(); }

  std::vector<test::Sent> PointerEvents() {
    std::vector<test::Sent> events;
    for (test::Sent& sent : model_->actions.Take()) {
      if (sent.id == static_cast<int>(Action::kPointer)) events.push_back(std::move(sent));
    }
    return events;
  }

  basalt::ManualClock clock_;
  test::RecordingPages pages_{{contract::page::kWhiteboardText}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(wb::kModelId);
  test::Driver user_;
};

TEST_F(WhiteboardViewTest, LendsTheModelABitmapTheSizeOfTheBoard) {
  Open();
  const Variant bitmap = model_->actions.Last(Action::kBitmapCreated);
  const RECT board = Board();
  EXPECT_EQ(bitmap.GetInt32(wb::kWidth), board.right - board.left);
  EXPECT_EQ(bitmap.GetInt32(wb::kHeight), board.bottom - board.top);
  EXPECT_GE(bitmap.GetInt32(wb::kRowBytes), bitmap.GetInt32(wb::kWidth) * 4);
  EXPECT_NE(bitmap.GetPtr<void>(wb::kData), nullptr);
  EXPECT_EQ(model_->shown, std::vector<bool>{true});

  // What the model draws into the pixels is painted once it says so.
  auto* pixels = bitmap.GetPtr<uint32_t>(wb::kData);
  const int stride = bitmap.GetInt32(wb::kRowBytes) / 4;
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) pixels[y * stride + x] = 0xFFFF0000;
  }
  model_->SendCommand(Property::kContentChanged);
  // The screen shows it once the window has been painted, which a loaded machine may delay.
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return user_.Capture("whiteboardFrame")->PixelAt(15, 15) == 0xFFFF0000u; }));
}

TEST_F(WhiteboardViewTest, ADragSendsDownMovesAndUpAtTheBoardsPixels) {
  Open();
  model_->actions.Take();
  const RECT board = Board();
  user_.MoveTo({board.left + 100, board.top + 100});
  EXPECT_THAT(PointerEvents(), ElementsAre(PointerEvent(wb::kUpdatePosition)));

  user_.MouseDown();
  user_.MoveTo({board.left + 140, board.top + 120});
  user_.MouseUp();
  const std::vector<test::Sent> events = PointerEvents();
  ASSERT_GE(events.size(), 4u);
  EXPECT_THAT(events.front(), PointerEvent(wb::kLeftDown));
  EXPECT_EQ(events.front().argument.GetInt32(wb::kCx), 100);
  EXPECT_EQ(events.front().argument.GetInt32(wb::kCy), 100);
  EXPECT_THAT(events.back(), PointerEvent(wb::kLeftUp));
  EXPECT_EQ(events.back().argument.GetInt32(wb::kCx), 140);
  EXPECT_EQ(events.back().argument.GetInt32(wb::kCy), 120);
  // A move while pressed is a stroke's, then the pointer's position.
  const auto move = std::find_if(events.begin(), events.end(), [](const test::Sent& sent) {
    return sent.argument.GetStr(wb::kEventType) == wb::kMove;
  });
  ASSERT_NE(move, events.end());
  EXPECT_EQ((move + 1)->argument.GetStr(wb::kEventType), wb::kUpdatePosition);
  EXPECT_EQ((move + 1)->argument.GetInt32(wb::kCx), move->argument.GetInt32(wb::kCx));
  EXPECT_FALSE(events.front().argument.GetBool(wb::kIsTouch, true));
}

TEST_F(WhiteboardViewTest, TheLaserPointersEventsSayNothingOfTouch) {
  model_->Publish(Property::kToolType, Variant::Object({{wb::kType, wb::kToolTypeLaser}}));
  Open();
  model_->actions.Take();
  const RECT board = Board();
  user_.MoveTo({board.left + 50, board.top + 50});
  const std::vector<test::Sent> events = PointerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].argument.Has(wb::kIsTouch));
}

TEST_F(WhiteboardViewTest, AResizeLendsANewBitmapOnceItHasSettled) {
  Open();
  model_->actions.Take();
  hv::Ref<IHVWin> window = user_.Find<IHVWin>("whiteboardWnd");
  window->SetSize({1000, 600});
  window->SetSize({1020, 610});
  user_.Advance(50);
  EXPECT_EQ(model_->actions.Count(Action::kBitmapResized), 0);
  user_.Advance(100);
  EXPECT_EQ(model_->actions.Count(Action::kBitmapResized), 1);
  const RECT board = Board();
  EXPECT_EQ(model_->actions.Last(Action::kBitmapResized).GetInt32(wb::kWidth),
            board.right - board.left);
  EXPECT_EQ(model_->actions.Count(Action::kBitmapCreated), 0);
}

TEST_F(WhiteboardViewTest, MinimiseAndRestoreAreReported) {
  Open();
  hv::Ref<IHVWin> window = user_.Find<IHVWin>("whiteboardWnd");
  SendMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_EQ(model_->actions.Last(Action::kWindowState), Variant::Object({{wb::kIsIconic, true}}));
  SendMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(model_->actions.Last(Action::kWindowState), Variant::Object({{wb::kIsRestore, true}}));
  EXPECT_EQ(model_->actions.Count(Action::kWindowState), 2);
}

TEST_F(WhiteboardViewTest, HideKeepsTheWindowAndCloseEndsIt) {
  Open();
  CallPage(contract::page::kWhiteboard, contract::command::kHide);
  user_.WaitUntilGone("whiteboardWnd");
  CallPage(contract::page::kWhiteboard, contract::command::kShow);
  user_.WaitUntilShown("whiteboardWnd");
  EXPECT_EQ(model_->actions.Count(Action::kBitmapCreated), 1);
  EXPECT_EQ(model_->shown, (std::vector<bool>{true, false, true}));

  CallPage(contract::page::kWhiteboard, contract::command::kClose);
  user_.WaitUntilGone("whiteboardWnd");
  EXPECT_TRUE(model_->released());
}

// Closing the window by its button tells the toolbar's model; closing the page does not.
TEST_F(WhiteboardViewTest, TheWindowsCloseButtonNotifiesTheToolbarsModel) {
  using ToolbarAction = wb::toolbar::Contract::Action;
  const std::shared_ptr<test::RecordingViewModel> toolbar = runtime_.Model(wb::kToolbarModelId);
  Open();
  user_.Click("whiteboardWnd/closebutton");
  user_.WaitUntilGone("whiteboardWnd");
  EXPECT_EQ(toolbar->actions.Count(ToolbarAction::kNotify), 1);

  Open();
  CallPage(contract::page::kWhiteboard, contract::command::kClose);
  user_.WaitUntilGone("whiteboardWnd");
  EXPECT_EQ(toolbar->actions.Count(ToolbarAction::kNotify), 1);
}

// A change of display sizes the window, and its least size, for the screen as it now is.
TEST_F(WhiteboardViewTest, ADisplayChangeSizesTheWindowForTheNewScreen) {
  Open();
  const auto window = user_.Find<IHVWin>("whiteboardWnd");
  for (const auto& [screen, size, least] :
       {std::tuple{SIZE{1024, 768}, SIZE{880, 495}, SIZE{880, 495}},
        std::tuple{SIZE{1920, 1080}, SIZE{1648, 927}, SIZE{1280, 720}}}) {
    SendMessageW(window->GetHwnd(), WM_DISPLAYCHANGE, 32, MAKELPARAM(screen.cx, screen.cy));
    user_.RunUntilIdle();
    EXPECT_EQ(window->GetWidth(), size.cx) << screen.cx;
    EXPECT_EQ(window->GetHeight(), size.cy) << screen.cx;
    MINMAXINFO limits{};
    SendMessageW(window->GetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, least.cx) << screen.cx;
    EXPECT_EQ(limits.ptMinTrackSize.y, least.cy) << screen.cx;
  }
}

// With the text tool a release asks for a box there, and the next release lets it go.
TEST_F(WhiteboardViewTest, TheTextToolOpensABoxWhereTheUserClicks) {
  pages_.AnswerQuery(contract::page::kWhiteboardText, wb::kAddEdit,
                     Variant::Object({{wb::kIsSuccess, true}}));
  model_->Publish(Property::kToolType, Variant::Object({{wb::kType, wb::kToolTypeText}}));
  Open();
  pages_.TakeQueries();
  const RECT board = Board();
  user_.ClickAt({board.left + 30, board.top + 40});
  EXPECT_THAT(pages_.TakeQueries(),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kAddEdit)));
  const Variant asked = pages_.LastQueryParams(contract::page::kWhiteboardText);
  EXPECT_EQ(asked.GetInt32(wb::kX), 30);
  EXPECT_EQ(asked.GetInt32(wb::kY), 40);
  EXPECT_EQ(asked.GetInt32(wb::kType), 0);

  user_.ClickAt({board.left + 200, board.top + 200});
  EXPECT_THAT(pages_.TakeQueries(),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kRelease)));
}

// A change of tool lets the open box go, unless the new tool is the text tool itself.
TEST_F(WhiteboardViewTest, ATextBoxGoesWhenAnotherToolIsChosen) {
  pages_.AnswerQuery(contract::page::kWhiteboardText, wb::kAddEdit,
                     Variant::Object({{wb::kIsSuccess, true}}));
  model_->Publish(Property::kToolType, Variant::Object({{wb::kType, wb::kToolTypeText}}));
  Open();
  const RECT board = Board();
  user_.ClickAt({board.left + 30, board.top + 40});
  pages_.TakeQueries();
  const auto switch_to = [&](int tool) {
    model_->Publish(Property::kToolSwitched, Variant::Object({{wb::kToolTypeId, tool}}));
    user_.RunUntilIdle();
    return pages_.TakeQueries();
  };
  EXPECT_THAT(switch_to(wb::kToolTypeText), IsEmpty());
  EXPECT_THAT(switch_to(wb::kToolTypePen),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kRelease)));
}

// The shape tool reports a double click where it was, to end a shape; nothing else is one.
TEST_F(WhiteboardViewTest, OnlyADoubleClickWithTheShapeToolIsReportedAsOne) {
  Open();
  const RECT board = Board();
  for (const int tool : {wb::kToolTypeShape, wb::kToolTypePen}) {
    model_->Publish(Property::kToolType, Variant::Object({{wb::kType, tool}}));
    user_.RunUntilIdle();
    model_->actions.Take();
    user_.ClickAt({board.left + 30, board.top + 40});
    user_.MoveTo({board.left + 80, board.top + 90});
    EXPECT_EQ(model_->actions.Count(Action::kDoubleClick), 0) << tool;
    user_.ClickAt({board.left + 50, board.top + 60}, 2);
    if (tool == wb::kToolTypeShape) {
      EXPECT_EQ(model_->actions.Count(Action::kDoubleClick), 1);
      EXPECT_EQ(model_->actions.Last(Action::kDoubleClick),
                Variant::Object({{wb::kX, 50}, {wb::kY, 60}}));
    } else {
      EXPECT_EQ(model_->actions.Count(Action::kDoubleClick), 0) << tool;
    }
    user_.Advance(1'000);  // No double click with the next tool's first.
  }
}

// A text item that the model reopens is asked of the text-box page, with the board as its frame,
// and given its text once the page has opened it.
TEST_F(WhiteboardViewTest, AReopenedTextItemIsOpenedOverTheBoard) {
  pages_.AnswerQuery(contract::page::kWhiteboardText, wb::kSelectEdit,
                     Variant::Object({{wb::kIsSuccess, true}}));
  Open();
  pages_.Take();
  pages_.TakeQueries();
  model_->SendCommand(Property::kSelectText, Variant::Object({{wb::kWidth, 200},
                                                              {wb::kHeight, 40},
                                                              {wb::kText, "Agenda"},
                                                              {wb::kX, 30.9},
                                                              {wb::kY, 40.2},
                                                              {wb::kFontColor, 0xFF3C33},
                                                              {wb::kFontSize, 24.6}}));
  EXPECT_THAT(pages_.TakeQueries(),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kSelectEdit)));
  const Variant asked = pages_.LastQueryParams(contract::page::kWhiteboardText);
  EXPECT_EQ(asked.GetInt32(wb::kX), 30);
  EXPECT_EQ(asked.GetInt32(wb::kY), 40);
  EXPECT_EQ(asked.GetInt32(wb::kFontSize), 24);
  EXPECT_EQ(asked.GetStr(wb::kText), "Agenda");
  EXPECT_EQ(asked.GetPtr<IHVFrame>(contract::param::kParentFrame),
            user_.Find("whiteboardFrame").Get());
  EXPECT_THAT(pages_.Take(), ElementsAre(Pair(contract::page::kWhiteboardText, wb::kEditAssign)));
}

// The text style reaches the box as its size and its colour, and nothing else of the style.
TEST_F(WhiteboardViewTest, TheTextStyleGoesToTheBoxAsItsSizeAndColour) {
  Open();
  pages_.Take();
  model_->Publish(
      Property::kTextStyle,
      Variant::Object({{wb::kIsInit, true}, {wb::kFontSize, 24}, {wb::kColorInt, 0xFF3C33}}));
  EXPECT_THAT(pages_.Take(),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kUpdateTextSize),
                          Pair(contract::page::kWhiteboardText, wb::kUpdateTextColor)));
  EXPECT_EQ(pages_.LastParams(contract::page::kWhiteboardText),
            Variant::Object({{wb::kFontSize, 24}, {wb::kFontColor, 0xFF3C33}}));

  // A colour alone, once the style is no longer the first: the box takes the focus back first.
  model_->Publish(Property::kTextStyle, Variant::Object({{wb::kColorInt, 0x006FFF}}));
  EXPECT_THAT(pages_.Take(),
              ElementsAre(Pair(contract::page::kWhiteboardText, wb::kRequestFocus),
                          Pair(contract::page::kWhiteboardText, wb::kUpdateTextColor)));
  EXPECT_EQ(pages_.LastParams(contract::page::kWhiteboardText),
            Variant::Object({{wb::kFontColor, 0x006FFF}}));
}

class WhiteboardTouchTest : public WhiteboardViewTest {
 protected:
  void UseTool(int type) {
    model_->Publish(Property::kToolType, Variant::Object({{wb::kType, type}}));
  }
  // A finger at the board's pixel, given in hundredths.
  bool Touch(DWORD flags, LONG x, LONG y) {
    const RECT board = Board();
    return finger_.Touch(user_.Find("whiteboardFrame")->GetHwnd(), flags, board.left * 100 + x,
                         board.top * 100 + y);
  }

  test::FakeTouch finger_;
};

// With a drawing tool a finger draws through the touch messages, from its first point, and the
// mouse messages that Windows makes of it are dropped.
TEST_F(WhiteboardTouchTest, AFingerDrawsWithEachDrawingTool) {
  Open();
  for (const int tool : wb::kTouchDrawingToolTypes) {
    UseTool(tool);
    model_->actions.Take();
    const RECT board = Board();
    user_.MoveTo({board.left + 300, board.top + 300});
    EXPECT_TRUE(PointerEvents().empty()) << tool;

    EXPECT_TRUE(Touch(TOUCHEVENTF_DOWN, 10000, 10000));
    EXPECT_TRUE(Touch(TOUCHEVENTF_MOVE, 14099, 12050));
    EXPECT_TRUE(Touch(TOUCHEVENTF_UP, 14099, 12050));
    const std::vector<test::Sent> events = PointerEvents();
    ASSERT_THAT(events, ElementsAre(PointerEvent(wb::kLeftDown), PointerEvent(wb::kMove),
                                    PointerEvent(wb::kLeftUp)))
        << tool;
    EXPECT_EQ(events[0].argument.GetInt32(wb::kCx), 100);
    EXPECT_EQ(events[0].argument.GetInt32(wb::kCy), 100);
    EXPECT_EQ(events[1].argument.GetInt32(wb::kCx), 140);  // Truncated to whole pixels.
    EXPECT_EQ(events[1].argument.GetInt32(wb::kCy), 120);
    EXPECT_TRUE(events[1].argument.Has(wb::kIsTouch));
  }
  // A finger that rests without a press only shows where it is.
  EXPECT_TRUE(Touch(TOUCHEVENTF_MOVE, 20000, 20000));
  EXPECT_THAT(PointerEvents(), ElementsAre(PointerEvent(wb::kUpdatePosition)));
}

// The laser, the shape's and the text tool take the mouse messages that Windows makes of a finger,
// and so does every tool while the cursor shows. The touch messages go back to the system.
TEST_F(WhiteboardTouchTest, OtherToolsAndAShownCursorTakeTheMouseInstead) {
  Open();
  const RECT board = Board();
  for (const int tool : {wb::kToolTypeLaser, wb::kToolTypeShape, wb::kToolTypeText}) {
    UseTool(tool);
    model_->actions.Take();
    EXPECT_FALSE(Touch(TOUCHEVENTF_DOWN, 10000, 10000)) << tool;
    EXPECT_FALSE(Touch(TOUCHEVENTF_UP, 10000, 10000)) << tool;
    EXPECT_TRUE(PointerEvents().empty()) << tool;
    user_.MoveTo({board.left + 120 + tool, board.top + 120});
    EXPECT_THAT(PointerEvents(), ElementsAre(PointerEvent(wb::kUpdatePosition))) << tool;
  }
  // Under a finger a new tool is previewed where the pointer last was.
  UseTool(wb::kToolTypePen);
  const std::vector<test::Sent> preview = PointerEvents();
  ASSERT_THAT(preview, ElementsAre(PointerEvent(wb::kUpdatePosition)));
  EXPECT_EQ(preview[0].argument.GetInt32(wb::kCx), 120 + wb::kToolTypeText);
  EXPECT_TRUE(preview[0].argument.GetBool(wb::kIsTouch));

  finger_.cursor_showing = true;
  EXPECT_FALSE(Touch(TOUCHEVENTF_DOWN, 10000, 10000));
  user_.MoveTo({board.left + 200, board.top + 200});
  EXPECT_THAT(PointerEvents(), ElementsAre(PointerEvent(wb::kUpdatePosition)));
}

// Input that cannot be read is closed and dropped; a touch that begins beside the board, on the
// window's title bar, is not the board's.
TEST_F(WhiteboardTouchTest, AnUnreadableTouchOrOneBesideTheBoardSendsNothing) {
  UseTool(wb::kToolTypePen);
  Open();
  model_->actions.Take();
  finger_.unreadable = true;
  EXPECT_TRUE(Touch(TOUCHEVENTF_DOWN, 10000, 10000));
  finger_.unreadable = false;
  EXPECT_FALSE(Touch(TOUCHEVENTF_DOWN, 10000, -1000));
  EXPECT_TRUE(PointerEvents().empty());

  // One that began on it goes on beyond it, to its end.
  EXPECT_TRUE(Touch(TOUCHEVENTF_DOWN, 10000, 10000));
  EXPECT_TRUE(Touch(TOUCHEVENTF_UP, 10000, -1000));
  EXPECT_THAT(PointerEvents(), ElementsAre(PointerEvent(wb::kLeftDown), PointerEvent(wb::kLeftUp)));
}

TEST_F(WhiteboardTouchTest, TheLaserDotFollowsAPenOrAFinger) {
  Open();
  test::ExpectTheLaserDotToFollowAPenOrAFinger(*model_, finger_, user_);
}

}  // namespace
