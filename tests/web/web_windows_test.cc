/*
 * Checks the windows that hold a web page: the standard window, message centre, card list, simple
 * windows, debug window, captcha and identity verification. Tests open most of them by page
 * command, then play the page's side through page(), the model's side through CallBack or
 * SendCommand, and the user's side through the driver. Results are read from the screen, the
 * engine's record, the models' recorded actions or the modal answer. Because TakeCalls empties the
 * record, an ElementsAre check is exact for the stretch since the previous take.
 */
#include "contract/captcha.h"
#include "contract/identity_verification.h"
#include "contract/message_center.h"
#include "hv/theme.h"
#include "pages/controller_manager.h"
#include "support/gui/screen.h"
#include "support/shell/recording_shell.h"
#include "ui/webview/simple_webview_factory.h"
#include "ui/webview/web_view_base_view.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
namespace command = contract::command;
namespace captcha = contract::captcha;
namespace scheme = contract::page;
namespace standard = contract::standard_webview;
using testing::Contains;
using testing::ElementsAre;

using WebWindows = test::WebTest;

// Builds the standard window's skin with the operation frame switched on, which gives the
// navigation test its back, forward and refresh buttons.
class PageWithButtons : public WebViewBaseView {
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    BuildPage(LoadSkin(L"platformxtml:StandardWebViewWnd.xml|StandardWebViewWnd", host),
              {.show_loading_bar = true, .show_operation_frame = true});
    return root_frame();
  }
};

TEST_F(WebWindows, TheStandardWindowFollowsItsPage) {
  constexpr char kCookieName[] = "k";
  CallPage(scheme::kStandardWebview, command::kShow,
           Variant::Object({{standard::kUrl, "https://a/"},
                            {standard::kSizeType, standard::kPhoneSize},
                            {standard::kTitle, "First"},
                            {standard::kCookies, Variant::Object({{kCookieName, "v"}})}}));
  EXPECT_EQ(user_.Find("StandardWebViewWnd")->GetSize(), (SIZE{375, 681}));
  // The cookie comes without a path, so nothing follows the semicolon.
  EXPECT_THAT(TakeCalls(), Contains("set k=v;"));

  // The values 101 and -1 lie outside the percentage range and must leave the bar at 40. A loading
  // bar 300 wide then has a status image 300 * 2 / 5 = 120 wide.
  for (const int percent : {40, 101, -1}) CallBack(Callback::kProgress, percent);
  EXPECT_EQ(user_.Find("statusImage")->GetWidth(), user_.Find("loadingBar")->GetWidth() * 2 / 5);
  CallBack(Callback::kProgress, 0);
  EXPECT_FALSE(user_.IsShown("loadingBar"));

  // An error reported while loading goes on shows neither the page nor the reload button. The next
  // state has no loading flag, and then the button can be clicked.
  CallBack(Callback::kLoadState, Variant::Object({{kIsLoading, true}, {kLoadError, true}}));
  EXPECT_FALSE(user_.IsShown("browserWebviewFrame") || user_.IsShown("reloadButton"));
  CallBack(Callback::kLoadState, Variant::Object({{kLoadError, true}}));
  user_.Click("reloadButton");
  EXPECT_THAT(TakeCalls(), ElementsAre("reload"));

  CallPage(scheme::kStandardWebview, command::kClose);
  // This show gives no title, so the one from the earlier show stays even though the window was
  // closed in between.
  CallPage(scheme::kStandardWebview, command::kShow,
           Variant::Object({{standard::kUrl, "https://b/"}}));
  EXPECT_THAT(TakeCalls(), Contains("navigate https://b/"));
  EXPECT_EQ(user_.TextOf("titleText"), L"First");
  // CallBack speaks for the browser's model; this close has to come from the window's own model,
  // so it is sent by hand.
  runtime_.Model(kWindowModelId)
      ->SendCommand(Property::kCallback, Variant::Object({{kCallbackAction, Callback::kClose}}));
  user_.WaitUntilGone("StandardWebViewWnd");
}

// As the client's other windows have it: the window's own white, not a browser's grey band.
TEST_F(WebWindows, TheTitleBarIsOfTheWindowsOwnColour) {
  // Reads one pixel off the screen, halfway along the title bar and 3 pixels below its top, so it
  // judges what is really drawn.
  const auto title_bar_colour = [&](const char* window) {
    const hv::Ref<IHVFrame> bar = user_.Find(std::string(window) + "/titleFrame");
    const POINT beside_title = hv::OriginOf(bar->GetScreenRect()) + POINT{bar->GetWidth() / 2, 3};
    return test::CaptureScreen(hv::MakeRect(beside_title, {1, 1}))->PixelAt(0, 0);
  };
  const xvisor::Color surface = hv::theme::GetColor("surface");
  CallPage(scheme::kMessageCenter, command::kShow,
           Variant::Object({{contract::message_center::kUrl, "https://m/"}}));
  EXPECT_EQ(title_bar_colour("messageCenterWnd"), surface);
  CallPage(scheme::kStandardWebview, command::kShow,
           Variant::Object({{standard::kUrl, "https://a/"}}));
  EXPECT_EQ(title_bar_colour("StandardWebViewWnd"), surface);
  CallPage(scheme::kMessageCenter, command::kClose);
  CallPage(scheme::kStandardWebview, command::kClose);
}

TEST_F(WebWindows, TheCardListHasNoModelAndObeysClose) {
  CallPage(scheme::kMyCardList, command::kShow);
  user_.WaitUntilShown("StandardWebViewWnd");
  // The window uses the same skin as the standard one, but no window model is created for it, so
  // closing rests on the page command.
  EXPECT_TRUE(runtime_.Models(kWindowModelId).empty());
  CallPage(scheme::kMyCardList, command::kClose);
  user_.WaitUntilGone("StandardWebViewWnd");
}

TEST_F(WebWindows, TheNavigationButtonsFollowTheHistory) {
  // The view is made directly, without a page command, and the test acts as its engine through
  // page().
  const ViewHolder<PageWithButtons> view = std::make_shared<PageWithButtons>();
  view->Init({}, nullptr);
  view->window()->Show(SW_SHOW);
  // Fields left out are false, so there is no forward history. Refresh is disabled too, because
  // the page is still loading.
  page()->OnNavigationState({.loading = true, .can_go_back = true});
  EXPECT_FALSE(user_.Find("goForwardBtn")->IsEnabled() || user_.Find("refreshBtn")->IsEnabled());
  user_.Click("goBackBtn");
  // Ends the load, which is what makes the refresh button usable again.
  page()->OnLoadEnd(L"https://a/", true, 200);
  user_.Click("refreshBtn");
  EXPECT_THAT(TakeCalls(), ElementsAre("back", "reload"));
}

TEST_F(WebWindows, ASimpleWindowIsKeptUntilItIsClosed) {
  SimpleWebviewFactory& factory = SimpleWebviewFactory::GetInstance();
  const auto view = factory.CreateView("report");
  // The window's own frame takes up room, so its extra size is added to get a browser area of
  // exactly 400 by 300.
  const SIZE extra = view->AdjustSizeForFrame();
  view->SetSize({400 + extra.cx, 300 + extra.cy});
  view->Show();
  EXPECT_EQ(user_.Find("browserFrame")->GetSize(), (SIZE{400, 300}));
  EXPECT_EQ(factory.FindView("report"), view);
  // Closing the window makes the factory drop the name, so "report" can be created afresh below.
  user_.Click("closebutton");
  EXPECT_EQ(factory.FindView("report"), nullptr);

  factory.CreateView("report")->Show();
  factory.CloseAllViews();
  user_.WaitUntilGone("commonWebviewWnd");
}

TEST_F(WebWindows, TheDebugWindowObeysBothModels) {
  test::RecordingShell shell;
  CallPage(scheme::kDebug, command::kShow,
           Variant::Object({{contract::debug_window::kTopMost, true}}));
  EXPECT_TRUE(user_.Find<IHVWin>("MainWnd")->IsTopMost());
  EXPECT_EQ(browser_model()->actions.Last(Action::kModuleAction)[kModule], "DevtoolWebviewPlugin");

  // Scripts from either model reach the engine. The value that is no object and the empty address
  // are passed over, so exactly two runs are recorded.
  browser_model()->SendCommand(Property::kExecute, Variant::Object({{kScript, "a()"}}));
  const auto window_model = runtime_.Model(kWindowModelId);
  window_model->SendCommand(Property::kExecute, "no object");
  window_model->SendCommand(Property::kExecute, Variant::Object({{kScript, "b()"}}));
  CallBack(Callback::kLoadUrl, Variant::Object({{kUrl, ""}}));
  EXPECT_THAT(TakeCalls(), ElementsAre("run a()", "run b()"));

  CallBack(Callback::kOpenFolder, Variant::Object({{kData, Variant::Object({{kPath, "C:\\x"}})}}));
  ASSERT_EQ(shell.opened.size(), 1u);
  // The folder is handed over as the directory, with no target to open in it.
  EXPECT_EQ(shell.opened[0].directory, L"C:\\x");
  EXPECT_EQ(shell.opened[0].target, L"");

  CallBack(Callback::kHideWindow);
  // Once the page has hidden the window, a plain show does not bring it back.
  CallPage(scheme::kDebug, command::kShow);
  EXPECT_FALSE(user_.IsShown("MainWnd"));
}

TEST_F(WebWindows, TheCaptchaEndsWithTheModelsResultOrAsCancelled) {
  Variant answer;
  // QueryPage returns when the dialog ends, so this runs through Start, and the answer keeps its
  // old value until then.
  const auto ask = [&answer] {
    answer = QueryPage(scheme::kCaptcha, command::kDoModal,
                       Variant::Object({{contract::captcha::kCaptchaUrl, "https://c/"}}));
  };
  user_.Start(ask);
  user_.WaitUntilShown("LoadingView");
  // A second request while the dialog is open is refused at once with false.
  EXPECT_EQ(QueryPage(scheme::kCaptcha, command::kDoModal), false);
  page()->OnLoadError(L"https://c/", 1, L"");
  user_.Click("BtnReload");
  // Retrying after a failed load navigates to the address again, where the standard window sends a
  // reload.
  EXPECT_THAT(TakeCalls(), ElementsAre("navigate https://c/", "navigate https://c/"));
  page()->OnPageShown();
  EXPECT_TRUE(user_.IsShown("WebView") && !user_.IsShown("LoadingView"));

  page()->OnScriptCall(L"done", L"x");
  EXPECT_EQ(browser_model()->actions.Last(Action::kScriptCall)[kUrl], "https://c/");
  const Variant result =
      Variant::Object({{captcha::kResult, captcha::kSolved}, {captcha::kTicket, "t"}});
  // The general close callback leaves the dialog open even with a result in it; the captcha
  // callback ends the run and hands its result to the caller unchanged.
  CallBack(Callback::kClose, result);
  EXPECT_TRUE(user_.IsShown("CaptchaDialog"));
  CallBack(Callback::kCaptchaResult, result);
  user_.WaitUntil([&] { return answer == result; });

  user_.Start(ask);
  user_.Click("BtnClose");
  EXPECT_EQ(answer, Variant::Object({{captcha::kResult, captcha::kCancelled}}));

  // Escape cancels it as its close button does.
  answer = Variant();
  user_.Start(ask);
  user_.WaitUntilShown("CaptchaDialog");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("CaptchaDialog");
  EXPECT_EQ(answer, Variant::Object({{captcha::kResult, captcha::kCancelled}}));
}

TEST_F(WebWindows, IdentityVerificationShowsWhatItsModelSays) {
  namespace verification = contract::identity_verification;
  using verification::Shown;
  constexpr wchar_t kPicture[] = L"platformres:app\\logo.png";
  CallPage(scheme::kIdentityVerification, command::kShow);
  const auto model = runtime_.Model(verification::kModelId);

  // The waiting flag covers the picture with the mask. The next state omits the flag, which lifts
  // the mask, and its different path does not replace the picture.
  model->EnterState(verification::State::kImageReady,
                    Variant::Object({{Shown::kWaiting, true}, {verification::kPath, kPicture}}));
  EXPECT_TRUE(user_.IsShown("MaskFrame"));
  model->EnterState(verification::State::kPlain,
                    Variant::Object({{Shown::kImage, true}, {verification::kPath, "other"}}));
  EXPECT_FALSE(user_.IsShown("MaskFrame"));
  EXPECT_EQ(user_.Find<IHVImage>("RecognitionImage")->GetImagePath(), kPicture);

  user_.Click("closebutton");
  // The close button just tells the model to finish; the window stays until the close command
  // arrives.
  EXPECT_EQ(model->actions.Count(verification::Action::kFinish), 1);
  EXPECT_TRUE(user_.IsShown("FaceRecognitionWindow"));
  CallPage(scheme::kIdentityVerification, command::kClose);
  // Closing also sends the schedule page a modal command.
  EXPECT_THAT(pages_.Take(),
              Contains(test::RecordingPages::Command(scheme::kSchedule, "do_modal")));
}

}  // namespace
