/*
 * Opens the channel menu of a SimultaneousMenuView in a real window and checks, as plain
 * functions, where the listening menu is placed and which style a row gets. Both window tests take
 * one path: a recording model is made for kMenuModelId, the view is built on it and given the
 * window with the button, rows are published, the menu is popped up, and what the clicks sent is
 * taken from the model's actions. The two ListeningMenu tests need no window and run through
 * tables of cases.
 */
#include <gmock/gmock.h>

#include "contract/toolbar_menus.h"
#include "hv/geometry.h"
#include "hv/menu.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/simultaneous/simultaneous_menu_view.h"
#include "uikit/view/view_holder.h"

namespace {

using namespace contract::interpretation;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// The windows of this thread, pop-ups included.
int WindowCount() {
  // The callback captures nothing, so that it can serve as a plain function pointer, and reaches
  // this count through the LPARAM. It returns TRUE to go on to the next window; FALSE would end
  // the count at the first.
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND, LPARAM counted) {
        ++*reinterpret_cast<int*>(counted);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// The id given here is the one that comes back under kId when the row is chosen.
Variant Row(const char* type, int id, const char* text, bool checked = false) {
  namespace menu = contract::toolbar_menu;
  return Variant::Object(
      {{menu::kRowType, type}, {kId, id}, {menu::kText, text}, {kChecked, checked}});
}

// The channels' menu at the toolbar's button, on a recording model: the channel listened to is
// checked.
TEST(InterpretationMenu, EachOpeningReplacesTheMenuBeforeAndSendsTheChoice) {
  test::RecordingAppRuntime runtime;
  const test::RecordingRuntime::ModelPtr model = runtime.Model(kMenuModelId);
  test::TestWindow window{R"(<window size="400 300">
      <button name="simButton" size="80 32" align="bottom-left" margin="20"/></window>)"};
  test::Driver user;
  const ViewHolder<SimultaneousMenuView> menu = MakeView<SimultaneousMenuView>(model);
  menu->Init({}, window.get());
  model->Publish(MenuProperty::kRows, Variant::Array({Row(kCheck, 0, "Original", /*checked=*/true),
                                                      Row(kCheck, 1, "Chinese")}));

  menu->PopupAtButton();
  user.WaitUntilShown(test::Text(L"Chinese"));
  const auto items = user.Find<IHVMenu>("audioConnectMenu");
  ASSERT_EQ(items->GetItemCount(), 2);
  EXPECT_TRUE(items->GetItemAt(0)->IsChecked());
  EXPECT_FALSE(items->GetItemAt(1)->IsChecked());
  // Counted while the first menu is open. EnumThreadWindows reports hidden windows too, so an
  // earlier menu that was merely hidden would make the later count larger.
  const int windows = WindowCount();
  user.Press(VK_ESCAPE);
  user.WaitUntilGone(test::Text(L"Chinese"));
  menu->PopupAtButton();
  user.Click(test::Text(L"Chinese"));
  EXPECT_EQ(WindowCount(), windows) << "the first menu went as the second came";
  // ElementsAre accepts exactly one action, so neither the two openings nor Escape may have sent
  // anything.
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(Sent(MenuAction::kChoose, Variant::Object({{kId, 1}}))));
}

TEST(ListeningMenu, OpensSixPixelsBelowTheButtonWhateverGapTheMenuKeeps) {
  struct Case {
    int gap;
    RECT target;
  };
  const RECT button = {100, 200, 180, 232};
  // The target is the button's rectangle moved by what the menu's own gap lacks of kMenuDrop. With
  // a gap of 4 the bottom goes from 232 to 234, and 234 + 4 gives the wanted 238; with a gap of 6
  // nothing moves. The height and both sides stay as they are.
  for (const Case& c : {Case{4, {100, 202, 180, 234}}, Case{6, {100, 200, 180, 232}}}) {
    const RECT target = ListeningMenuTarget(button, c.gap);
    EXPECT_EQ(target.top, c.target.top) << c.gap;
    EXPECT_EQ(target.bottom, c.target.bottom) << c.gap;
    EXPECT_EQ(target.bottom + c.gap, button.bottom + kMenuDrop) << c.gap;
    EXPECT_EQ(target.left, button.left);
    EXPECT_EQ(target.right, button.right);
  }
}

TEST(ListeningMenu, AHeadingRowAndTheLaterChannelInForceHaveLooksOfTheirOwn) {
  struct Case {
    const char* type;
    int position;
    bool checked;
    std::wstring_view style;
  };
  // Position decides as much as type: a title or button row is a heading just at position 0, and a
  // checked row gets the current look at position 1 but not at 0.
  const Case cases[] = {
      {kTitle, 0, false, L"stage-menu-heading"},
      {contract::toolbar_menu::kButton, 0, false, L"stage-menu-heading"},
      {kTitle, 1, false, L""},
      {kCheck, 0, true, L""},
      {kCheck, 1, true, L"stage-menu-current"},
      {kCheck, 2, false, L""},
      {contract::toolbar_menu::kSeparator, 0, false, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListeningRowStyle(c.type, c.position, c.checked), c.style)
        << c.type << " at " << c.position;
  }
}

// With room below the button, the menu opens below it; its title cannot be chosen, and the channel
// listened to shows in its own look.
TEST(InterpretationMenu, OpensBelowTheButtonWithATitleThatCannotBeChosen) {
  test::RecordingAppRuntime runtime;
  const test::RecordingRuntime::ModelPtr model = runtime.Model(kMenuModelId);
  test::TestWindow window{R"(<window size="400 300">
      <button name="simButton" size="80 32" align="top-left" margin="20"/></window>)"};
  SetWindowPos(window->GetHwnd(), nullptr, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  test::Driver user;
  const ViewHolder<SimultaneousMenuView> menu = MakeView<SimultaneousMenuView>(model);
  menu->Init({}, window.get());
  // The title has id 7, unlike either channel, so a choice sent for it could not pass for one of
  // theirs.
  model->Publish(MenuProperty::kRows,
                 Variant::Array({Row(kTitle, 7, "Listen to"), Row(kCheck, 0, "Original"),
                                 Row(kCheck, 1, "Chinese", /*checked=*/true)}));
  menu->PopupAtButton();
  user.WaitUntilShown(test::Text(L"Chinese"));

  const auto items = user.Find<IHVMenu>("audioConnectMenu");
  ASSERT_EQ(items->GetItemCount(), 3);
  const RECT button = user.Find("simButton")->GetScreenRect();
  // The menu's rectangle includes its border, so the top inset is added before the distance to the
  // button is measured.
  RECT body = items->GetScreenRect();
  const hv::Insets band = items->GetBorderInsets();
  body.top += band.top;
  EXPECT_EQ(body.top, button.bottom + kMenuDrop);
  EXPECT_EQ(items->GetItemAt(0)->GetStyle(), L"stage-menu-heading");
  EXPECT_EQ(items->GetItemAt(2)->GetStyle(), L"stage-menu-current");

  EXPECT_FALSE(items->GetItemAt(0)->IsEnabled());
  // This click must leave the menu open, since the next one needs Original still on it, and must
  // send nothing: id 0 is the one choice expected below.
  user.ClickAt(hv::CenterOf(items->GetItemAt(0)->GetScreenRect()));
  user.Click(test::Text(L"Original"));
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(Sent(MenuAction::kChoose, Variant::Object({{kId, 0}}))));
}

}  // namespace
