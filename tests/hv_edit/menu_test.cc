/*
 * Checks where menus are placed, which events they raise and in what order, how keys and pointer
 * work them, and what closes them; the last tests do the same for the list of a combo box. The
 * placement tests call plain functions with fixed rectangles. The others share a fixture with a
 * window, a menu with a submenu, and a log that their events write to. A test acts through the
 * driver and then takes the log, which also empties it, so each comparison covers just what
 * happened since the one before.
 */
#include "hv/menu.h"

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "event_log.h"
#include "hv/combo_box.h"
#include "hv/edit.h"
#include "hv/window.h"
#include "menu/menu_placement.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MenuPlacement, StaysInTheWorkArea) {
  using enum MenuPlacement;
  // A screen to the left of the primary one, so that x runs from -1000 to 0 and a mistake with
  // negative coordinates shows.
  constexpr RECT kWorkArea = {-1000, 0, 0, 800};
  // In the second row a menu 200 wide at -60 would end at 140, past the right edge 0, so it lines
  // up with the anchor's right edge instead: -20 - 200 = -220. Below it would end at 730 + 300 =
  // 1030, past 800, so it goes above: 700 - 300 = 400. In the third row neither side has room for
  // a height of 600, so the menu is pushed up until it ends at 800. The last body is larger than
  // the area and is held at its top left corner.
  const struct {
    RECT anchor;
    MenuPlacement placement;
    SIZE body;
    POINT expected;
  } kCases[] = {
      {{-500, 100, -460, 130}, kBelow, {200, 300}, {-500, 130}},
      {{-60, 700, -20, 730}, kBelow, {200, 300}, {-220, 400}},
      {{-500, 400, -460, 430}, kBelow, {200, 600}, {-500, 200}},
      {{-500, 100, -460, 130}, kBelowEnd, {200, 300}, {-660, 130}},
      {{-960, 700, -920, 730}, kBelowEnd, {200, 300}, {-960, 400}},
      {{-500, 100, -460, 130}, kBelowCentered, {200, 300}, {-580, 130}},
      {{-1000, 700, -960, 730}, kAboveCentered, {200, 300}, {-1000, 400}},
      {{-500, 100, -460, 130}, kAboveCentered, {200, 300}, {-580, 130}},
      {{-600, 100, -400, 130}, kBeside, {200, 300}, {-400, 100}},
      {{-300, 700, -100, 730}, kBeside, {200, 300}, {-500, 500}},
      {{-500, 100, -460, 130}, kBelow, {2000, 900}, {-1000, 0}},
  };
  for (const auto& [anchor, placement, body, expected] : kCases) {
    const POINT actual = PlaceMenu(body, anchor, placement, kWorkArea);
    EXPECT_EQ(std::pair(actual.x, actual.y), std::pair(expected.x, expected.y));
  }
}

// A toolbar's menu keeps over the toolbar's window when it fits there, else over the work area.
TEST(MenuPlacement, ACentredMenuStaysOverItsWindow) {
  constexpr RECT kWorkArea = {0, 0, 1920, 1040};
  constexpr RECT kWindow = {300, 100, 1300, 900};
  const RECT area = CenteredMenuArea({200, 300}, kWorkArea, kWindow);
  // Only the horizontal range is narrowed to the window; vertically the menu may still use the
  // whole work area.
  EXPECT_EQ(area, (RECT{300, 0, 1300, 1040}));
  // The audio button near the window's left edge: centred, the menu would start 40 px outside.
  const POINT placed =
      PlaceMenu({200, 300}, {340, 850, 380, 880}, MenuPlacement::kAboveCentered, area);
  // The anchor's centre is 360, so a width of 200 would start at 260; the area's left edge moves
  // that to 300. The top is 850 - 300 = 550.
  EXPECT_EQ(std::pair(placed.x, placed.y), std::pair(300L, 550L));
  // A menu 1200 wide cannot fit over a window 1000 wide, so the work area is used as it is.
  EXPECT_EQ(CenteredMenuArea({1200, 300}, kWorkArea, kWindow), kWorkArea);
  // Too little of the window on this screen: the work area holds.
  EXPECT_EQ(CenteredMenuArea({200, 300}, kWorkArea, {-500, 0, 100, 800}), kWorkArea);
}

class MenuTest : public testing::Test {
 protected:
  // The entries end up as 0 first, 1 disabled, 2 separator, 3 more and 4 last; several tests rely
  // on this order for the arrow keys and on index 2 being the separator.
  MenuTest() {
    menu_->Create(window_.get(), nullptr);
    Add(menu_, "first");
    Add(menu_, "disabled")->SetEnabled(false);
    menu_->AppendSeparator();
    submenu_->Create(nullptr, nullptr);
    Add(submenu_, "inner");
    Add(menu_, "more")->SetSubMenu(submenu_);
    Add(menu_, "last");

    log_.Watch(menu_, event::kMenuClosed, "closed");
    log_.Watch(submenu_, event::kMenuClosed, "submenu closed");
    test::On(window_.Find(L"open"), event::kClick, [this](IZRData*) {
      menu_->PopupAt(window_.Find(L"open"), {}, MenuPlacement::kBelow);
    });
  }

  // The name serves as the item's name, its text and its label in the log. It is widened character
  // by character, which is right for ASCII names only.
  IHVMenuItem* Add(IHVMenu* menu, const std::string& name) {
    const std::wstring wide(name.begin(), name.end());
    IHVMenuItem* item = menu->AddItem(wide, wide);
    log_.Watch(item, event::kMenuItemChosen, name);
    return item;
  }

  // The menu's rectangle without its border insets, which is the part that is lined up with the
  // anchor.
  RECT Body() { return Deflate(menu_->GetScreenRect(), menu_->GetBorderInsets()); }

  // Declared first and so destroyed last: the window and the menus, whose events write here, are
  // gone before it.
  test::EventLog log_;
  test::TestWindow window_{R"(
      <window size="520 320" layout="column" padding="24" gap="8">
        <edit name="field"/>
        <combo-box name="combo" width="200"/>
        <button name="open" style="secondary-button" text="Open" width="100"/>
      </window>)"};
  test::Driver user_;
  Ref<IHVMenu> menu_ = Make<IHVMenu>();
  Ref<IHVMenu> submenu_ = Make<IHVMenu>();
};

TEST_F(MenuTest, RaisesTheEventsOfAChoiceInOrderAndOpensAgain) {
  log_.Watch(menu_->FindItem(L"last"), event::kClick, "item click");
  log_.Watch(menu_, event::kClick, "menu click");
  log_.Watch(menu_, event::kMenuHidden, "hidden");
  // The menu's click carries the chosen entry both by name and as an interface, so one handler on
  // the menu can serve all its entries.
  test::On(menu_, event::kClick, [this](IZRData* data) {
    EXPECT_EQ(data->GetString(L"name"), L"last");
    EXPECT_EQ(data->GetInterface<IHVMenuItem>(L"frame"), menu_->FindItem(L"last"));
  });

  // The second round shows that a menu which has closed can be opened again and raises the same
  // events, once each.
  for (int round = 0; round < 2; ++round) {
    user_.Click("open");
    EXPECT_EQ(Body().left, window_.Find(L"open")->GetScreenRect().left);
    // An open menu leaves the activation with the window it belongs to.
    EXPECT_EQ(GetActiveWindow(), window_->GetHwnd());
    user_.Click("last");
    EXPECT_THAT(log_.Take(), ElementsAre("last", "item click", "menu click", "closed", "hidden"));
    EXPECT_FALSE(menu_->IsOpen());
  }
  // Closing a menu that is already closed raises no second event.
  menu_->Close(0);
  EXPECT_THAT(log_.Take(), IsEmpty());
}

// With its button at the bottom right corner of the work area, a menu that opens below it opens
// above it, right edges in line, and its submenu opens to the left.
TEST_F(MenuTest, OpensAboveAndToTheLeftWhereThereIsNoRoom) {
  MONITORINFO monitor = {.cbSize = sizeof(MONITORINFO)};
  ASSERT_TRUE(
      GetMonitorInfoW(MonitorFromWindow(window_->GetHwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor));
  const RECT work = monitor.rcWork;
  {
    // The work area comes from Windows in device pixels, so the window is measured and moved in
    // the same unit within this block.
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT window = window_->GetScreenRect();
    const RECT button = window_.Find(L"open")->GetScreenRect();
    // The window's left edge is set so that the button, not the window, ends 4 pixels before the
    // edge of the work area. With a right edge of 1920 and a button ending 124 into the window,
    // that is 1920 - 124 - 4 = 1792. The rest of the window may hang outside.
    window_->SetPosition({work.right - (button.right - window.left) - 4,
                          work.bottom - (button.bottom - window.top) - 4});
  }
  user_.Click("open");
  const RECT button = window_.Find(L"open")->GetScreenRect();
  const RECT body = Body();
  EXPECT_LE(body.bottom, button.top) << "above its button";
  EXPECT_GE(body.top, work.top);
  EXPECT_LE(body.right, work.right);

  user_.Hover("more");
  user_.WaitUntilShown("inner");
  const RECT more = menu_->FindItem(L"more")->GetScreenRect();
  const RECT inner = Deflate(submenu_->GetScreenRect(), submenu_->GetBorderInsets());
  // One pixel of overlap between the submenu and its item is allowed.
  EXPECT_LE(inner.right, more.left + 1) << "to the left of its item";
  EXPECT_LE(inner.bottom, work.bottom);
}

TEST_F(MenuTest, IsWorkedWithTheKeysWhichGoNowhereElse) {
  user_.Click("field");
  menu_->PopupAt(window_.Find(L"field"), {}, MenuPlacement::kBelow);
  user_.Type(L"x");
  // The first Down lands on "first", the second skips the disabled entry and the separator and
  // lands on "more". Right opens the submenu and Left closes it, Enter opens it again, and the
  // last Enter chooses "inner". Opening a submenu by key does not count as choosing "more", so the
  // log has no entry for it.
  for (const UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_RETURN, VK_RETURN}) {
    user_.Press(key);
  }
  EXPECT_THAT(log_.Take(), ElementsAre("submenu closed", "inner", "submenu closed", "closed"));

  menu_->PopupAt(window_.Find(L"field"), {}, MenuPlacement::kBelow);
  // With nothing highlighted yet, Up starts from the end and lands on "last".
  user_.Press(VK_UP);
  user_.Press(VK_SPACE);
  user_.Type(L"y");
  EXPECT_THAT(log_.Take(), ElementsAre("last", "closed"));
  // The "x" typed while the menu was open never reached the field; the "y" did, because Space had
  // closed the menu.
  EXPECT_EQ(user_.TextOf("field"), L"y");
}

// Opened by a key, the menu highlights its first entry that can be chosen, which Enter chooses;
// opened by the pointer, it highlights nothing, and Enter chooses nothing.
TEST_F(MenuTest, OpenedByAKeyHighlightsItsFirstEntry) {
  user_.Click("open");
  user_.Press(VK_RETURN);
  ASSERT_TRUE(menu_->IsOpen()) << "Opened by the pointer";
  user_.Press(VK_ESCAPE);
  EXPECT_THAT(log_.Take(), ElementsAre("closed"));

  // Focus is given as by the keyboard, then Space presses the button, so the same click handler
  // runs but the menu knows that it was opened by a key.
  hv::FocusByKeyboard(window_.Find(L"open"));
  user_.Press(VK_SPACE);
  ASSERT_TRUE(menu_->IsOpen()) << "Opened by a key";
  user_.Press(VK_RETURN);
  EXPECT_THAT(log_.Take(), ElementsAre("first", "closed"));
}

TEST_F(MenuTest, OpensASubmenuUnderThePointer) {
  user_.Click("open");
  user_.Hover("more");
  user_.Hover("inner");
  // Moving to another entry of the parent closes the submenu, which is the first event in the log.
  // Clicking "more" then opens it again and, unlike hovering, raises that entry's own event while
  // the menu stays open.
  user_.Hover("first");
  user_.WaitUntilGone("inner");
  user_.Click("more");
  user_.Click("inner");
  EXPECT_THAT(log_.Take(),
              ElementsAre("submenu closed", "more", "inner", "submenu closed", "closed"));
}

TEST_F(MenuTest, ClosesOnceWhateverDismissesIt) {
  // The third way clicks the button that opened the menu: that click must close it and not open it
  // again at once.
  const std::function<void()> kWays[] = {
      [this] { user_.Press(VK_ESCAPE); },
      [this] { user_.Click("field"); },
      [this] { user_.Click("open"); },
      [this] { menu_->SetHidden(true); },
      [this] { window_->SetPosition(window_->GetPosition() + POINT{10, 0}); },
      [] { Util::HV::CloseAllPopupMenu(); },
      [this] {
        const test::TestWindow other(R"(<window size="100 100"/>)");
        user_.WaitUntilGone("first");
      },
  };
  for (const auto& dismiss : kWays) {
    user_.Click("open");
    user_.WaitUntilShown("first");
    // Index 2 is the separator. A click on it chooses nothing and leaves the menu open.
    user_.ClickAt(CenterOf(menu_->GetItemAt(2)->GetScreenRect()));
    EXPECT_TRUE(menu_->IsOpen());
    dismiss();
    user_.WaitUntilGone("first");
    // The pointer difference gives the index of the way that failed.
    EXPECT_THAT(log_.Take(), ElementsAre("closed")) << "way " << &dismiss - kWays;
  }
}

// A window manager offers the activation to a window of its choice as if it had been clicked, some
// time after a window was shown or went away; Wine activates that window unless it refuses.
TEST_F(MenuTest, StaysOpenWhenAWindowManagerOffersTheActivationToAnotherWindow) {
  const basalt::ManualClock clock;
  const test::TestWindow other(R"(<window size="600 400"/>)");
  ASSERT_EQ(GetActiveWindow(), other->GetHwnd());
  // Creating the other window took the activation, so it has to be won back before the menu opens.
  window_->BringToTop();
  user_.Click("field");
  ASSERT_EQ(GetActiveWindow(), window_->GetHwnd());
  user_.Click("open");
  user_.WaitUntilShown("first");

  const HWND offered = other->GetHwnd();
  const LRESULT answer = SendMessageW(offered, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(offered),
                                      MAKELPARAM(HTMENU, WM_LBUTTONDOWN));
  // Does what Wine would do with the answer, so that a missing refusal also shows in the menu's
  // being closed.
  if (answer != MA_NOACTIVATE) SetForegroundWindow(offered);
  EXPECT_EQ(answer, MA_NOACTIVATE);
  EXPECT_TRUE(menu_->IsOpen());
  EXPECT_THAT(log_.Take(), IsEmpty());
}

TEST_F(MenuTest, TakesTheActivationWhenNoWindowOfOursHasIt) {
  user_.Click("field");
  // With its only visible window hidden, the program has no active window, and the menu must come
  // to the foreground itself to be given the keys.
  window_->SetHidden(true);
  user_.WaitUntil([this] { return GetForegroundWindow() != window_->GetHwnd(); });
  menu_->PopupAtPoint(CenterOf(window_->GetScreenRect()));
  user_.WaitUntil([this] { return GetForegroundWindow() == menu_->GetHwnd(); });
  user_.Hover("more");
  user_.Click("inner");
  EXPECT_THAT(log_.Take(), ElementsAre("inner", "submenu closed", "closed"));

  user_.WaitUntil([this] { return GetForegroundWindow() != menu_->GetHwnd(); });
  menu_->PopupAtPoint(CenterOf(window_->GetScreenRect()));
  user_.Hover("first");
  // Once a window of the program takes the activation back, the menu closes, and raises its event
  // once.
  window_->SetHidden(false);
  window_->BringToTop();
  user_.WaitUntilGone("first");
  EXPECT_THAT(log_.Take(), ElementsAre("closed"));
}

TEST_F(MenuTest, FollowsItsItemsWhileOpenAndScrollsWhenTooLong) {
  menu_->PopupAt(window_.Find(L"field"), {}, MenuPlacement::kAboveCentered);
  const RECT before = Body();
  menu_->RemoveItem(L"first");
  user_.RunUntilIdle();
  // A menu above its anchor keeps its lower edge when it shrinks, so the top moves down.
  EXPECT_EQ(Body().bottom, before.bottom);
  EXPECT_GT(Body().top, before.top);

  for (int i = 0; i < 100; ++i) Add(menu_, "row" + std::to_string(i));
  // The hundred rows do not fit on the screen; End scrolls the last one into view so that it can
  // be clicked.
  user_.Press(VK_END);
  EXPECT_GE(Body().top, 0);
  EXPECT_LE(Body().bottom, GetSystemMetrics(SM_CYSCREEN));
  user_.Click("row99");
  EXPECT_THAT(log_.Take(), ElementsAre("row99", "closed"));
}

TEST_F(MenuTest, StaysAliveWhileOpenAndEndsAWait) {
  bool returned = false;
  {
    const Ref<IHVMenu> menu = Make<IHVMenu>();
    menu->Create(nullptr, nullptr);
    Add(menu, "only");
    menu->PopupAtPoint(CenterOf(window_->GetScreenRect()));
    // The lambda holds a plain pointer and the Ref ends with the block, so only the open menu
    // keeps itself alive. The wait must not return before the choice is made.
    user_.Start([&returned, open = menu.Get()] {
      open->WaitUntilClosed();
      returned = true;
    });
  }
  EXPECT_FALSE(returned);
  user_.Click("only");
  EXPECT_TRUE(returned);
  // Nothing watches this menu's closing, so the log has the choice alone.
  EXPECT_THAT(log_.Take(), ElementsAre("only"));
}

TEST_F(MenuTest, MayBeDestroyedOrRunADialogFromAChoice) {
  const test::TestWindow dialog(R"(<window size="200 100"><edit name="answer"/></window>)",
                                SW_HIDE);
  // The handler does not return until the dialog ends. Until then the log has "first" but no
  // "closed", and the dialog must still take typing.
  test::On(menu_->FindItem(L"first"), event::kMenuItemChosen,
           [&](IZRData*) { dialog->RunModal(window_->GetHwnd()); });
  user_.Click("open");
  user_.Click("first");
  user_.Fill("answer", L"yes");
  EXPECT_EQ(user_.TextOf("answer"), L"yes");
  EXPECT_THAT(log_.Take(), ElementsAre("first"));
  dialog->Close(0);
  user_.WaitUntil([this] { return !menu_->IsOpen(); });

  // The exchange empties the member first, so the fixture is not left with a destroyed menu, and
  // the temporary it returns holds the object until the call is over. The submenu, in the midst of
  // its own event, is destroyed along with its parent.
  test::On(submenu_, event::kClick, [this](IZRData*) { std::exchange(menu_, {})->FinalDestroy(); });
  user_.Click("open");
  user_.Hover("more");
  user_.Click("inner");
  EXPECT_TRUE(submenu_->IsDestroyed());
}

TEST_F(MenuTest, ComboBoxTellsOnlyOfTheUsersChanges) {
  const auto combo = window_.Find<IHVComboBox>(L"combo");
  log_.Watch(combo, event::kComboSelectionChanged, "changed");
  for (const wchar_t* text : {L"Built-in", L"Headset", L"Monitor"}) combo->AddItem(text);
  // Three entries have the indexes 0 to 2, so 3 means no selection.
  combo->SetCurSel(3);
  EXPECT_EQ(combo->GetCurSel(), IHVComboBox::kNoSelection);
  combo->SetCurSel(1);

  user_.Click("combo");
  // Enter takes the row that is already selected, which is no change and raises nothing.
  user_.Press(VK_RETURN);
  user_.Click("combo");
  user_.WaitUntilShown(test::Text(L"Monitor"));
  user_.Click("combo");
  user_.WaitUntilGone(test::Text(L"Monitor"));
  EXPECT_THAT(log_.Take(), IsEmpty());

  // From 1 the first Down goes to 2 and the second has nowhere to go, so there is one event for
  // two keys.
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_THAT(log_.Take(), ElementsAre("changed"));

  user_.Click("combo");
  // The entries are replaced while the list is open, and the open list must show the new one.
  // Clearing by code raises nothing; only the click that follows does.
  combo->ClearItems();
  combo->AddItem(L"Plugged in");
  user_.Click(test::Text(L"Plugged in"));
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_THAT(log_.Take(), ElementsAre("changed"));
}

// Like a list, and unlike a menu, the open list of a combo box stops at its first and last rows.
TEST_F(MenuTest, TheListOfAComboBoxStopsAtItsEnds) {
  const auto combo = window_.Find<IHVComboBox>(L"combo");
  for (const wchar_t* text : {L"Built-in", L"Headset", L"Monitor"}) combo->AddItem(text);
  combo->SetCurSel(2);

  user_.Click("combo");
  user_.WaitUntilShown(test::Text(L"Monitor"));
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  EXPECT_EQ(combo->GetCurSel(), 2) << "Down on the last row";

  user_.Click("combo");
  user_.WaitUntilShown(test::Text(L"Built-in"));
  user_.Press(VK_HOME);
  // Home has already reached the first row; if Up wrapped round, Enter would choose index 2.
  user_.Press(VK_UP);
  user_.Press(VK_RETURN);
  EXPECT_EQ(combo->GetCurSel(), 0) << "Up on the first row";
}

}  // namespace
}  // namespace hv
