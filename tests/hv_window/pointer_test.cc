/*
 * Plays pointer and keyboard input into a small window and checks what its elements report, and in
 * what order. The fixture builds the window, a spy that records the chosen messages and events,
 * and a driver that moves the pointer, presses and waits. A test tells the spy what to record,
 * acts through the driver, then takes the recorded lines. Taking empties the record, so each
 * expectation covers just the steps since the last one. What the spy is not told to watch leaves
 * no line, so an exact list also proves that the other watched messages did not come.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "basalt/handles.h"
#include "basalt/timer.h"
#include "hv/button.h"
#include "hv/inspect.h"
#include "hv_window/spy.h"
#include "support/gui/driver.h"
#include "support/gui/input.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

using enum hv::MessageId;
using testing::ElementsAre;
namespace event = hv::event;

class Pointer : public testing::Test {
 protected:
  // A screen point counted from the element's top left corner. It reaches spots that the element
  // does not share with its children: {2, 2} in "ok" misses the centred text "inner".
  POINT In(std::wstring_view name, POINT offset) {
    return hv::OriginOf(window_.Find(name)->GetScreenRect()) + offset;
  }

  TestWindow window_{R"(
    <window name="win" size="300 240" layout="column">
      <frame name="bar" height="40" drag="true"><text name="title" text="Title"/></frame>
      <row name="row" height="60" padding="20 0" gap="20">
        <text name="label" text="Label" tooltip="A label"/>
        <check name="check" text="Check"/>
        <button name="off" text="Off" enabled="false" tooltip="Why not"/>
      </row>
      <button name="ok" size="80 32"><text name="inner" text="OK" align="center"/></button>
    </window>)"};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

TEST_F(Pointer, LeavesDeepestFirstAndEntersOutermostFirst) {
  user_.Hover("label");
  // Watching starts after the first hover, so the enters of "win", "row" and "label" are not in
  // the record.
  spy_->Watch(window_.get(), {kPointerEnter, kPointerLeave});
  spy_->WatchEvent(window_.Find(L"ok"), event::kPointerEnter);

  // "win" holds both the old and the new element, so it neither leaves nor enters. On "ok" the
  // message comes before the event.
  user_.Hover("inner");
  EXPECT_THAT(spy_->Take(), ElementsAre(From("label", kPointerLeave), From("row", kPointerLeave),
                                        From("ok", kPointerEnter), From("ok", event::kPointerEnter),
                                        From("inner", kPointerEnter)));

  // Going from a child back to its parent sends "ok" the enter message again, but not the watched
  // enter event, as the pointer had never gone out of "ok".
  user_.MoveTo(In(L"ok", {2, 2}));
  EXPECT_THAT(spy_->Take(), ElementsAre(From("inner", kPointerLeave), From("ok", kPointerEnter)));

  user_.MoveAway();
  user_.WaitUntil([&] { return !window_->IsHovered(); });
  EXPECT_THAT(spy_->Take(), ElementsAre(From("ok", kPointerLeave), From("win", kPointerLeave)));
}

TEST_F(Pointer, HoverFollowsWhatMovesUnderARestingPointer) {
  user_.Hover("ok");
  // By the heights in the layout "ok" spans 100 to 132 at first. With "row" grown from 60 to 160,
  // "row" spans 40 to 200, so the resting pointer is now over it without any move.
  window_.Find(L"row")->SetHeight(160);
  user_.WaitUntil([&] { return window_.Find(L"row")->IsHovered(); });
  EXPECT_FALSE(window_.Find(L"ok")->IsHovered());
}

TEST_F(Pointer, AClickBelongsToTheNearestElementThatAcceptsIt) {
  spy_->Watch(window_.get(), {kLeftDown, kLeftUp, kClick});
  spy_->WatchEvent(window_.Find(L"row"), event::kClick);
  spy_->WatchEvent(window_.Find(L"check"), event::kCheckChanged);

  // "label" does not take clicks itself, so the click event is raised on its parent "row", while
  // the messages still name "label", the deepest element.
  user_.Click("label");
  EXPECT_THAT(spy_->Take(), ElementsAre(From("label", kLeftDown), From("label", kLeftUp),
                                        From("row", event::kClick), From("label", kClick)));
  user_.Click("check");
  EXPECT_THAT(spy_->Take(),
              ElementsAre(From("check", kLeftDown), From("check", kLeftUp),
                          From("check", event::kCheckChanged), From("check", kClick)));
  EXPECT_TRUE(window_.Find(L"check")->HasFocus());

  // A disabled button is passed over and "row" gets the press. No click follows, neither as a
  // message nor as the event that "row" raised for "label".
  user_.ClickAt(In(L"off", {4, 4}));
  EXPECT_THAT(spy_->Take(), ElementsAre(From("row", kLeftDown), From("row", kLeftUp)));
}

TEST_F(Pointer, APressKeepsThePointerButClicksOnlyWhereItBegan) {
  spy_->Watch(window_.get(), {kLeftUp, kClick});
  user_.Hover("inner");
  user_.MouseDown();
  user_.MoveTo(In(L"check", {4, 4}));
  // While the press lasts, nothing else lights up under the pointer; "check" becomes hovered once
  // the button is let go.
  EXPECT_FALSE(window_.Find(L"ok")->IsHovered());
  EXPECT_FALSE(window_.Find(L"check")->IsHovered());
  user_.MouseUp();
  EXPECT_THAT(spy_->Take(), ElementsAre(From("inner", kLeftUp)));
  EXPECT_TRUE(window_.Find(L"check")->IsHovered());

  user_.Hover("inner");
  user_.MouseDown();
  // Still a click: the press on "inner" belongs to the button "ok", and the pointer is let go
  // within it. The message names "inner", where the press began.
  user_.MoveTo(In(L"ok", {2, 2}));
  user_.MouseUp();
  EXPECT_THAT(spy_->Take(), ElementsAre(From("inner", kLeftUp), From("inner", kClick)));
}

// Whatever ends a press out of the window, the button does not stay lit.
TEST_F(Pointer, APressThatEndsOutOfTheWindowLeavesNothingLit) {
  const auto ok = window_.Find(L"ok");
  const auto is_unlit = [&] { return !ok->IsHovered() && !window_->IsHovered(); };

  user_.Hover("ok");
  user_.MouseDown();
  user_.MoveAway();
  user_.MouseUp();
  EXPECT_TRUE(user_.WaitUntil(is_unlit));

  // Another window takes the pointer while the button is held, as a drag or a menu of another
  // program may.
  const TestWindow other(R"(<window name="other" size="100 100"/>)", SW_SHOWNA);
  user_.Hover("ok");
  user_.MouseDown();
  user_.MoveAway();
  // Taking the capture here makes the coming button-up go to the other window, so this one has to
  // notice by itself that its press is over.
  SetCapture(other->GetHwnd());
  user_.MouseUp();
  EXPECT_TRUE(user_.WaitUntil(is_unlit));
}

// The display server answers an activation late. When the answer reaches the window that the
// pointer is pressed in, it cancels that window's mode, and so lets the capture go; meanwhile the
// desktop may be in front for a moment.
TEST_F(Pointer, APressOutlivesTheLateAnswerToAnActivationInTheProgram) {
  const TestWindow toolbar(R"(<window name="toolbar" size="100 100"/>)", SW_SHOWNA);
  // The lost capture is watched so that a lone left-up in the list proves that the press was not
  // cancelled on the way.
  spy_->Watch(window_.get(), {kLeftUp, kClick, kCaptureLost});
  for (const HWND front : {toolbar->GetHwnd(), GetDesktopWindow()}) {
    user_.Hover("inner");
    user_.MouseDown();
    SetForegroundWindow(front);
    SendMessageW(window_->GetHwnd(), WM_CANCELMODE, 0, 0);
    // The cancelled mode drops the capture, and the window takes it back a moment later, so this
    // waits rather than checks once.
    EXPECT_TRUE(user_.WaitUntil([&] { return GetCapture() == window_->GetHwnd(); }));
    SetForegroundWindow(toolbar->GetHwnd());

    // Only a window that holds the pointer hears it let go out of it.
    user_.MoveAway();
    user_.MouseUp();
    EXPECT_THAT(spy_->Take(), ElementsAre(From("inner", kLeftUp)));
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(Pointer, APressEndsWhenItIsLostForReal) {
  // Lets the button go by raw input. Called after the pointer has moved away and the capture is
  // released, so the window gets no button-up to end its press by.
  const auto let_go_unseen = [] {
    INPUT up = {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}};
    SendInput(1, &up, sizeof(INPUT));
  };
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"let go elsewhere while the capture had lapsed",
       [&] {
         user_.MoveAway();
         ReleaseCapture();
         let_go_unseen();
       }},
      {"Escape", [&] { user_.Press(VK_ESCAPE); }},
  };
  spy_->Watch(window_.get(), {kClick, kCaptureLost});
  for (const auto& [loss, lose] : losses) {
    // Escape goes to the foreground window, so this one has to be in front before the press.
    SetForegroundWindow(window_->GetHwnd());
    user_.Hover("inner");
    user_.MouseDown();
    lose();
    Spy::Lines lines;
    // The lines are kept from within the condition, because a second take would find the record
    // already emptied.
    user_.WaitUntil([&] { return !(lines = spy_->Take()).empty(); });
    EXPECT_THAT(lines, ElementsAre(From("inner", kCaptureLost))) << loss;
    EXPECT_EQ(GetCapture(), nullptr) << loss;
    // A button-up over the element where the lost press began must not turn into a click.
    user_.Hover("inner");
    user_.MouseUp();
    EXPECT_THAT(spy_->Take(), ElementsAre()) << loss;
  }
}

TEST_F(Pointer, OnlyHandlingOnTheWayDownPreventsTheClick) {
  const auto check = window_.Find<IHVCheckButton>(L"check");
  spy_->Watch(window_.get(), {});
  // Handling on the way up comes too late to stop the click, so the box becomes checked. That is
  // the state the loop below relies on.
  spy_->OnWayUp(kLeftUp, MarkHandled);
  user_.Click("check");
  EXPECT_TRUE(check->IsChecked());

  for (const hv::MessageId id : {kLeftDown, kLeftUp, kClick}) {
    spy_->OnWayDown(id, MarkHandled);
    user_.Click("check");
    // A click that got through would uncheck the box, so staying checked shows that it was
    // stopped.
    EXPECT_TRUE(check->IsChecked()) << static_cast<int>(id);
    // Cleared so that the next message is tried alone.
    spy_->OnWayDown(id, nullptr);
  }
}

TEST_F(Pointer, DoubleClickRightClickAndWheelReachTheElementUnderIt) {
  spy_->Watch(window_.get(), {kDoubleClick, kRightDown, kRightUp, kRightClick, kWheel});
  int delta = 0;
  spy_->OnWayUp(kWheel, [&](hv::Message& message) { delta = message.wheel_delta; });
  user_.DoubleClick("label");
  user_.RightClick("label");
  user_.Wheel("label", -1);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("label", kDoubleClick), From("label", kRightDown),
                                        From("label", kRightUp), From("label", kRightClick),
                                        From("label", kWheel)));
  // One notch towards the user is -WHEEL_DELTA, that is -120.
  EXPECT_EQ(delta, -WHEEL_DELTA);
}

// Windows sends the wheel to the window that has the keyboard, which may be a native child or
// another of the program's windows; it belongs to what lies under the pointer.
TEST_F(Pointer, TheWheelGoesToWhatLiesUnderThePointerWhereverTheKeyboardIs) {
  TestWindow other(R"(<window name="other" size="200 120"><text name="far" text="Far"/></window>)");
  const RECT bounds = window_->GetScreenRect();
  // Placed 20 to the right of the first window, so that neither covers the elements of the other.
  other->SetPosition({bounds.right + 20, bounds.top});
  spy_->Watch(window_.get(), {kWheel});
  spy_->Watch(other.get(), {kWheel});
  user_.Click("check");

  user_.Wheel("other/far", -1);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("far", kWheel))) << "with the keyboard in another";

  // A native child, such as a web page, that has the keyboard.
  const basalt::UniqueWindow child(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 60,
                                                   20, window_->GetHwnd(), nullptr, nullptr,
                                                   nullptr));
  SetFocus(child.Get());
  ASSERT_EQ(GetFocus(), child.Get());
  user_.Wheel("other/far", 1);
  user_.Wheel("label", -1);
  EXPECT_THAT(spy_->Take(), ElementsAre(From("far", kWheel), From("label", kWheel)))
      << "with the keyboard in a native child";

  // A window that a modal dialog disables takes no wheel, nor does the focus elsewhere.
  EnableWindow(other->GetHwnd(), FALSE);
  // The keyboard is still in the native child of the first window, so an empty record also shows
  // that the wheel was not passed on there.
  user_.MoveTo(hv::CenterOf(other.Find(L"far")->GetScreenRect()));
  SendWheel(-1);
  user_.RunUntilIdle();
  EXPECT_THAT(spy_->Take(), testing::IsEmpty()) << "over a disabled window";
  EnableWindow(other->GetHwnd(), TRUE);
}

TEST_F(Pointer, TheCursorComesFromTheNearestElementThatHasOne) {
  window_.Find(L"row")->SetCursor(L"hand");
  user_.Hover("label");
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  // The pointer does not move between this and the check: a new cursor applies at once to the
  // element under it.
  window_.Find(L"label")->SetCursor(L"ibeam");
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
  user_.Hover("ok");
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Pointer, ADragAreaMovesTheWindowUnlessItIsFixed) {
  spy_->Watch(window_.get(), {kNonClientDown, kLeftDown});
  const POINT before = window_->GetPosition();
  user_.Drag("title", {40, 24});
  EXPECT_EQ(window_->GetPosition(), (before + POINT{40, 24}));
  // The press counts as one on a title bar, so "title" gets the non-client message and no
  // left-down.
  EXPECT_THAT(spy_->Take(), ElementsAre(From("title", kNonClientDown)));

  window_->SetFixedPosition(true);
  user_.Drag("title", {40, 24});
  // The window stays where the first drag left it; a second move would have put it at {80, 48}
  // from the start.
  EXPECT_EQ(window_->GetPosition(), (before + POINT{40, 24}));
}

TEST_F(Pointer, ToolTipsShowAfterAPauseAlsoWhenDisabledAndGoOnAPress) {
  // Time stands still until the test advances it, so the tip cannot show early on a slow machine.
  // The clock has to exist before the hover starts the pause.
  const basalt::ManualClock clock;
  user_.Hover("off");
  EXPECT_FALSE(user_.IsShown(Text(L"Why not")));
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown(Text(L"Why not")));
  // Showing the tip must not take the activation from the window.
  EXPECT_EQ(GetActiveWindow(), window_->GetHwnd());

  const auto label = window_.Find(L"label");
  // The text is set while the pointer enters, and the tip shows it, so a tip's text may be
  // supplied as late as that.
  spy_->WatchEvent(label, event::kPointerEnter, [&](IZRData*) { label->SetToolTip(L"Fresh"); });
  user_.Hover("label");
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown(Text(L"Fresh")));

  user_.Click("label");
  user_.Advance(1000);
  // Just the main window is left: the press closed the tip, and another full pause over "label"
  // does not bring it back.
  EXPECT_EQ(hv::inspect::GetWindows().size(), 1u);
}

// A tip shown for the keyboard comes at once, below the part that it is about, only for what has
// the focus; a resting pointer leaves it, and it goes with the focus or a moving pointer.
TEST_F(Pointer, AToolTipForTheKeyboardShowsBesideThePartUntilTheFocusMoves) {
  const auto off = window_.Find(L"off");
  const auto ok = window_.Find(L"ok");
  const auto label = window_.Find(L"label");
  // The pointer rests on the bar, which has no tip, so a tip that shows can come from the keyboard
  // path alone.
  user_.MoveTo(In(L"bar", {4, 4}));
  const RECT part = label->GetScreenRect();
  off->ShowToolTipBeside(part);
  EXPECT_FALSE(user_.IsShown(Text(L"Why not"))) << "shown for what has no focus";

  ok->SetToolTip(L"Confirms");
  ok->SetFocus();
  // The place comes from the rectangle passed in, here that of "label", not from "ok", whose tip
  // it is.
  ok->ShowToolTipBeside(part);
  const hv::Ref<IHVFrame> tip = user_.WaitUntilShown(Text(L"Confirms"));
  ASSERT_TRUE(tip);
  const RECT place = tip->GetScreenRect();
  EXPECT_GE(place.top, part.bottom);
  EXPECT_LT(place.top - part.bottom, 20);
  EXPECT_LT(std::abs(place.left - part.left), 20);
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown(Text(L"Confirms"))) << "the resting pointer took it away";

  window_.Find(L"check")->SetFocus();
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown(Text(L"Confirms")));

  ok->SetFocus();
  ok->ShowToolTipBeside(part);
  user_.WaitUntilShown(Text(L"Confirms"));
  user_.MoveTo(In(L"bar", {40, 10}));
  EXPECT_FALSE(user_.IsShown(Text(L"Confirms")));
}

}  // namespace
}  // namespace test
