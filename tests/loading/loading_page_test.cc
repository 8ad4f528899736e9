/*
 * Opens the loading page by its route and checks it from both sides: what the model publishes must
 * show in the window, and what the user does there must reach the model as actions. RunMainLoop
 * enters the page's modal loop, which lasts until the model enters kFinished. Properties may be
 * published before that call or after it. Router requests and the parameters given to the main
 * page are recorded, so a test can compare them.
 */
#include <gmock/gmock.h>

#include "basalt/i18n.h"
#include "contract/loading.h"
#include "contract/router.h"
#include "hv/image.h"
#include "hv/window.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
namespace router = contract::router;
using namespace contract::loading;
using framework::Variant;
using testing::ElementsAre;

class LoadingPageTest : public testing::Test {
 protected:
  // The recording runtime and pages are members, so they exist before the routes are registered
  // here.
  LoadingPageTest() { RegisterMainRoutes(); }

  void RunMainLoop() {
    // kDoModal keeps a loop running, so the call is handed to the driver, and the test goes on
    // once the view is shown.
    user_.Start([] { CallPage(page::kLoading, command::kDoModal); });
    user_.WaitUntilShown("LoadingView");
  }
  // Queried on each call and not kept in the fixture, because the page is opened after the fixture
  // is built.
  static hv::Ref<IHVWin> Window() {
    return QueryPage(page::kLoading, contract::query::kWindow).AsPtr<IHVWin>();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kMain};
  std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

using LoadingGallery = LoadingPageTest;

// LoadingGallery is the same fixture under a second name, so the pictures form a suite of their
// own that a test filter can pick.
TEST_F(LoadingGallery, Splash) {
  model_->Publish(Property::kSplash,
                  Variant::Object({{kSlogan, ZRLoadString(L"IDS_LOADING_SLOGAN")}}));
  RunMainLoop();
  user_.Shoot("splash");
}

TEST_F(LoadingPageTest, DoesNothingBeforeItIsShown) {
  for (const char* action : {command::kHide, command::kBringToTop, command::kClose}) {
    CallPage(page::kLoading, action);
  }
  EXPECT_TRUE(QueryPage(page::kLoading, kContainerFrameQuery).IsNull());
  // A command to an unopened page must not create its model as a side effect. The fixture's own
  // call to Model() does not count as one.
  EXPECT_TRUE(runtime_.Models(kModelId).empty());
}

TEST_F(LoadingPageTest, SplashShowsWhatTheModelSays) {
  // Published before the page opens, so the page has to take up values that are already there, not
  // just later changes.
  model_->Publish(Property::kWindowTitle, "会议");
  model_->Publish(Property::kSplash, Variant::Object({{kSlogan, "Hello"}}));
  RunMainLoop();
  EXPECT_EQ(Window()->GetTitle(), L"会议");
  EXPECT_EQ(user_.TextOf("slogan"), L"Hello");

  const std::wstring cloud = user_.Find<IHVImage>("CloudLogo")->GetImagePath();
  // The path gains a prefix on its way to the image: "res:app\logo.png" becomes
  // "platformres:app\logo.png". The cloud image must keep the path it had before.
  model_->Publish(Property::kSplash, Variant::Object({{kSplashLogoPath, "res:app\\logo.png"}}));
  EXPECT_EQ(user_.Find<IHVImage>("SplashLogo")->GetImagePath(), L"platformres:app\\logo.png");
  EXPECT_EQ(user_.Find<IHVImage>("CloudLogo")->GetImagePath(), cloud);
}

TEST_F(LoadingPageTest, StatesReplaceTheSplashByAPage) {
  RunMainLoop();
  model_->EnterState(State::kSignedOut);
  EXPECT_FALSE(user_.IsShown("LoadingView"));
  model_->EnterState(State::kSignedIn);

  // The order matters: signing out opens the guide, and signing in asks for the same guide again
  // with the close flag. The main page then gets this window's container as its parent frame.
  EXPECT_THAT(runtime_.TakeRouterRequests(),
              ElementsAre(Variant::Object({{router::kScheme, page::kGuide}}),
                          Variant::Object({{router::kScheme, page::kGuide},
                                           {router::kActionFlag, router::kClose}})));
  const hv::Ref<IHVFrame> container = user_.Find<IHVFrame>("LoadingViewContainerFrame");
  EXPECT_EQ(pages_.LastParams(page::kMain)[contract::param::kParentFrame], container.Get());
  EXPECT_EQ(QueryPage(page::kLoading, kContainerFrameQuery), container.Get());
}

TEST_F(LoadingPageTest, OnlyTheModelEndsTheMainLoop) {
  RunMainLoop();
  // The button and WM_CLOSE are both turned into a request to the model, hence the count of 2.
  // SendMessageW returns after the message is handled, so no wait is needed before counting.
  user_.Click("closebutton");
  SendMessageW(Window()->GetHwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(model_->actions.Count(Action::kCloseRequested), 2);

  // Hiding the window must not end the loop: it is shown again, minimized and restored while the
  // loop runs.
  model_->EnterState(State::kHidden);
  user_.WaitUntilGone("LoadingWnd");
  model_->SendCommand(Property::kShowWindow, true);
  user_.Click("minimizebutton");
  user_.WaitUntil([] { return IsIconic(Window()->GetHwnd()); });
  CallPage(page::kLoading, command::kBringToTop);
  user_.WaitUntil([] { return !IsIconic(Window()->GetHwnd()); });
  EXPECT_TRUE(user_.IsInModalLoop());

  // kFinished ends the loop and releases the model, after which the page has no container to give.
  model_->EnterState(State::kFinished);
  user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
  EXPECT_TRUE(model_->released());
  EXPECT_EQ(QueryPage(page::kLoading, kContainerFrameQuery).AsPtr(), nullptr);
}

}  // namespace
