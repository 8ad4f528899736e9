/*
 * Drives the guide page, where a user joins a meeting or picks a way to sign in. The page is shown
 * inside a frame that it gets by asking the loading page, here a test window's frame handed out by
 * the pages recorder. Clicks and keys become actions on the model, properties and states from the
 * model change what is shown, and results from the sign-in views are turned into actions too.
 */
#include <gmock/gmock.h>

#include "contract/channels.h"
#include "contract/guide.h"
#include "contract/loading.h"
#include "contract/qr_code.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/main/guide/guide_view.h"
#include "ui/qrcode/qr_code_view.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
using namespace contract::guide;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

class GuidePageTest : public testing::Test {
 protected:
  // The answer to the frame query must be ready before kShow, because the guide is put into that
  // frame. The routes take login_, so the guide's model is found there and not in runtime_.
  GuidePageTest() {
    pages_.AnswerQuery(page::kLoading, contract::loading::kContainerFrameQuery, container_.Get());
    RegisterLoginRoutes(&login_);
    CallPage(page::kGuide, command::kShow);
  }
  ~GuidePageTest() override { CallPage(page::kGuide, command::kClose); }

  // Sends an event as a child view of the guide would. The view is reached through the identity
  // that it left in the model's context, so the guide has to be showing.
  void SendFromChild(ViewEvent event, const Variant& argument) {
    auto* const view = dynamic_cast<GuideView*>(
        framework::ViewIdentity::FromContext(model_->context().GetInt64(contract::kViewContext)));
    view->SendViewEventTo(view, event, argument);
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingRuntime login_;
  test::RecordingPages pages_{page::kLoading, page::kMain};
  test::RecordingRuntime::ModelPtr model_ = login_.Model(kModelId);
  test::TestWindow window_{
      R"(<window size="376 628"><frame name="container" size="fill"/></window>)"};
  // Found in window_ and so declared after it.
  hv::Ref<IHVFrame> container_ = window_.Find<IHVFrame>(L"container");
  test::Driver user_;
};

TEST_F(GuidePageTest, ReplacesTheMainPageAndLeavesNothingInTheWindow) {
  // The fixture has shown the page once already; the second call must not make a second model.
  CallPage(page::kGuide, command::kShow);
  EXPECT_EQ(login_.Models(kModelId).size(), 1u);
  EXPECT_THAT(pages_.Take(), testing::Each(testing::Pair(page::kMain, command::kClose)));
  // The guide puts the window that holds it on top, and has to undo that when it closes, as that
  // window lives on.
  EXPECT_TRUE(container_->GetWindow()->IsTopMost());

  // The fixture's destructor closes the page once more, so a close with nothing showing has to
  // pass too.
  CallPage(page::kGuide, command::kClose);
  EXPECT_TRUE(container_->GetChildren().empty());
  EXPECT_FALSE(container_->GetWindow()->IsTopMost());
}

TEST_F(GuidePageTest, EachButtonSendsItsAction) {
  // Take returns everything since the last click, so an extra action fails the check as well as a
  // missing one.
  const auto expect = [&](const char* button, Action action) {
    user_.Click(button);
    EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(action))) << button;
  };
  expect("JoinBtn", Action::kJoin);
  expect("RegistrationOrLoginBtn", Action::kSignInOrRegister);
  expect("RuvionLoginBtn", Action::kSignInWithRuvion);
  expect("LattixLoginBtn", Action::kSignInWithLattix);
  expect("SSOLoginBtn", Action::kSignInWithSso);
  expect("SettingButton", Action::kOpenSettings);

  model_->Publish(Property::kOverseas, true);
  // Once the overseas buttons are shown, a later false does not bring LoginPanel back.
  model_->Publish(Property::kOverseas, false);
  model_->Publish(Property::kRuvionText, "Chat");
  EXPECT_FALSE(user_.IsShown("LoginPanel"));
  EXPECT_EQ(user_.TextOf("RuvionOverseasLoginBtn"), L"Chat");
  expect("RuvionOverseasLoginBtn", Action::kSignInWithRuvion);
  expect("GoogleLoginBtn", Action::kSignInWithGoogle);

  // While signing in, the guide's own buttons give way to a cancel button; kIdle brings them back,
  // as the last click on JoinBtn shows.
  model_->EnterState(State::kSigningIn);
  EXPECT_FALSE(user_.IsShown("GuideFrame"));
  expect("CancelLoginButton", Action::kCancelSignIn);
  model_->EnterState(State::kIdle);
  expect("JoinBtn", Action::kJoin);
}

// From the top: the gear over the picture, then the page's buttons as they read.
TEST_F(GuidePageTest, TabGoesInReadingOrder) {
  for (const char* next : {"SettingButton", "JoinBtn", "RegistrationOrLoginBtn", "RuvionLoginBtn",
                           "LattixLoginBtn", "SSOLoginBtn"}) {
    user_.Press(VK_TAB);
    EXPECT_TRUE(user_.Find(next)->HasFocus()) << next;
  }
  // Two steps back from SSOLoginBtn, over LattixLoginBtn, lead to RuvionLoginBtn, which Space then
  // presses.
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press({VK_SHIFT, VK_TAB});
  user_.Press(VK_SPACE);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kSignInWithRuvion)));
}

TEST_F(GuidePageTest, AuthorisationResultsBecomeActions) {
  using enum AppType;
  using enum QRCodeView::Event;
  // What a successful sign-in hands on. For kLattix it goes out as it is, while for kRuvion the
  // code is repeated under kCode.
  const auto grant = Variant::Object({{kAuthCode, "c"}, {kState, "s"}});
  // Each case is an event with its app, code and error, and the actions it must lead to. An empty
  // list means that the result is dropped, as for an error without a Failure of its own or an app
  // that the page does not know, 9, even with a code.
  const struct {
    QRCodeView::Event event;
    AppType app;
    const char* code;
    const char* error;
    std::vector<Sent> sent;
  } kCases[] = {
      {kSignInResult,
       kRuvion,
       "c",
       "",
       {{Action::kRuvionAuthorized, Variant(grant).Set(kCode, "c")}}},
      {kSignInResult, kLattix, "c", "", {{Action::kLattixAuthorized, grant}}},
      {kSignInResult,
       kLattix,
       "",
       "3rdapp_not_installed",
       {{Action::kLattixFailed, Failure::kAppNotInstalled}}},
      {kSignInResult,
       kLattix,
       "",
       "user_not_in_3rdapp_range",
       {{Action::kLattixFailed, Failure::kUserNotInRange}}},
      {kSignInResult, kLattix, "", "other", {}},
      {kSignInResult, AppType{9}, "c", "", {}},
      {kCancelled, kRuvion, "", "", {{Action::kRuvionFailed, Failure::kCancelled}}},
      {kCancelled, kLattix, "", "", {{Action::kLattixFailed, Failure::kCancelled}}},
  };
  // The state "s" goes along in each case, but it reaches the model only with a grant; a failure
  // carries its reason alone.
  for (const auto& [event, app, code, error, sent] : kCases) {
    SendFromChild(event, Variant::Object({{kAppType, app},
                                          {kAuthCode, code},
                                          {kState, "s"},
                                          {contract::qr_code::kErrorCode, error}}));
    EXPECT_EQ(model_->actions.Take(), sent);
  }

  // The SSO code comes by a call to the page and not from a child view. It arrives under
  // kSsoAuthCode and goes on under kAuthCode, with no state beside it.
  CallPage(page::kGuide, contract::scheme_launch::kSsoLogin,
           Variant::Object({{kSsoAuthCode, "c"}}));
  EXPECT_EQ(model_->actions.Last(Action::kSsoAuthorized), Variant::Object({{kAuthCode, "c"}}));
}

}  // namespace
