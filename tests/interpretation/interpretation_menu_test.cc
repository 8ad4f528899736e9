#include <gmock/gmock.h>

#include "contract/toolbar_menus.h"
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
  const int windows = WindowCount();
  user.Press(VK_ESCAPE);
  user.WaitUntilGone(test::Text(L"Chinese"));
  menu->PopupAtButton();
  user.Click(test::Text(L"Chinese"));
  EXPECT_EQ(WindowCount(), windows) << "the first menu went as the second came";
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(Sent(MenuAction::kChoose, Variant::Object({{kId, 1}}))));
}

}  // namespace
