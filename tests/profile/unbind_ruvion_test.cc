#include "contract/unbind_ruvion.h"

#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/profile.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::unbind_ruvion;
using framework::Variant;
namespace command = contract::command;
namespace page = contract::page;

TEST(UnbindRuvionPage, ItConfirmsAsOftenAsClickedAndClosesWhenTheModelSays) {
  test::RecordingAppRuntime runtime;
  test::RecordingPages pages;
  test::Driver user;
  RegisterMainRoutes();
  EXPECT_TRUE(QueryPage(page::kUnbindRuvion, contract::profile::kWindowHandleQuery).IsNull());

  CallPage(page::kUnbindRuvion, command::kShow, Variant::Object({{kTitle, "from the card"}}));
  const auto model = runtime.Model(kModelId);
  EXPECT_EQ(model->actions.Last(Action::kShown), Variant::Object({{kTitle, "from the card"}}));
  model->Publish(Property::kTexts,
                 Variant::Object({{kRuvionTitle, "Unlink?"},
                                  {kText, "Why"},
                                  {kButton, Variant::Object({{kTitle, "Unlink"}})}}));
  model->Publish(Property::kWindowTitle, "Ruvion");
  EXPECT_EQ(user.TextOf("RuvionTitle"), L"Unlink?");
  EXPECT_EQ(user.Find<IHVWin>("UnbindRuvionView")->GetTitle(), L"Ruvion");
  EXPECT_EQ(QueryPage(page::kUnbindRuvion, contract::profile::kWindowHandleQuery).AsPtr<HWND>(),
            user.Find("UnbindRuvionView")->GetHwnd());

  // Enter unlinks nothing: only a press of the button does, or Enter once Tab has reached it.
  user.Press(VK_RETURN);
  EXPECT_EQ(model->actions.Count(Action::kConfirm), 0);
  user.Click("OkBtn");
  user.Click("OkBtn");
  EXPECT_EQ(model->actions.Count(Action::kConfirm), 2);
  model->EnterState(State::kClosed);
  user.WaitUntilGone("UnbindRuvionView");
  EXPECT_TRUE(QueryPage(page::kUnbindRuvion, contract::profile::kWindowHandleQuery).IsNull());
}

// Escape closes the page as its close button does, with nothing unlinked.
TEST(UnbindRuvionPage, EscapeClosesIt) {
  test::RecordingAppRuntime runtime;
  test::RecordingPages pages;
  test::Driver user;
  RegisterMainRoutes();
  CallPage(page::kUnbindRuvion, command::kShow, Variant::Object());
  user.WaitUntilShown("UnbindRuvionView");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("UnbindRuvionView");
  EXPECT_EQ(runtime.Model(kModelId)->actions.Count(Action::kConfirm), 0);
}

}  // namespace
