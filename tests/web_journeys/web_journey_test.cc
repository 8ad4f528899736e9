/*
 * Takes the whole client through its web pages against the demo world: signing in by scan, linking
 * an account, verifying an identity, the debug and help pages, and the captcha. Tests act as the
 * user through the driver and as the outside world through the network switch and the identity
 * check's outcomes. One test leaves the client out and sends script calls straight to the demo's
 * browser model. The gallery tests share the fixture and take pictures of the same windows, error
 * states included.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/browser.h"
#include "contract/captcha.h"
#include "demo/account/account.h"
#include "demo/account/identity_check.h"
#include "demo/account/ruvion_link.h"
#include "demo/chat/chat.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/network.h"
#include "demo/web/web_site.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"
#include "support/demo/model_probe.h"

namespace {

using demo::WebSite;
using demo::World;
using framework::Variant;
using testing::HasSubstr;
using testing::Not;
using Outcome = demo::IdentityCheck::Outcome;
namespace command = contract::command;
namespace page = contract::page;

constexpr char kToast[] = "ToastContent/Content";

class WebJourney : public testing::Test {
 protected:
  void StartSignedIn() {
    // Signing in before the start brings the client straight to the front view, with no login
    // window to pass.
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    client_.Start();
  }

  void OpenDebugWindow() {
    StartSignedIn();
    // The shortcut is pressed only once the front view is up.
    user_.WaitUntilShown("front_view");
    user_.Press({VK_CONTROL, VK_MENU, VK_F1});
    user_.WaitUntilShown("DebugPage");
  }

  static void SetOnline(bool online) { World::Get<demo::Network>().up.Set(online); }
  // Ends the running check from outside, as if the demo's identity check had reached the outcome
  // itself.
  static void EndCheck(Outcome outcome) { World::Get<demo::IdentityCheck>().ended.Emit(outcome); }

  // Must stay ahead of the driver, which is a reference into it.
  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(WebJourney, SignInByScanIsCancelledRetriedAndFinished) {
  client_.Start();
  user_.Click("RuvionLoginBtn");
  // Each attempt closes its scan window before the next login button is clicked: by the cancel
  // button, by Escape, then by a refusal that ends in a toast.
  user_.Click("QRCodeWindow/cancelButton");
  user_.Click("LattixLoginBtn");
  user_.WaitUntilShown("ScanPage");
  user_.Press(VK_ESCAPE);
  user_.Click("RuvionLoginBtn");
  user_.Click("QRCodeWindow/deny");
  user_.WaitUntilShown(kToast);

  // With the network down the scan page shows its error layer, and refreshing after it is back
  // carries on in the same window.
  SetOnline(false);
  user_.Click("RuvionLoginBtn");
  user_.WaitUntilShown("WebErrorLayer");
  SetOnline(true);
  user_.Click("refreshButton");
  user_.Click("QRCodeWindow/approve");
  user_.WaitUntilShown("front_view");
  // The code that completes the sign-in must not be written to the log.
  EXPECT_THAT(client_.world.ReadLog(), Not(HasSubstr("auth-code")));
}

TEST_F(WebJourney, RuvionIsLinkedAtTheSecondTry) {
  OpenDebugWindow();
  user_.Click("bindRuvion");
  user_.Click("QRCodeWindow/deny");
  user_.WaitForText(kToast, L"Ruvion wasn't linked");
  EXPECT_FALSE(*World::Get<demo::RuvionLink>().bound);

  // The second try comes by page command, not by the debug page's button, and leads to the same
  // scan window.
  CallPage(page::kBindRuvion, command::kShow);
  user_.Click("QRCodeWindow/approve");
  user_.WaitForText(kToast, L"Ruvion is now linked");
  EXPECT_TRUE(*World::Get<demo::RuvionLink>().bound);
}

TEST_F(WebJourney, AnIdentityIsVerifiedAfterAnExpiredCodeAndAFailure) {
  OpenDebugWindow();
  user_.Click("verify");
  user_.WaitUntilShown("RecognitionImage");
  // An expired and a failed check each have a refresh button of their own. Waiting for the new
  // picture matters, since the next outcome must meet a check that is running.
  EndCheck(Outcome::kExpired);
  user_.Click("ExpiredRefreshbtn");
  user_.WaitUntilShown("RecognitionImage");
  EndCheck(Outcome::kFailed);
  user_.Click("FailedRefreshbtn");
  user_.WaitUntilShown("RecognitionImage");
  // No outcome is emitted this time: advancing past the automatic scan lets the check succeed by
  // itself.
  user_.Advance(demo::IdentityCheck::kAutomaticScanMs);
  user_.Click("CompleteButton");
  user_.WaitUntilGone("FaceRecognitionWindow");
}

TEST_F(WebJourney, ThePagesTalkToTheClientAndStayOnTheirSite) {
  OpenDebugWindow();
  user_.Click("ping");
  user_.WaitForText("console", L"pong(1)");
  user_.Click("unplugDevices");
  // With the devices unplugged no camera is left to select, so the selection is null.
  EXPECT_EQ(World::Get<demo::Devices>().cameras.selected(), nullptr);
  user_.Click("plugInDevices");
  EXPECT_EQ(World::Get<demo::Devices>().microphones.all().size(), 2u);

  user_.Click("help");
  user_.WaitForText("titleText", L"About this demo");
  // The link leads off the demo's site, so the load is stopped and the log names the address.
  user_.Click("foreignLink");
  EXPECT_THAT(client_.world.ReadLog(),
              HasSubstr("URL not in White Scheme,Stop Load it! url[https://elsewhere.example/"));
  user_.Click("HelpPage/done");
  user_.WaitUntilGone("StandardWebViewWnd");

  user_.Click("hideWindow");
  user_.WaitUntilGone("DebugPage");
}

// The debug page's long chat is filled to its length once: clicking again adds nothing.
TEST(WebMeetingJourney, TheLongChatIsFilledToItsLengthAndNoFurther) {
  test::MeetingClient client;
  // A reference, so the sizes below are read from the live chat and not from a copy.
  const auto& messages = World::Get<demo::Chat>().messages();
  client.user.Press({VK_CONTROL, VK_MENU, VK_F1});
  client.user.Click("fillChat");
  EXPECT_EQ(messages.size(), 10'000u);
  client.user.Click("fillChat");
  EXPECT_EQ(messages.size(), 10'000u) << "a second click adds nothing";
}

TEST(DemoBrowserModel, MalformedAndForeignScriptCallsDoNothing) {
  using namespace contract::browser;
  test::DemoWorld world;
  // The probe listens to the callback property, through which an obeyed script call would show
  // itself.
  const auto view = test::ModelProbe::Attach(kModelId, {Property::kCallback});
  // In order: an empty call, JSON that breaks off, an array and a number in place of an object, a
  // function that does not exist, and null parameters for one that opens a folder.
  const std::pair<const char*, const char*> kCalls[] = {{"", ""},
                                                        {"captchaSolved", "{\"ret\":"},
                                                        {"captchaSolved", "[0]"},
                                                        {"setTitle", "7"},
                                                        {"nothing", "{}"},
                                                        {"openDataFolder", "null"}};
  for (const auto& [function, parameters] : kCalls) {
    view->SendAction(Action::kScriptCall, Variant::Object({{kUrl, WebSite::kHelpUrl},
                                                           {kFunction, function},
                                                           {kParameters, parameters}}));
  }
  // One check after the loop covers all six calls, as a callback from any of them would raise the
  // count.
  EXPECT_EQ(view->properties.Count(Property::kCallback), 0);
}

using WebGallery = WebJourney;

TEST_F(WebGallery, ScanAndCaptcha) {
  client_.Start();
  user_.Click("RuvionLoginBtn");
  user_.WaitUntilShown("ScanPage");
  user_.Shoot("web_qr_code");
  user_.Click("cancelButton");

  SetOnline(false);
  user_.Click("RuvionLoginBtn");
  user_.WaitUntilShown("WebErrorLayer");
  user_.Shoot("web_qr_code_error");
  // Three refreshes that fail while offline lead from the plain error to the unavailable state
  // pictured next.
  for (int i = 0; i < 3; ++i) user_.Click("refreshButton");
  user_.Shoot("web_qr_code_unavailable");
  user_.Click("ErrorButton");

  // The captcha query blocks until its dialog ends, so it runs through Start. The network is still
  // down, which brings up the load error first.
  user_.Start([] {
    QueryPage(page::kCaptcha, command::kDoModal,
              Variant::Object({{contract::captcha::kCaptchaUrl, WebSite::kCaptchaUrl}}));
  });
  user_.WaitUntilShown("LoadErrorView");
  user_.Shoot("web_captcha_error");
  SetOnline(true);
  user_.Click("BtnReload");
  // Takes the pointer off the reload button, so no hover state gets into the picture.
  user_.MoveAway();
  user_.Shoot("web_captcha");
}

TEST_F(WebGallery, IdentityVerification) {
  StartSignedIn();
  CallPage(page::kIdentityVerification, command::kShow);
  user_.WaitUntilShown("RecognitionImage");
  // Set once the code is on show, so the automatic scan does not end the check while pictures are
  // being taken.
  const basalt::ManualClock clock;
  user_.Shoot("web_verify");
  // The outcomes are emitted one after another with no refresh between them, and the passed one
  // comes last.
  for (const auto& [outcome, name] : {std::pair(Outcome::kExpired, "web_verify_expired"),
                                      std::pair(Outcome::kFailed, "web_verify_failed"),
                                      std::pair(Outcome::kPassed, "web_verify_complete")}) {
    EndCheck(outcome);
    user_.Shoot(name);
  }
}

TEST_F(WebGallery, Windows) {
  OpenDebugWindow();
  user_.Click("ping");
  user_.Shoot("web_debug");
  user_.Click("help");
  user_.WaitUntilShown("HelpPage");
  user_.Shoot("web_window");
  // No page exists at this address beneath the site's root, so the load fails and the window
  // offers its reload button.
  CallPage(page::kStandardWebview, command::kShow,
           Variant::Object(
               {{contract::standard_webview::kUrl, std::string(WebSite::kRoot) + "missing"}}));
  user_.WaitUntilShown("reloadButton");
  user_.Shoot("web_window_error");
}

}  // namespace
