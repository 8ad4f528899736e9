/*
 * Shows the tray page against a recording shell and follows traffic both ways: data published by
 * the model becomes icon requests, and mouse messages sent to the view's window become actions on
 * the model. The fixture publishes a visible icon and shows the page before each test body, so the
 * recorded requests already hold one NIM_ADD. Tests that compare later requests swap that list for
 * an empty one first.
 */
#include <gmock/gmock.h>

#include <string>

#include "contract/desktop_tips.h"
#include "contract/pages.h"
#include "contract/tray.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/tray/tray_controller.h"

namespace {

using namespace contract::tray;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

Variant UiDataOf(bool visible, std::string_view tip = {}) {
  return Variant::Object({{UiData::kVisible, visible}, {UiData::kTip, tip}});
}

class TrayViewTest : public testing::Test {
 protected:
  TrayViewTest() {
    // Before the view exists, as at start-up: it must wait for its window.
    model_->Publish(Property::kUiData, UiDataOf(true, "Orvane"));
    page_.set_runtime(&runtime_);
    page_.Call(contract::command::kShow, {});
  }

  // Searched afresh on each call, so it gives null once the page has closed its window.
  HWND window() const { return FindWindowW(nullptr, TrayView::kWindowName); }
  // Imitates the shell's callback, with the icon's id in wParam and the mouse message in lParam.
  // SendMessageW returns after the window has handled it, so the model's actions can be read
  // straight away.
  LRESULT Notify(LPARAM mouse_message) {
    return SendMessageW(window(), TrayView::kNotifyMessage, 1, mouse_message);
  }
  // The placeholder makes a missing icon show up as a readable mismatch instead of a read through
  // an empty optional.
  std::wstring Tip() const { return shell_.tray_icon ? shell_.tray_icon->szTip : L"(no icon)"; }

  // page_ is declared after the runtime, shell and pages, so it is destroyed before them.
  test::RecordingAppRuntime runtime_;
  test::RecordingShell shell_;
  test::RecordingPages pages_{contract::page::kDesktopTips};
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  TrayController page_;
  test::Driver user_;
};

TEST_F(TrayViewTest, TheIconFollowsTheModelAndGoesWithThePage) {
  ASSERT_TRUE(shell_.tray_icon);
  EXPECT_EQ(shell_.tray_icon->hWnd, window());
  EXPECT_EQ(shell_.tray_icon->uCallbackMessage, TrayView::kNotifyMessage);
  EXPECT_EQ(shell_.tray_icon->uFlags, UINT{NIF_MESSAGE | NIF_ICON | NIF_TIP});
  EXPECT_NE(shell_.tray_icon->hIcon, nullptr);
  EXPECT_EQ(Tip(), L"Orvane");
  EXPECT_EQ(std::ranges::count(std::exchange(shell_.tray_requests, {}), NIM_ADD), 1);

  model_->Publish(Property::kUiData, UiDataOf(true, "Orvane - in a meeting"));
  EXPECT_EQ(Tip(), L"Orvane - in a meeting");
  // One update of a visible icon makes two modify requests; a changed count here means the view
  // talks to the shell more or less than before.
  EXPECT_THAT(std::exchange(shell_.tray_requests, {}), ElementsAre(NIM_MODIFY, NIM_MODIFY));

  model_->Publish(Property::kUiData, UiDataOf(false));
  EXPECT_FALSE(shell_.tray_icon);
  model_->Publish(Property::kUiData, UiDataOf(false));
  // The two hidden updates share one NIM_DELETE: an icon that is already gone is not removed
  // again.
  EXPECT_THAT(std::exchange(shell_.tray_requests, {}),
              ElementsAre(NIM_MODIFY, NIM_DELETE, NIM_MODIFY));

  model_->Publish(Property::kUiData, UiDataOf(true, "Orvane"));
  ASSERT_TRUE(shell_.tray_icon);
  page_.Call(contract::command::kClose, {});
  // The model still says visible at this point, so it is the closing of the page that removes the
  // icon.
  EXPECT_FALSE(shell_.tray_icon);
  EXPECT_EQ(window(), nullptr);
}

TEST_F(TrayViewTest, ALongTipIsCutToWhatTheShellShows) {
  const std::wstring tip(200, L'w');
  model_->Publish(Property::kUiData, UiDataOf(true, std::string(200, 'w')));
  // szTip has room for 128 wide characters including the final null, which leaves 127 for the
  // text.
  EXPECT_EQ(Tip(), tip.substr(0, 127));
  EXPECT_EQ(TrayView::CutTip(tip.substr(0, 127)), tip.substr(0, 127));
  EXPECT_EQ(TrayView::CutTip(L"Orvane"), L"Orvane");
}

// A character beyond the basic plane is two units, and the shell would show half of one as garbage.
TEST(TrayTip, IsCutBeforeACharacterThatWouldNotFitWhole) {
  const std::wstring emoji = L"\U0001F600";
  // The emoji takes two units. After 126 letters it would end at 128, so it is dropped whole and
  // 126 remain. After 125 it ends exactly at 127 and stays, with or without a letter behind it. At
  // the front it leaves room for 125 of the 200 letters.
  const struct {
    std::wstring tip;
    std::wstring shown;
  } kCases[] = {
      {std::wstring(126, L'w') + emoji, std::wstring(126, L'w')},
      {std::wstring(125, L'w') + emoji + L"w", std::wstring(125, L'w') + emoji},
      {std::wstring(125, L'w') + emoji, std::wstring(125, L'w') + emoji},
      {emoji + std::wstring(200, L'w'), emoji + std::wstring(125, L'w')},
  };
  for (const auto& [tip, shown] : kCases) EXPECT_EQ(TrayView::CutTip(tip), shown);
}

TEST_F(TrayViewTest, ClicksAndThePointerReachTheModel) {
  // The messages carry no position, so the coordinates expected below come from where the pointer
  // really is.
  user_.MoveTo({300, 200});
  EXPECT_EQ(Notify(WM_LBUTTONUP), 0);
  Notify(WM_RBUTTONUP);
  Notify(WM_MOUSELEAVE);
  // Pressing the button reports nothing; four messages give three actions.
  Notify(WM_LBUTTONDOWN);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kLeftClick),
                          Sent(Action::kRightClick,
                               Variant::Object({{Cursor::kX, 300}, {Cursor::kY, 200}})),
                          Sent(Action::kPointerLeft)));

  Notify(WM_MOUSEMOVE);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kPointerMoved,
                               Variant::Object({{kPointerX, 300}, {kPointerY, 200}}))));

  // Over the open tips the model hears nothing more.
  const test::TestWindow tips(R"(<popup name="Tips" size="100 60"/>)");
  // The window must live until the next notice has been handled, because the page receives its raw
  // handle as the answer.
  pages_.AnswerQuery(contract::page::kDesktopTips, contract::query::kWindow, tips.get());
  Notify(WM_MOUSEMOVE);
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

TEST_F(TrayViewTest, PointerThatMovesAwayWithoutANoticeIsReportedOnce) {
  user_.MoveTo({300, 200});
  Notify(WM_MOUSEMOVE);
  // Discards the move itself, so that only the departure is left to compare.
  model_->actions.Take();
  user_.MoveTo({500, 400});
  // No WM_MOUSELEAVE is sent here, so the view has to find out by itself that the pointer has
  // gone. Count leaves the actions in place for the Take below.
  user_.WaitUntil([this] { return model_->actions.Count(Action::kPointerLeft) > 0; });
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kPointerLeft)));
}

TEST_F(TrayViewTest, AfterTheShellRestartsTheIconReturnsWhenTheModelSaysSo) {
  shell_.RestartTaskbar();
  // Registering the same string gives the same message number throughout the session, so this is
  // the message the view knows from a real taskbar.
  SendMessageW(window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kTaskbarCreated)));
  // The view only reports the restart. The icon comes back with the next published data, even if
  // that data equals what was shown before.
  EXPECT_FALSE(shell_.tray_icon);

  model_->Publish(Property::kUiData, UiDataOf(true, "Orvane"));
  ASSERT_TRUE(shell_.tray_icon);
  EXPECT_EQ(Tip(), L"Orvane");
}

TEST_F(TrayViewTest, ASecondShowMakesNoSecondIcon) {
  page_.Call(contract::command::kShow, {});
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1U);
  // The list has not been emptied since the constructor, so the count covers both shows.
  EXPECT_EQ(std::ranges::count(shell_.tray_requests, NIM_ADD), 1);
}

}  // namespace
