/*
 * Drives real native windows and checks them from both sides, through the toolkit's calls and
 * through Win32 calls on the same handle. A TestWindow makes the window from a skin, a Driver
 * plays the user and runs the message loop, and a Spy notes messages and events in their order.
 * Some effects come only once the loop has run, and there the tests let the driver run until it is
 * idle or a condition holds before they look. Size and placement come first, then state, stacking
 * and activation, and painting last, judged by the pixels.
 */
#include "hv/window.h"

#include <gmock/gmock.h>

#include <vector>

#include "basalt/timer.h"
#include "hv/dpi.h"
#include "hv/inspect.h"
#include "hv_window/spy.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

using enum hv::MessageId;
using hv::WindowState;
using testing::ElementsAre;
using testing::IsEmpty;
namespace event = hv::event;

// There is no shadow, so the body fills the native rectangle, and tests compare the two directly.
constexpr char kPlain[] = R"(
  <window name="win" size="320 200" min-width="200" resizable="true">
    <frame name="body" size="fill"/>
    <row name="bar" style="title-bar"><frame width="fill"/>
      <system-buttons name="system" maximize="true"/>
    </row>
  </window>)";

RECT NativeRect(IHVWin* window) {
  RECT rect = {};
  GetWindowRect(window->GetHwnd(), &rect);
  return rect;
}

RECT WorkArea() {
  RECT area = {};
  // The primary monitor without the task bar, against which the tests measure centring and
  // maximising.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

bool IsLayered(IHVWin* window) {
  return GetWindowLongW(window->GetHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED;
}

TEST(Window, ASkinSizesTheBodyAndCodeTheWholeRectangle) {
  const TestWindow window(
      R"(<popup size="200 100" shadow="10"><frame name="body" size="fill"/></popup>)", SW_HIDE);
  // The skin's 200 by 100 is the body; a shadow of 10 on every side makes it 220 by 120.
  EXPECT_EQ(window->GetSize(), (SIZE{220, 120}));
  EXPECT_EQ(window.Find(L"body")->GetRect(), (RECT{10, 10, 210, 110}));

  // Here the 100 by 100 includes the shadow, so 80 by 80 is left for the body.
  window->SetRect({50, 60, 150, 160});
  EXPECT_EQ(NativeRect(window.get()), (RECT{50, 60, 150, 160}));
  EXPECT_EQ(window.Find(L"body")->GetScreenRect(), (RECT{60, 70, 140, 150}));
}

// Beside its anchor as a menu is: under it where the monitor has room, else over it, and it keeps
// to that side as its size changes. The body, not the shadow, lies against the anchor.
TEST(Window, APopUpPlacedBesideAnAnchorKeepsToTheSideWithRoom) {
  const TestWindow popup(R"(<popup size="200 100" shadow="10"/>)", SW_HIDE);
  const ATL::CComPtr<IHVPopupWin> placed = ATL::QueryAs<IHVPopupWin>(popup.get());
  const RECT area = WorkArea();
  // Takes the shadow of 10 off the native rectangle, since it is the body that has to touch the
  // anchor.
  const auto body = [&] { return hv::Deflate(NativeRect(popup.get()), {10, 10, 10, 10}); };

  placed->PlaceBeside({area.left + 40, area.top + 40, area.left + 100, area.top + 60},
                      hv::MenuPlacement::kBelow);
  EXPECT_EQ(hv::OriginOf(body()), (POINT{area.left + 40, area.top + 60}));

  // Only 40 pixels lie between this anchor and the end of the work area, too few for a body of
  // 100, so the pop-up goes over it.
  const RECT low = {area.left + 40, area.bottom - 60, area.left + 100, area.bottom - 40};
  placed->PlaceBeside(low, hv::MenuPlacement::kBelow);
  EXPECT_EQ(body().bottom, low.top);
  // The new size includes the shadow, so the body becomes 200 high. Its lower edge must stay at
  // the anchor, which means that it grows upwards.
  popup->SetSize({220, 220});
  EXPECT_EQ(body().bottom, low.top);
  EXPECT_EQ(body().top, low.top - 200);
}

TEST(Window, OneOfAFixedSizeIsMadeWhereItIsToBeShown) {
  const TestWindow window(R"(<window size="300 200"><frame size="fill"/></window>)", SW_HIDE);
  // The window is still hidden, so its place comes from the making and not from a first show.
  const RECT made = NativeRect(window.get());
  EXPECT_EQ(hv::SizeOf(made), (SIZE{300, 200}));
  EXPECT_EQ(hv::CenterOf(made), hv::CenterOf(WorkArea()));
}

TEST(Window, WithoutASizeItFollowsItsContentAndStaysCentredUntilShown) {
  const TestWindow window(R"(<window><frame name="body" size="100 100"/></window>)", SW_HIDE);
  Driver user;
  // The content grows from 100 by 100 while the window is hidden, and the window must have been
  // centred anew for the larger size by the time it shows.
  window.Find(L"body")->SetSize({300, 200});
  window->Show(SW_SHOW);
  user.RunUntilIdle();
  const RECT shown = NativeRect(window.get());
  EXPECT_EQ(hv::CenterOf(shown), hv::CenterOf(WorkArea()));

  // Once shown and moved, the window keeps its top left corner as it follows its content: 70 + 200
  // gives 270 and 80 + 260 gives 340.
  SetWindowPos(window->GetHwnd(), nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  window.Find(L"body")->SetSize({200, 260});
  user.WaitUntil([&] { return NativeRect(window.get()) == RECT{70, 80, 270, 340}; });
}

// A window manager may answer a resize after the next one: a size that the window asked for before
// is no resize of the user's, and it keeps following its content. A size that it never asked for
// holds.
TEST(Window, ALateAnswerToAnEarlierResizeLeavesItFollowingItsContent) {
  const TestWindow window(R"(<window><frame name="body" size="100 100"/></window>)");
  Driver user;
  const auto size_of = [&] { return hv::SizeOf(NativeRect(window.get())); };
  // Sets the size from outside through the handle, as a window manager would, and lets the window
  // react.
  const auto impose = [&](SIZE size) {
    SetWindowPos(window->GetHwnd(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    user.RunUntilIdle();
  };
  window.Find(L"body")->SetSize({300, 200});
  user.RunUntilIdle();
  ASSERT_EQ(size_of(), (SIZE{300, 200}));

  // 100 by 100 was the window's size by its skin, so this counts as a late answer and the window
  // goes back to 300 by 200.
  impose({100, 100});
  EXPECT_EQ(size_of(), (SIZE{300, 200}));
  window.Find(L"body")->SetSize({200, 260});
  user.RunUntilIdle();
  EXPECT_EQ(size_of(), (SIZE{200, 260}));

  // The window never asked for 150 by 120, so this counts as the user's choice and later changes
  // of the content no longer move it.
  impose({150, 120});
  EXPECT_EQ(size_of(), (SIZE{150, 120}));
  window.Find(L"body")->SetSize({250, 250});
  user.RunUntilIdle();
  EXPECT_EQ(size_of(), (SIZE{150, 120})) << "A size that it never asked for holds";
}

TEST(Window, FollowsWin32CallsOnItsHandle) {
  const TestWindow window(kPlain, SW_HIDE);
  const auto spy = ATL::MakeRef<Spy>();
  spy->Watch(window.get(), {kHiddenChanged, kWindowMovedOrSized, kDisplayChanged, kNative});
  const HWND hwnd = window->GetHwnd();

  // The call changes the place and the size at once, yet it must give a single note.
  MoveWindow(hwnd, 30, 40, 400, 300, TRUE);
  EXPECT_EQ(window.Find(L"body")->GetScreenRect(), (RECT{30, 40, 430, 340}));
  EXPECT_THAT(spy->Take(), ElementsAre(From("win", kWindowMovedOrSized)));

  ShowWindow(hwnd, SW_SHOWNA);
  EXPECT_TRUE(window.Find(L"body")->IsVisible());
  ShowWindow(hwnd, SW_HIDE);
  EXPECT_TRUE(window->IsHidden());
  // A message that the toolkit has no meaning for still reaches listeners, as kNative.
  SendMessageW(hwnd, WM_APP, 0, 0);
  EXPECT_THAT(spy->Take(), ElementsAre(From("win", kHiddenChanged), From("win", kHiddenChanged),
                                       From("win", kNative)));

  // The handle is destroyed behind the toolkit's back. The object lives on, as the test still
  // holds it, but it must know that it is destroyed and give out no handle.
  DestroyWindow(hwnd);
  EXPECT_TRUE(window->IsDestroyed());
  EXPECT_EQ(window->GetHwnd(), nullptr);
}

TEST(Window, ListenersCanVetoAShowAndChangeAPosition) {
  const TestWindow window(kPlain, SW_HIDE);
  const auto spy = ATL::MakeRef<Spy>();
  spy->Watch(window.get(), {});
  // Marking the message as handled is the veto: the calls to show and raise that follow must all
  // leave the window hidden.
  spy->OnWayUp(kWindowShowing, MarkHandled);
  // The handler writes into the position before it takes effect, so of the 500 by 300 asked for
  // below only the width becomes 250.
  spy->OnWayUp(kWindowPosChanging, [](hv::Message& message) { message.window_pos->cx = 250; });

  window->Show(SW_SHOW);
  window->Show(SC_RESTORE);
  window->BringToTop();
  EXPECT_TRUE(window->IsHidden());
  EXPECT_FALSE(IsWindowVisible(window->GetHwnd()));

  window->SetSize({500, 300});
  EXPECT_EQ(window.Find(L"body")->GetSize(), (SIZE{250, 300}));
}

TEST(Window, ClosingCanBeVetoedAtEitherStep) {
  const TestWindow window(kPlain);
  const auto spy = ATL::MakeRef<Spy>();
  Driver user;
  bool cancel = true;
  spy->Watch(window.get(), {kCloseRequest});
  spy->WatchEvent(window.get(), event::kWindowClosing, [&](IZRData* data) {
    EXPECT_TRUE(IsWindow(window->GetHwnd()));
    // Closing again from inside the notice must not start a second round; the notes further down
    // hold just one kWindowClosing.
    window->Close(0);
    // The flag is read afresh on each notice, so the test changes the answer later without a new
    // handler.
    data->SetBool(L"bCancelClose", cancel);
  });

  // The first step: a request marked as handled goes no further, and no kWindowClosing follows.
  spy->OnWayUp(kCloseRequest, MarkHandled);
  user.Click("closebutton");
  EXPECT_THAT(spy->Take(), ElementsAre(From("win", kCloseRequest)));

  // An empty handler takes the veto away, so the close now gets as far as the second step, where
  // the event's data cancels it.
  spy->OnWayUp(kCloseRequest, nullptr);
  user.Click("closebutton");
  EXPECT_THAT(spy->Take(),
              ElementsAre(From("win", kCloseRequest), From("win", event::kWindowClosing)));
  EXPECT_FALSE(window->IsDestroyed());

  cancel = false;
  user.Click("closebutton");
  EXPECT_TRUE(window->IsDestroyed());
}

TEST(Window, SystemButtonsActUnlessAListenerCancels) {
  const TestWindow window(kPlain);
  const auto spy = ATL::MakeRef<Spy>();
  Driver user;
  const RECT normal = NativeRect(window.get());

  user.Click("maximizebutton");
  user.WaitUntil([&] { return window.Find(L"body")->GetScreenRect() == WorkArea(); });
  // A double click on the title bar undoes what the maximise button did, and the window returns to
  // the very rectangle it had.
  user.DoubleClick("bar");
  user.WaitUntil([&] { return window.Find(L"body")->GetScreenRect() == normal; });

  spy->WatchEvent(window.Find(L"system"), event::kSysClose,
                  [](IZRData* data) { data->SetBool(event::kCancelCommand, true); });
  user.Click("closebutton");
  user.RunUntilIdle();
  EXPECT_THAT(spy->Take(), ElementsAre(From("system", event::kSysClose)));
  EXPECT_FALSE(window->IsDestroyed());

  // Hearing of it is not cancelling it.
  spy->WatchEvent(window.Find(L"system"), event::kSysMinimize);
  user.Click("minimizebutton");
  user.WaitUntil([&] { return window->GetWindowState() == WindowState::kMinimized; });
  EXPECT_THAT(spy->Take(), ElementsAre(From("system", event::kSysMinimize)));
  // To its content a minimised window still counts as visible, and its size remains that of the
  // restored window.
  EXPECT_TRUE(window.Find(L"body")->IsVisible());
  EXPECT_EQ(window->GetSize(), hv::SizeOf(normal));
}

// The system menu, the task bar and a window manager offer minimising only where the title bar
// does.
TEST(Window, HasAMinimiseBoxExactlyWhenItShowsAMinimiseButton) {
  const struct {
    const char* skin;
    bool minimizable;
  } kCases[] = {
      {R"(<window size="200 100"><system-buttons/></window>)", true},
      {R"(<window size="200 100"><row><system-buttons maximize="true"/></row></window>)", true},
      {R"(<window size="200 100"><system-buttons minimize="false"/></window>)", false},
      {R"(<window size="200 100"><row hidden="true"><system-buttons/></row></window>)", false},
      {R"(<window size="200 100" style="dialog"><text text="A dialog"/></window>)", false},
  };
  for (const auto& [skin, minimizable] : kCases) {
    const TestWindow window(skin);
    // What counts is a button that can be seen: the one in the hidden row gives no box, just as no
    // button at all gives none.
    const bool has_box = GetWindowLongW(window->GetHwnd(), GWL_STYLE) & WS_MINIMIZEBOX;
    EXPECT_EQ(has_box, minimizable) << skin;
  }
}

TEST(Window, CodeGivesTheTitleBarsCommandsAndFullScreen) {
  const TestWindow window(R"(
    <window name="win" size="320 200" shadow="8" resizable="true">
      <frame name="body" size="fill"/>
    </window>)");
  Driver user;
  const RECT normal = NativeRect(window.get());
  const RECT monitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

  window->Maximize();
  EXPECT_EQ(window->GetWindowState(), WindowState::kRestored);  // Until the command comes round.
  user.WaitUntil([&] { return window->GetWindowState() == WindowState::kMaximized; });

  // Full screen is entered from the maximised state, which must be remembered: the state reads as
  // restored meanwhile and as maximised again afterwards.
  window->SetFullScreen(true);
  EXPECT_TRUE(window->IsFullScreen());
  EXPECT_EQ(window->GetWindowState(), WindowState::kRestored);
  EXPECT_EQ(NativeRect(window.get()), monitor);
  // The shadow of 8 has to go, or the body would not reach the edges of the monitor.
  EXPECT_EQ(window->GetBorderInsets(), hv::Insets{});
  EXPECT_TRUE(window->IsTopMost());

  window->SetFullScreen(false);
  EXPECT_EQ(window->GetWindowState(), WindowState::kMaximized);
  EXPECT_EQ(window->GetBorderInsets(), (hv::Insets{8, 8, 8, 8}));
  EXPECT_FALSE(window->IsTopMost());

  window->Restore();
  user.WaitUntil([&] { return NativeRect(window.get()) == normal; });
  window->Minimize();
  user.WaitUntil([&] { return window->GetWindowState() == WindowState::kMinimized; });
  // Also waits for its command to come round, as Maximize does above, so the state is polled and
  // not read at once.
  window->Restore();
  user.WaitUntil([&] { return window->GetWindowState() != WindowState::kMinimized; });
  EXPECT_EQ(NativeRect(window.get()), normal);
}

// Wine would take the owned windows among the topmost and leave the owner beneath them, outside.
TEST(Window, FullScreenBringsTheOwnedWindowsAboveItAmongTheTopmostAndBack) {
  const TestWindow owner(
      R"(<window name="owner" size="320 200"><frame name="body" size="fill"/></window>)");
  const TestWindow lower(R"(<popup name="lower" size="120 40" activate="false"/>)", SW_HIDE);
  const TestWindow upper(R"(<popup name="upper" size="120 40" activate="false"/>)", SW_HIDE);
  for (const TestWindow* owned : {&lower, &upper}) {
    (*owned)->Create(owner.Find(L"body"), nullptr);
    (*owned)->Show(SW_SHOWNA);
  }
  Driver user;
  const auto order = [&] {
    std::vector<std::string> names;
    // The walk starts at the top of the desktop's windows and goes down, so the first name is the
    // uppermost window.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
      for (const auto& [name, shown] :
           {std::pair{"owner", &owner}, {"lower", &lower}, {"upper", &upper}}) {
        if ((*shown)->GetHwnd() == window) names.push_back(name);
      }
    }
    return names;
  };
  ASSERT_THAT(order(), ElementsAre("upper", "lower", "owner"));

  owner->SetFullScreen(true);
  // The order is read before the loop has run, so the owner may not cover its pop-ups even for a
  // moment. The topmost state of all three is looked at only once the loop is idle.
  EXPECT_THAT(order(), ElementsAre("upper", "lower", "owner"));
  EXPECT_EQ(GetWindow(upper->GetHwnd(), GW_OWNER), owner->GetHwnd());
  user.RunUntilIdle();
  for (const TestWindow* window : {&owner, &lower, &upper}) EXPECT_TRUE((*window)->IsTopMost());

  owner->SetFullScreen(false);
  user.RunUntilIdle();
  for (const TestWindow* window : {&owner, &lower, &upper}) EXPECT_FALSE((*window)->IsTopMost());
  EXPECT_THAT(order(), ElementsAre("upper", "lower", "owner"));
}

// As the system does for its own restore, a restore by code brings back the owned windows that
// minimising hid, as a popped-out panel beside the main window.
TEST(Window, ARestoreByCodeBringsBackTheOwnedWindowsThatMinimisingHid) {
  const TestWindow owner(
      R"(<window name="owner" size="320 200"><frame name="body" size="fill"/></window>)");
  const TestWindow owned(R"(<popup name="owned" x="40" y="40" size="120 80"/>)", SW_HIDE);
  owned->Create(owner.Find(L"body"), nullptr);
  owned->Show(SW_SHOWNA);
  Driver user;
  ASSERT_EQ(GetWindow(owned->GetHwnd(), GW_OWNER), owner->GetHwnd());

  owner->Minimize();
  user.WaitUntil([&] { return owner->GetWindowState() == WindowState::kMinimized; });
  user.WaitUntil([&] { return !IsWindowVisible(owned->GetHwnd()); });
  // Unlike Restore, this acts at once: the state and the owned window are checked without running
  // the loop.
  owner->Show(SW_RESTORE);
  EXPECT_EQ(owner->GetWindowState(), WindowState::kRestored);
  EXPECT_TRUE(IsWindowVisible(owned->GetHwnd()));
}

TEST(Window, IsRaisedOrPlacedBelowAnotherWithoutTakingTheActivation) {
  const TestWindow lower(R"(<window name="lower" size="200 100"/>)");
  const TestWindow upper(R"(<window name="upper" size="200 100"/>)");
  Driver user;
  const auto is_above = [](IHVWin* window, IHVWin* other) {
    HWND above = other->GetHwnd();
    while (above && above != window->GetHwnd()) above = GetWindow(above, GW_HWNDPREV);
    return above != nullptr;
  };
  ASSERT_TRUE(is_above(upper.get(), lower.get()));

  lower->Raise();
  EXPECT_TRUE(is_above(lower.get(), upper.get()));
  lower->PlaceBelow(upper->GetHwnd());
  EXPECT_TRUE(is_above(upper.get(), lower.get()));
  // The window made last had the activation, and neither raising nor lowering the other may move
  // it.
  EXPECT_EQ(GetActiveWindow(), upper->GetHwnd());
}

TEST(Window, TakesTheActivationWhenAskedAndAMinimisedOneStaysSo) {
  const TestWindow first(R"(<window name="first" size="200 100"/>)");
  const TestWindow second(R"(<window name="second" size="200 100"/>)");
  Driver user;
  ASSERT_EQ(GetForegroundWindow(), second->GetHwnd());

  first->Activate();
  EXPECT_EQ(GetForegroundWindow(), first->GetHwnd());
  EXPECT_EQ(GetActiveWindow(), first->GetHwnd());

  ShowWindow(second->GetHwnd(), SW_MINIMIZE);
  EXPECT_EQ(second->GetWindowState(), WindowState::kMinimized);
  // Activating is not restoring, so the window must remain minimised.
  second->Activate();
  EXPECT_EQ(second->GetWindowState(), WindowState::kMinimized);
}

// A notice of the owner comes beneath the owner's dialog, and the dialog keeps the activation and
// its place above the owner's other windows.
TEST(Window, IsShownBelowAnotherWindowOfItsOwnerWhichStaysAboveTheRest) {
  const TestWindow owner(
      R"(<window name="owner" size="320 200"><frame name="body" size="fill"/></window>)");
  const TestWindow bar(R"(<popup name="bar" size="120 40" activate="false"/>)", SW_HIDE);
  const TestWindow dialog(R"(<popup name="dialog" size="200 120"/>)", SW_HIDE);
  const TestWindow notice(R"(<popup name="notice" size="120 80" activate="false"/>)", SW_HIDE);
  for (const TestWindow* owned : {&bar, &dialog, &notice}) {
    (*owned)->Create(owner.Find(L"body"), nullptr);
  }
  bar->Show(SW_SHOWNA);
  dialog->Show(SW_SHOW);
  Driver user;
  const auto order = [&] {
    std::vector<std::string> names;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
      for (const auto& [name, shown] :
           {std::pair{"owner", &owner}, {"bar", &bar}, {"dialog", &dialog}, {"notice", &notice}}) {
        if ((*shown)->GetHwnd() == window && IsWindowVisible(window)) names.push_back(name);
      }
    }
    return names;
  };
  ASSERT_THAT(order(), ElementsAre("dialog", "bar", "owner"));

  // The bar lies under the dialog, so the place below the bar is also below the dialog, just over
  // the owner.
  notice->ShowBelow(bar->GetHwnd());
  EXPECT_THAT(order(), ElementsAre("dialog", "bar", "notice", "owner"));
  EXPECT_EQ(GetActiveWindow(), dialog->GetHwnd());
  // One that shows already only moves.
  notice->ShowBelow(HWND_TOP);
  EXPECT_THAT(order(), ElementsAre("notice", "dialog", "bar", "owner"));
}

// A pop-up that hides with the activation, as one closed by Escape or a choice, hands it to its
// owner, whose control has the keyboard again.
TEST(Window, OneThatHidesWithTheActivationHandsItToItsOwner) {
  const TestWindow owner(R"(<window name="owner" size="320 200" layout="column">
      <button name="opener" text="Open" size="80 32"/><frame name="body" size="fill"/></window>)");
  const TestWindow other(R"(<window name="other" size="200 100"/>)");
  const TestWindow popup(
      R"(<popup name="list" size="160 120"><edit name="search" size="fill"/></popup>)", SW_HIDE);
  popup->Create(owner.Find(L"body"), nullptr);
  Driver user;
  owner->Activate();
  // The opener gets the focus before the pop-up takes the activation. Nothing names it again
  // later, so the owner itself has to give the focus back to it.
  owner.Find(L"opener")->SetFocus();
  popup->Show(SW_SHOW);
  popup.Find(L"search")->SetFocus();
  ASSERT_EQ(GetActiveWindow(), popup->GetHwnd());

  popup->SetHidden(true);
  EXPECT_EQ(GetActiveWindow(), owner->GetHwnd());
  EXPECT_TRUE(owner.Find(L"opener")->HasFocus());
}

TEST(Window, OnlyTheBorderOfAResizableWindowResizes) {
  const TestWindow window(kPlain);
  const RECT rect = NativeRect(window.get());
  const auto hit = [&](int x, int y) {
    return SendMessageW(window->GetHwnd(), WM_NCHITTEST, 0, MAKELPARAM(x, y));
  };
  EXPECT_EQ(hit(rect.left + 1, rect.top + 100), HTLEFT);
  // This point is 10 pixels from the right edge and still counts as the corner, so a corner
  // reaches further along the edge than the border is thick. Ten pixels in from both edges is the
  // content.
  EXPECT_EQ(hit(rect.right - 10, rect.bottom - 1), HTBOTTOMRIGHT);
  EXPECT_EQ(hit(rect.right - 10, rect.bottom - 10), HTCLIENT);
  window->SetFixedSize(true);
  EXPECT_EQ(hit(rect.left + 1, rect.top + 100), HTCLIENT);
}

TEST(Window, ANativeWindowWithoutASkinHasNoFrameAndNoLeastSize) {
  const hv::Ref<IHVStandardWin> window = hv::Make<IHVStandardWin>();
  ASSERT_EQ(window->CreateNative(nullptr, WS_POPUP | WS_CAPTION | WS_MAXIMIZE,
                                 WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, L"tracker", {}),
            S_OK);
  EXPECT_EQ(FindWindowW(hv::kWindowClassName, L"tracker"), window->GetHwnd());
  // The size given is empty and must stay so, although a window with a caption would otherwise get
  // a least size from the system.
  EXPECT_EQ(NativeRect(window), RECT{});
  EXPECT_FALSE(IsLayered(window));

  window->SetRect({10, 10, 110, 60});
  RECT client = {};
  GetClientRect(window->GetHwnd(), &client);
  // The client area is as large as the whole rectangle, so the caption style asked for has taken
  // no room from it.
  EXPECT_EQ(client, (RECT{0, 0, 100, 50}));
}

class Popup : public testing::Test {
 protected:
  Popup() { popup_->Create(main_.Find(L"body"), nullptr); }

  // Members are built in this order and destroyed in reverse, so the pop-up's handle is released
  // before that of its owner.
  const TestWindow main_{kPlain};
  const TestWindow popup_{R"(
    <popup name="popup" x="40" y="40" activate="false" auto-hide="true">
      <button name="item" size="80 40" text="Item"/>
    </popup>)",
                          SW_HIDE};
  ATL::CComPtr<Spy> spy_ = ATL::MakeRef<Spy>();
  Driver user_;
};

// Wine keeps an owned window among the topmost ones once it is there, unless it has no owner.
TEST_F(Popup, LeavesTheTopmostBandWithItsOwnerKept) {
  popup_->Show(SW_SHOWNA);
  popup_->SetTopMost(true);
  EXPECT_TRUE(popup_->IsTopMost());
  popup_->SetTopMost(false);
  EXPECT_FALSE(popup_->IsTopMost());
  // The native style is read as well, since the toolkit's own answer does not show where the
  // system keeps the window.
  EXPECT_FALSE(GetWindowLongW(popup_->GetHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(popup_->GetHwnd(), GW_OWNER), main_->GetHwnd());
}

TEST_F(Popup, LeavesTheActivationAloneAndHidesOnAPressOutside) {
  spy_->WatchEvent(popup_.get(), event::kPopupAutoHidden);
  spy_->WatchEvent(popup_.Find(L"item"), event::kClick);
  popup_->Show(SW_SHOW);
  EXPECT_EQ(GetWindow(popup_->GetHwnd(), GW_OWNER), main_->GetHwnd());

  // Under Wine a focus event that comes late may take the activation from the program for a
  // moment, as another program could: what is measured is that the press gave none to the pop-up.
  user_.Click("item");
  EXPECT_NE(GetActiveWindow(), popup_->GetHwnd());
  EXPECT_NE(GetFocus(), popup_->GetHwnd());
  // A press on the owner is a press outside, and it must hide the pop-up with one
  // kPopupAutoHidden.
  user_.Click("body");
  EXPECT_TRUE(popup_->IsHidden());
  EXPECT_THAT(spy_->Take(),
              ElementsAre(From("item", event::kClick), From("popup", event::kPopupAutoHidden)));
}

TEST_F(Popup, AnActivatingOneHearsWhenItLosesTheActivation) {
  spy_->Watch(popup_.get(), {kWindowActivated, kWindowDeactivated});
  // Both rounds must give exactly this pair, whether a press outside or the code's own hide ends
  // them. The click on the item lies within the pop-up and adds no note.
  const auto there_and_back =
      ElementsAre(From("popup", kWindowActivated), From("popup", kWindowDeactivated));
  popup_->SetNoActivate(false);

  popup_->Show(SW_SHOW);
  user_.Click("item");
  user_.Click("body");
  EXPECT_TRUE(popup_->IsHidden());
  EXPECT_THAT(spy_->Take(), there_and_back);

  user_.Capture("body");
  popup_->Show(SW_SHOW);
  user_.Capture("item");
  popup_->Show(SW_HIDE);
  EXPECT_THAT(spy_->Take(), there_and_back);
}

// A window hidden while it has the activation hands that to its owner while it still shows, so that
// the keyboard focus that it held never falls back to the screen; the system would choose the next
// window only once this one had gone. Pop-ups and standard windows alike.
TEST(ActiveWindowHidden, HandsTheActivationToItsOwnerWhileItStillShows) {
  for (const char* xml : {R"(<popup name="shown" size="120 80" activate="true"/>)",
                          R"(<window name="shown" size="120 80"/>)"}) {
    SCOPED_TRACE(xml);
    const TestWindow main(kPlain);
    const TestWindow shown(xml, SW_HIDE);
    shown->Create(main.Find(L"body"), nullptr);
    shown->Show(SW_SHOW);
    ASSERT_EQ(GetActiveWindow(), shown->GetHwnd());

    // Gets one entry for each time the owner is activated. A single true means that this happened
    // once, and while the window still showed.
    std::vector<bool> shown_as_owner_activated;
    const ATL::CComPtr<Spy> spy = ATL::MakeRef<Spy>();
    spy->Watch(main.get(), {kWindowActivated});
    spy->OnWayUp(kWindowActivated,
                 [&](hv::Message&) { shown_as_owner_activated.push_back(!shown->IsHidden()); });
    shown->Show(SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main->GetHwnd());
    EXPECT_THAT(shown_as_owner_activated, ElementsAre(true));
  }
}

// A window manager answers the mapping of a window after the show: it takes the activation away to
// nothing, deactivates the program for a moment and hands the activation back to the owner.
TEST_F(Popup, OutlivesTheActivationThatAWindowManagerMovesAsItMapsIt) {
  popup_->SetNoActivate(false);
  popup_->Show(SW_SHOW);
  const HWND popup = popup_->GetHwnd();
  // Plays by hand what the window manager sends: the pop-up goes inactive, the program is left and
  // entered again, and the owner is made active.
  SendMessageW(popup, WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessageW(popup, WM_ACTIVATEAPP, FALSE, 0);
  SendMessageW(popup, WM_ACTIVATEAPP, TRUE, 0);
  SetActiveWindow(main_->GetHwnd());

  // Staying visible is not enough: the pop-up also has to take the activation back from its owner.
  EXPECT_TRUE(user_.WaitUntil([&] { return GetActiveWindow() == popup; }));
  EXPECT_FALSE(popup_->IsHidden());
  // The tolerance covers only that moment, so a press outside hides the pop-up as usual.
  user_.Click("body");
  EXPECT_TRUE(popup_->IsHidden());
}

// When the active window goes, the system hands the activation to its owner, and a window manager
// then offers it to a window of its own choice as if that had been clicked. Only a click takes it
// from the owner: a card that goes when it is left stays, showing what the page changed. Later an
// offer is the user's choice, made with the keys or the task bar.
TEST(WindowManagerOffer, IsRefusedByAWindowThatThePointerIsNotOnJustAfterTheActivationMoved) {
  // Time stands still until the test advances it, so the refusal below cannot run out on a slow
  // machine.
  basalt::ManualClock clock;
  const TestWindow main(kPlain);
  const TestWindow card(R"(
    <popup name="card" size="160 120" activate="true"><frame name="face" size="fill"/></popup>)",
                        SW_HIDE);
  card->Create(main.Find(L"body"), nullptr);
  const POINT middle = hv::CenterOf(NativeRect(main.get()));
  // Half of 160 by 120 is taken off, which lays the card's middle on that of the main window.
  card->SetPosition({middle.x - 80, middle.y - 60});
  card->Show(SW_SHOW);
  const TestWindow page(R"(<window name="page" size="100 60"/>)", SW_HIDE);
  page->Create(card.Find(L"face"), nullptr);
  page->Show(SW_SHOW);
  ASSERT_EQ(GetActiveWindow(), page->GetHwnd());
  Driver user;
  user.MoveTo(hv::CenterOf(NativeRect(page.get())));
  page->FinalDestroy();
  ASSERT_EQ(GetActiveWindow(), card->GetHwnd());

  const HWND other = main->GetHwnd();
  const auto offer = [&] {
    // The word order is that of a real offer: the hit code is in the low word and the mouse
    // message in the high one. The answer tells whether the window accepts the activation.
    return SendMessageW(other, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(other),
                        MAKELPARAM(HTMENU, WM_LBUTTONDOWN));
  };
  // The pointer lies on the card, in front of the window offered, where the page's button was.
  EXPECT_EQ(offer(), MA_NOACTIVATE);
  // The pointer has not moved; the time that has passed is all that turns the refusal into an
  // acceptance.
  clock.Advance(hv::kMappingSettleMs);
  EXPECT_EQ(offer(), MA_ACTIVATE);
}

TEST(WindowManagerOffer, IsTakenByTheWindowThatThePointerIsOn) {
  const basalt::ManualClock clock;
  const TestWindow main(kPlain);
  const TestWindow other(R"(<window name="other" size="100 60"/>)");
  ASSERT_EQ(GetActiveWindow(), other->GetHwnd());
  Driver user;
  // Twenty pixels in from the lower left corner, the point is on the main window and clear of the
  // smaller one in front of its middle.
  user.MoveTo({NativeRect(main.get()).left + 20, NativeRect(main.get()).bottom - 20});
  const HWND offered = main->GetHwnd();
  // The clock has not been advanced here, so it is the pointer's place that gets the offer
  // accepted.
  EXPECT_EQ(SendMessageW(offered, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(offered),
                         MAKELPARAM(HTMENU, WM_LBUTTONDOWN)),
            MA_ACTIVATE);
}

// It waits by the program's clock, so that how busy the machine is does not change what a seed of
// the monkey does.
TEST_F(Popup, HidesAtOnceWhenTheProgramIsLeftOnceItHasBeenMapped) {
  const basalt::ManualClock clock;
  popup_->SetNoActivate(false);
  popup_->Show(SW_SHOW);
  // Real time passes here but the program's clock does not, so leaving the program still counts as
  // part of the mapping and the pop-up stays.
  Sleep(400);
  SendMessageW(popup_->GetHwnd(), WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_FALSE(popup_->IsHidden());

  // Now the program's own clock moves by the same 400, and the same message hides the pop-up.
  user_.Advance(400);
  SendMessageW(popup_->GetHwnd(), WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_TRUE(popup_->IsHidden());
}

// A window manager stacks a window that Wine hands it with its owner, below the windows opened
// later; Wine hands it a frameless pop-up only if it has a system menu.
TEST(StayingPopup, IsAFramelessWindowWithASystemMenu) {
  const TestWindow main(kPlain);
  const TestWindow notice(R"(<popup name="notice" size="80 40" activate="false" stays="true"/>)",
                          SW_HIDE);
  notice->Create(main.Find(L"body"), nullptr);
  notice->Show(SW_SHOWNA);
  const LONG style = GetWindowLongW(notice->GetHwnd(), GWL_STYLE);
  // The mask includes the caption and the sizing frame, so the comparison fails if either of them
  // comes with the system menu.
  EXPECT_EQ(style & (WS_POPUP | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME),
            static_cast<LONG>(WS_POPUP | WS_SYSMENU));
  EXPECT_NE(GetActiveWindow(), notice->GetHwnd());
  RECT client = {};
  GetClientRect(notice->GetHwnd(), &client);
  EXPECT_EQ(hv::SizeOf(client), hv::SizeOf(NativeRect(notice.get())));
}

TEST_F(Popup, OutlivesTheWindowThatItsFrameHasLeft) {
  const TestWindow other(kPlain);
  popup_->Show(SW_SHOW);
  // The frame that the pop-up was made on moves to another window, and the ownership must move
  // with it. Destroying the first window then leaves the pop-up alone, while destroying the second
  // takes it along.
  other->AddFrame(main_.Find(L"body"), nullptr);
  main_->FinalDestroy();
  EXPECT_EQ(GetWindow(popup_->GetHwnd(), GW_OWNER), other->GetHwnd());
  other->FinalDestroy();
  EXPECT_TRUE(popup_->IsDestroyed());
}

TEST_F(Popup, AnOverlayTakesClicksOnClearPixelsOnlyWhileEnabled) {
  // The overlay has no skin and so nothing to draw; the clicks below fall on clear pixels above
  // the main window.
  const hv::Ref<IHVWin> overlay = hv::Make<IHVStandardWin>();
  overlay->CreateNative(main_->GetHwnd(), WS_POPUP | WS_CAPTION, WS_EX_NOACTIVATE, L"overlay",
                        NativeRect(main_.get()));
  overlay->SetInputOverlay(true);
  overlay->Show(SW_SHOW);
  spy_->Watch(main_.get(), {kClick});
  // The empty list is enough, because the spy already notes kClick for every frame that it listens
  // to.
  spy_->Watch(overlay, {});

  const POINT center = hv::CenterOf(NativeRect(main_.get()));
  user_.ClickAt(center);
  // Disabled, the overlay lets the click through to the main window's body.
  overlay->SetEnabled(false);
  user_.ClickAt(center + POINT{20, 20});
  EXPECT_THAT(spy_->Take(), ElementsAre(From("overlay", kClick), From("body", kClick)));
  overlay->FinalDestroy();
}

TEST(Painting, OnlyWhatIsInvalidIsPaintedAndNothingWhenIdle) {
  for (const std::string tag : {"window", "popup"}) {
    SCOPED_TRACE(tag);
    const TestWindow window("<" + tag + R"( name="win" size="200 100">
        <frame name="left" size="40" align="left-center"/>
        <frame name="right" size="40" align="right-center"/></)" +
                            tag + ">");
    const auto spy = ATL::MakeRef<Spy>();
    Driver user;
    EXPECT_EQ(IsLayered(window.get()), tag == "popup");
    // The picture is taken before the spy listens, so that the first paint of the window is not
    // among the notes.
    user.Capture("win");
    spy->Watch(window.get(), {kPaint});

    user.Hover("left");
    user.Hover("right");
    // Five seconds with nothing to show must pass without a single paint, also after the pointer
    // has crossed both frames.
    user.Advance(5000);
    EXPECT_THAT(spy->Take(), IsEmpty());

    window.Find(L"right")->SetBackground(hv::MakeColorDrawing(0xFF00FF00));
    user.RunUntilIdle();
    // The window paints as the one that holds the changed frame; the left frame lies outside the
    // invalid part and must not appear.
    EXPECT_THAT(spy->Take(), ElementsAre(From("win", kPaint), From("right", kPaint)));
    EXPECT_EQ(user.Capture("right")->PixelAt(20, 20), 0xFF00FF00);
  }
}

TEST(Painting, APartOfAnElementCanBeInvalidatedAlone) {
  const TestWindow window(R"(<window name="win" size="200 100">
      <frame name="board" size="100 80" x="20" y="10"/></window>)");
  const auto spy = ATL::MakeRef<Spy>();
  Driver user;
  user.Capture("win");
  std::vector<RECT> painted;
  spy->OnWayUp(kPaint, [&](hv::Message& message) {
    if (message.sender == window.Find(L"board")) painted.push_back(message.update_rect);
  });
  spy->Watch(window.Find(L"board"), {});
  window.Find(L"board")->InvalidatePart({10, 20, 30, 25});
  user.RunUntilIdle();
  ASSERT_EQ(painted.size(), 1u);
  // The part is given in unscaled units but painted in pixels: at a scale of 1.5 its sides at 10
  // and 30 become 15 and 45. The comparisons allow the painted part to be a little larger, as
  // rounding may make it.
  const float scale = hv::dpi::GetDPIScale();
  EXPECT_LE(painted[0].left, static_cast<LONG>(10 * scale));
  EXPECT_GE(painted[0].right, static_cast<LONG>(30 * scale));
  // Less than the whole board.
  EXPECT_LT(painted[0].right - painted[0].left, static_cast<LONG>(100 * scale));
  EXPECT_LT(painted[0].bottom - painted[0].top, static_cast<LONG>(80 * scale));
}

// And shows what changed while it was hidden, which it told the system nothing of.
TEST(Painting, AWindowIsPaintedOnceEachTimeItIsShown) {
  constexpr hv::Color kWhite = 0xFFFFFFFF;
  constexpr hv::Color kGreen = 0xFF00FF00;
  for (const std::string tag : {"window", "popup"}) {
    SCOPED_TRACE(tag);
    const TestWindow window("<" + tag + R"( name="win" size="200 100">
        <frame name="left" size="40" align="left-center"/></)" +
                                tag + ">",
                            SW_HIDE);
    const auto spy = ATL::MakeRef<Spy>();
    spy->Watch(window.get(), {kPaint});
    Driver user;
    // The second round expects green, which was set at the end of the first while the window was
    // hidden.
    for (const hv::Color left : {kWhite, kGreen}) {
      window->Show(SW_SHOW);
      user.RunUntilIdle();
      EXPECT_THAT(spy->Take(), ElementsAre(From("win", kPaint), From("left", kPaint)));
      const xvisor::TexturePtr shown = user.Capture("win");
      EXPECT_EQ(shown->PixelAt(100, 50), kWhite);
      EXPECT_EQ(shown->PixelAt(20, 50), left);
      window->Show(SW_HIDE);
      user.RunUntilIdle();
      window.Find(L"left")->SetBackground(hv::MakeColorDrawing(kGreen));
      user.RunUntilIdle();
    }
  }
}

TEST(Painting, AShadowedWindowCutsItsChildrenToItsCorners) {
  const TestWindow window(R"(
    <popup size="100" radius="12" shadow="12"><frame size="fill" background="#FF0000"/></popup>)");
  // The picture includes the shadow, so it is 124 pixels square, with the body from 12 to 112 and
  // its middle at 62.
  const xvisor::TexturePtr picture = Util::HV::PrintFrame(window.get());
  const auto alpha = [&](int x, int y) { return picture->PixelAt(x, y) >> 24; };
  EXPECT_EQ(picture->PixelAt(62, 62), 0xFFFF0000);
  // The red child fills the body up to this corner, so a low alpha here means that the rounding
  // has cut the child too.
  EXPECT_LT(alpha(12, 12), 64u);
  EXPECT_EQ(alpha(0, 0), 0u);
  // Rows 114 and 9 are both the third one out from the body, so the shadow is shown to be stronger
  // below than above.
  EXPECT_GT(alpha(62, 114), alpha(62, 9));
  EXPECT_GT(alpha(62, 9), 0u);
  // Row 116 is below the body, and a point in the shadow must hit no frame.
  EXPECT_EQ(hv::inspect::FrameAt(hv::OriginOf(NativeRect(window.get())) + POINT{62, 116}), nullptr);
}

// The shadow is laid in pieces around the body: no seam, gap or overlap may show.
TEST(Painting, AShadowIsEvenAllRoundTheBody) {
  const TestWindow window(R"(<popup size="100" radius="12" shadow="12"/>)");
  const xvisor::TexturePtr picture = Util::HV::PrintFrame(window.get());
  const auto alpha = [&](int x, int y) { return static_cast<int>(picture->PixelAt(x, y) >> 24); };
  const int last = picture->width() - 1;
  for (int y = 0; y <= last; ++y) {
    // Column x must match column 123 - x, so the left and right halves are mirror images.
    for (int x = 0; x <= last; ++x) ASSERT_EQ(alpha(x, y), alpha(last - x, y)) << x << "," << y;
  }
  // These columns run down through the shadow left of the body. A seam or an overlap would show as
  // a jump of more than 8 between neighbours.
  for (const int x : {1, 5, 9}) {
    for (int y = 1; y <= last; ++y) ASSERT_LE(std::abs(alpha(x, y) - alpha(x, y - 1)), 8) << y;
  }
  // Three rows lie above the body and one, 118, below it. The left half is enough, as the mirror
  // check has covered the right.
  for (const int y : {1, 5, 9, last - 5}) {
    for (int x = 1; x <= last / 2; ++x) ASSERT_LE(std::abs(alpha(x, y) - alpha(x - 1, y)), 8) << x;
  }
}

TEST(Painting, AShadowedWindowRepaintedInPartLooksAsWhenPaintedWhole) {
  const TestWindow window(R"(
    <popup name="win" size="100" radius="12" shadow="12">
      <frame name="corner" size="30" background="#FF0000"/>
    </popup>)");
  Driver user;
  const xvisor::TexturePtr whole = user.Capture("win");
  window.Find(L"corner")->SetBackground(hv::MakeColorDrawing(0xFF0000FF));
  // The blue has to be painted, or the change back to red would leave nothing to repaint and the
  // pictures would match for no reason.
  user.RunUntilIdle();
  window.Find(L"corner")->SetBackground(hv::MakeColorDrawing(0xFFFF0000));
  const xvisor::TexturePtr repainted = user.Capture("win");
  ASSERT_EQ(repainted->size(), whole->size());
  for (int y = 0; y < whole->height(); ++y) {
    for (int x = 0; x < whole->width(); ++x) {
      // A shadow laid again over its old pixels would come out darker than in the first picture.
      ASSERT_EQ(repainted->PixelAt(x, y), whole->PixelAt(x, y)) << x << "," << y;
    }
  }
}

TEST(Painting, AnOpaqueWindowIsLayeredOnlyWhileItIsTranslucent) {
  const TestWindow window(kPlain);
  window->SetOpacity(128);
  BYTE alpha = 0;
  // The alpha is read back from the system, and at 255 the layered style must be gone altogether.
  GetLayeredWindowAttributes(window->GetHwnd(), nullptr, &alpha, nullptr);
  EXPECT_EQ(alpha, 128);
  window->SetOpacity(255);
  EXPECT_FALSE(IsLayered(window.get()));
}

}  // namespace
}  // namespace test
