#include "ui/whiteboard/whiteboard_view.h"

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace wb = contract::whiteboard;
using framework::Variant;
using testing::ElementsAre;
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

}  // namespace
