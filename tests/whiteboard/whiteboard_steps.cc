/*
 * Holds the steps that drive the whiteboard for several tests, each ending, where a window should
 * open or close, with a wait for it. Functions that take only a driver go through the buttons as a
 * user would. Those that take a RecordingViewModel publish what a model would say and watch how
 * the windows answer. Points on the board are turned into screen points from the frame's rectangle
 * at that moment, so whiteboardFrame must exist before they are used.
 */
#include "whiteboard_steps.h"

#include "contract/pages.h"
#include "demo/core/text.h"
#include "pages/controller_manager.h"
#include "ui/controller/route_tables.h"
#include "util/text.h"

namespace test {

void ShareTheWhiteboard(Driver& user) {
  user.Click("screenButton");
  user.WaitUntilShown("screenShareMenuWnd");
  // The row is found by its label, taken from the demo's own strings, so the step does not hold a
  // copy of the wording. The label is UTF-8 and the driver's selector takes UTF-16.
  user.Click(Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_SHARE_WHITEBOARD"))));
  user.Click("screenShareButton");
  user.WaitUntilGone("screenShareMenuWnd");
  user.WaitUntilShown("whiteboardWnd");
}

void DrawOnBoard(Driver& user, POINT from, POINT to) {
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.MoveTo({board.left + from.x, board.top + from.y});
  user.MouseDown();
  // Multiplying before dividing makes the last step land exactly on to. From 100 to 300 the steps
  // are 125, 150 and so on up to 300. The press has already marked from, so there is no step 0.
  for (int step = 1; step <= 8; ++step) {
    user.MoveTo({board.left + from.x + (to.x - from.x) * step / 8,
                 board.top + from.y + (to.y - from.y) * step / 8});
  }
  user.MouseUp();
}

void WriteOnBoard(Driver& user, POINT at, std::wstring_view text) {
  user.Click("textButton");
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.ClickAt({board.left + at.x, board.top + at.y});
  // Typing has to wait for the box, or the text would go to whatever has the focus.
  user.WaitUntilShown("whiteboardTextEdit");
  user.Type(text);
}

void ShowWhiteboardWithTools(RecordingViewModel& toolbar,
                             std::initializer_list<contract::whiteboard::toolbar::Item> tools,
                             Driver& user) {
  namespace tb = contract::whiteboard::toolbar;
  // Pages are called by name, so the routes must be registered before CallPage.
  RegisterMainRoutes();
  auto items = framework::Variant::Array();
  for (const tb::Item tool : tools) {
    items.Append(
        framework::Variant::Object({{tb::kId, static_cast<int>(tool)}, {tb::kTitle, "Tool"}}));
  }
  // Published before the page is shown, so the toolbar opens with these buttons.
  toolbar.Publish(tb::Property::kItems, items);
  CallPage(contract::page::kWhiteboard, contract::command::kShow);
  user.WaitUntilShown("whiteboardToolbarWnd");
  // Drops what the opening itself sent, so a test sees only the actions it causes.
  toolbar.actions.Take();
}

void ExpectAPressOnTheBoardToPutThePensPopUpAway(RecordingViewModel& toolbar, Driver& user) {
  namespace wb = contract::whiteboard;
  namespace tb = contract::whiteboard::toolbar;
  auto colors = framework::Variant::Array();
  // The same colour is given twice, as text and as a number, and the two must agree.
  colors.Append(
      framework::Variant::Object({{tb::kColorHex, "#FF3C33"}, {wb::kColorInt, 0xFF3C33}}));
  toolbar.SendCommand(
      tb::Property::kBrushState,
      framework::Variant::Object({{tb::kShow, true},
                                  {tb::kCurrentItemId, static_cast<int>(tb::Item::kBrush)},
                                  {tb::kColorList, colors}}));
  user.WaitUntilShown("WhiteboardBrushStateWnd");
  user.Click("whiteboardFrame");
  user.WaitUntilGone("WhiteboardBrushStateWnd");
}

void ExpectTheLaserDotToFollowAPenOrAFinger(RecordingViewModel& board, FakeTouch& finger,
                                            Driver& user) {
  namespace wb = contract::whiteboard;
  board.Publish(wb::Property::kLaserIconPath,
                framework::Variant::Object({{wb::kIconPath, "platformres:app\\app.ico"}}));
  board.Publish(wb::Property::kToolType,
                framework::Variant::Object({{wb::kType, wb::kToolTypeLaser}}));
  board.SendCommand(wb::Property::kContentChanged);
  const RECT area = user.Find("whiteboardFrame")->GetScreenRect();
  const POINT places[] = {{100, 100}, {260, 180}};
  // The reference picture, taken before the pointer is moved to either place. What differs from it
  // later is taken for the dot, so the board's content must not change after this.
  const xvisor::TexturePtr bare = user.Capture("whiteboardFrame");
  // Whether the board shows anything but itself near the place.
  const auto dot_at = [&](const xvisor::TexturePtr& picture, POINT at) {
    // Searches a square of 33 by 33 pixels. Around (100, 100) it ends at column 116, and around
    // (260, 180) it begins at 244, so a dot at one place is not mistaken for the other's.
    for (int y = at.y - 16; y <= at.y + 16; ++y) {
      for (int x = at.x - 16; x <= at.x + 16; ++x) {
        if (picture->PixelAt(x, y) != bare->PixelAt(x, y)) return true;
      }
    }
    return false;
  };
  struct Input {
    const char* name;
    LPARAM signature;
  };
  // The two marks differ only in the bit 0x80, which is set for the finger.
  for (const Input input : {Input{"pen", 0xFF515700}, Input{"finger", 0xFF515780}}) {
    finger.extra_info = input.signature;
    for (const int to : {0, 1}) {
      const POINT at = places[to];
      // The place where the pointer is not. When the finger's turn begins, this is where the pen
      // stopped, so the pen's dot has to go as well.
      const POINT left = places[1 - to];
      user.MoveTo({area.left + at.x, area.top + at.y});
      EXPECT_TRUE(user.WaitUntil([&] {
        const xvisor::TexturePtr shown = user.Capture("whiteboardFrame");
        return dot_at(shown, at) && !dot_at(shown, left);
      })) << input.name
          << " at " << at.x;
    }
  }
  // Back to none, so later input is not taken for a finger's.
  finger.extra_info = 0;
}

}  // namespace test
