/*
 * Checks two controllers that turn page commands into views: one keeps a single view and reuses
 * it, the other pushes a new child view onto a navigation bar for each show. The first is tested
 * with real windows, which a driver waits on because they appear, come forward and vanish in their
 * own time. The recording runtime hands out a view model for each view made, so counting the
 * models counts the views, and a released model shows that its view has been let go.
 */
#include "ui/controller/view_controller.h"

#include <gmock/gmock.h>

#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "window_view.h"

namespace {

namespace command = contract::command;
using framework::Variant;

constexpr contract::ModelId kModelId{5};
// The page's params.
constexpr char kTitle[] = "title";
constexpr char kModal[] = "modal";  // Bool: Show runs the window modally.

class PageView : public WindowView {
 public:
  // Returns true if the window's run is already over when Show returns, which holds for a modal
  // run since RunModal blocks until the window closes. False means that the window stays up.
  bool Show(const Variant& params) {
    window()->SetTitle(params.GetWStr(kTitle));
    if (params.GetBool(kModal)) {
      window()->RunModal(nullptr);
      return true;
    }
    window()->Show(SW_SHOW);
    return false;
  }
};

// The route would make such a view and never show it, so it does not compile.
class ShowsItselfView : public WindowView {
 public:
  // Neither takes the params nor returns a bool, so the concept turns it down.
  void Show() {}
};
class UnshownView : public WindowView {};
static_assert(RoutedView<PageView>);
static_assert(!RoutedView<ShowsItselfView>);
static_assert(!RoutedView<UnshownView>);

class ViewControllerTest : public testing::Test {
 protected:
  ViewControllerTest() { controller_.set_runtime(&runtime_); }

  void Show(Variant params = {}) {
    // A modal show does not return until its window closes, so the command is handed to the driver
    // instead of being called here. The params are captured by value because the lambda may still
    // be running after this function has returned.
    user_.Start([this, params] { controller_.Call(command::kShow, params); });
  }
  hv::Ref<IHVWin> Window() {
    return controller_.Query(contract::query::kWindow, {}).AsPtr<IHVWin>();
  }

  test::RecordingRuntime runtime_;
  // Holds a pointer to runtime_, so it is declared after it and destroyed before it.
  ViewController<PageView, kModelId> controller_;
  test::Driver user_;
};

TEST_F(ViewControllerTest, KeepsOneViewUntilItIsClosed) {
  // With no view yet, raising and closing do nothing; in particular they do not make one.
  controller_.Call(command::kBringToTop, {});
  controller_.Call(command::kClose, {});
  EXPECT_FALSE(Window());

  Show();
  Show(Variant::Object({{kTitle, "second"}}));
  // The second show went to the existing view: still one model, but the new title.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);
  EXPECT_EQ(Window()->GetTitle(), L"second");

  controller_.Call(command::kClose, {});
  EXPECT_TRUE(runtime_.Model(kModelId)->released());
  // The model is released as soon as the close command returns, while the window itself may take
  // longer to go, so this waits.
  user_.WaitUntilGone("Plain");
}

TEST_F(ViewControllerTest, MakesANewViewUnderTheHostOnceTheUserHasClosedTheWindow) {
  const auto host = MakeWindowView();
  Show();
  // Closes the window behind the controller's back, as a user would. The next show must not reuse
  // that view: a second model appears and the first is released.
  Window()->Close(0);
  Show(Variant::Object({{contract::param::kParentFrame, host->root_frame().Get()}}));
  ASSERT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_TRUE(runtime_.Models(kModelId)[0]->released());
  EXPECT_EQ(GetWindow(Window()->GetHwnd(), GW_OWNER), host->window()->GetHwnd());
  // The window is owned by that of "host", a local that is destroyed before controller_, so the
  // view is closed while its owner still exists.
  controller_.Call(command::kClose, {});
}

TEST_F(ViewControllerTest, RaisesItsWindow) {
  const auto other = MakeWindowView<PageView>();
  Show();
  other->Show({});
  // Waiting until the other window is in front keeps the last check from passing before the raise
  // has had an effect.
  user_.WaitUntil([&] { return GetForegroundWindow() == other->window()->GetHwnd(); });
  controller_.Call(command::kBringToTop, {});
  user_.WaitUntil([&] { return GetForegroundWindow() == Window()->GetHwnd(); });
}

TEST_F(ViewControllerTest, EndOfAModalRunDropsOnlyItsOwnView) {
  Show(Variant::Object({{kModal, true}}));
  Window()->Close(0);
  user_.WaitUntil([&] { return runtime_.Model(kModelId)->released(); });

  Show(Variant::Object({{kModal, true}}));
  // The close ends the modal run, but the show that started it may not have returned yet when the
  // next show makes a new view. Once the old call does return, it may drop only its own view, so a
  // window must still be there.
  controller_.Call(command::kClose, {});
  controller_.Call(command::kShow, {});
  user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
  EXPECT_TRUE(Window());
}

class ChildView : public WindowView {
 public:
  explicit ChildView(Variant) {}
};

// Takes the place of the navigation bars as a template argument, so it needs the static
// GetInstance that the controller calls. It logs moves as text, "+a" for a push onto bar "a" and
// "-a" for a pop.
struct Bars {
  static Bars& GetInstance() {
    static Bars bars;
    return bars;
  }
  void PushView(const std::string& bar, const std::shared_ptr<AppBaseView>& view) {
    // "+" needs a view that has its model but no root frame yet, meaning it was not built before
    // the push; otherwise "?" makes the comparison fail.
    moves += (view->view_model() && !view->root_frame() ? "+" : "?") + bar;
  }
  void PopView(const std::string& bar) { moves += "-" + bar; }

  std::string moves;
};

TEST(NavigationChildViewControllerTest, PushesANewUnbuiltViewEachTime) {
  test::RecordingRuntime runtime;
  NavigationChildViewController<ChildView, kModelId, Bars> controller;
  controller.set_runtime(&runtime);
  // Each action is called once with a bar and once without. Calls without a bar do nothing, and
  // only one of hide and close pops, so eight calls leave three moves.
  for (const char* action : {command::kShow, command::kShow, command::kHide, command::kClose}) {
    controller.Call(action, Variant::Object({{contract::param::kNavigationBar, "a"}}));
    controller.Call(action, {});
  }
  // The log belongs to a singleton that outlives the test, so reading it also empties it.
  EXPECT_EQ(std::exchange(Bars::GetInstance().moves, {}), "+a+a-a");
  EXPECT_EQ(runtime.Models(kModelId).size(), 2u);
}

}  // namespace
