/*
 * Takes the identity check page through a captcha and on to the next page, with recordings in
 * place of the other two pages. The model leads: entering its captcha state makes the view ask the
 * captcha page, and a solved answer goes back to the model as a confirm action. The view also
 * keeps that proof until the router opens the next page for it, and hands it over once.
 */
#include <gmock/gmock.h>

#include "contract/captcha.h"
#include "contract/channels.h"
#include "contract/pages.h"
#include "contract/profile.h"
#include "contract/profile_authentication.h"
#include "contract/router.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::profile_authentication;
using framework::Variant;
using test::Sent;
namespace captcha = contract::captcha;
namespace command = contract::command;
namespace page = contract::page;

// Registered with the recording pages below, so the parameters it is opened with can be read back.
constexpr char kNextPage[] = "orvane://page/next";

class IdentityCheck : public testing::Test {
 protected:
  IdentityCheck() { RegisterMainRoutes(); }
  ~IdentityCheck() override { CallPage(page::kProfileAuthentication, command::kClose); }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  // The model opens the next page in the view's name, as the router hears it.
  void OpenNextPage() {
    // The context is read from the model at the time of the call, so the page must have been shown
    // before.
    runtime_.Channel(contract::Channel::kRouter)
        .Emit(contract::router::Event::kPage,
              Variant::Object({{contract::router::kScheme, kNextPage},
                               {contract::router::kContext,
                                model()->context().GetInt64(contract::kViewContext)}}));
  }

  // The answer has to be stored before the state is entered, because the view asks for it while
  // EnterState runs; the tests look at the resulting actions straight afterwards.
  void Captcha(Variant answer) {
    pages_.AnswerQuery(page::kCaptcha, command::kDoModal, std::move(answer));
    model()->EnterState(State::kCaptcha);
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{page::kCaptcha, kNextPage};
  test::Driver user_;
};

TEST_F(IdentityCheck, OnlyAPassedCaptchaIsSentAndItsProofGoesToTheNextPageOnce) {
  CallPage(page::kProfileAuthentication, command::kShow, Variant::Object({{kTitle, "params"}}));
  // The parameters of the show command reach the model unchanged.
  EXPECT_EQ(model()->actions.Last(Action::kShown), Variant::Object({{kTitle, "params"}}));
  model()->Publish(Property::kTexts,
                   Variant::Object({{kPhone, "+1 202****0123"}, {kWindowTitle, "Check"}}));
  EXPECT_EQ(user_.TextOf("phoneNum"), L"+1 202****0123");
  EXPECT_EQ(user_.Find("phoneNum")->GetMargin().top, 25);
  user_.Click("OkBtn");
  // A plain click confirms with an empty proof and no e-mail key. The confirm that follows a
  // captcha carries the key too, with an empty value.
  EXPECT_EQ(model()->actions.Last(Action::kConfirm),
            Variant::Object({{kTicket, ""}, {kRandString, ""}}));

  Captcha(Variant::Object({{captcha::kResult, captcha::kSolved},
                           {captcha::kTicket, "t1"},
                           {captcha::kRandomString, "r1"}}));
  EXPECT_EQ(model()->actions.Last(Action::kConfirm),
            Variant::Object({{kTicket, "t1"}, {kRandString, "r1"}, {kEmail, ""}}));
  // Clears the two confirms sent so far, so that the count below can be zero.
  model()->actions.Take();
  // The cancelled answer has a ticket as well, which shows that the result decides and not the
  // presence of a ticket. The second answer is null, as from a captcha page that returned nothing.
  Captcha(Variant::Object({{captcha::kResult, captcha::kCancelled}, {captcha::kTicket, "bad"}}));
  Captcha(Variant());
  EXPECT_EQ(model()->actions.Count(Action::kConfirm), 0);

  // The proof of the first captcha is still the one that is handed on.
  OpenNextPage();
  EXPECT_EQ(pages_.LastParams(kNextPage).GetStr(kTicket), "t1");
  EXPECT_EQ(pages_.LastParams(kNextPage).GetInt32(kBusinessId), kIdentityCheck);
  OpenNextPage();
  // The first opening used the proof up, so a second one gets an empty ticket and not "t1" again.
  EXPECT_EQ(pages_.LastParams(kNextPage).GetStr(kTicket), "");

  // Here the model ends the page by its state, without a close command, and the window handle must
  // be gone with the window.
  model()->EnterState(State::kClosed);
  user_.WaitUntilGone("AuthenticationView");
  EXPECT_TRUE(
      QueryPage(page::kProfileAuthentication, contract::profile::kWindowHandleQuery).IsNull());
}

}  // namespace
