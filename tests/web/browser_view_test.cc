/*
 * Drives a BrowserView through a fake page and a recording model, and checks what it asks of the
 * browser and what it reports back. The test plays the page by calling its On... methods, plays
 * the model by publishing properties and sending commands, and is itself the view's delegate.
 * TakeCalls gives the browser calls in order and empties the list, so each check sees just the
 * calls since the last one.
 */
#include "ui/webview/browser_view.h"

#include "contract/channels.h"
#include "support/gui/test_window.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
using contract::identity_channel::Code;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class BrowserViewTest : public test::WebTest, public BrowserViewDelegate {
 protected:
  // Destroys the view from within its own callback, which AScriptCallMayDestroyItsBrowser relies
  // on.
  void OnJSCallback(const Variant&) override { view_.Reset(); }
  void OnLoadEnd(const Variant& frame) override { ended_.push_back(frame); }

  void Allow(const char* prefix) {
    browser_model()->Publish(Property::kWhiteSchemes,
                             Variant::Object({{kSchemes, Variant::Array({prefix})}}));
  }
  Variant LastPageState() { return browser_model()->actions.Last(Action::kPageState); }

  std::vector<Variant> ended_;
  test::TestWindow window_{R"(<window size="300 200"/>)"};
  // Declared after window_, which it is embedded in, so the view is destroyed before its window.
  ViewHolder<BrowserView> view_ = BrowserView::Embed(window_.get(), this);
};

TEST_F(BrowserViewTest, CookiesComeFirstAndScriptsWaitForThePage) {
  EXPECT_EQ(settings_.log_path, L"logs\\brisel_core.log");
  auto& identity = runtime_.Channel(contract::Channel::kIdentity);
  identity.Serve(Code::kTicket, [](const Variant&) { return Variant("secret"); });
  identity.Serve(Code::kAppId, [](const Variant&) { return Variant(""); });

  view_->LoadUrl("https://a/?token=secret");
  view_->ExecuteScript("hello()");
  EXPECT_THAT(TakeCalls(),
              ElementsAre("delete ticket", "set ticket=secret;/", "delete app_id", "delete app_uid",
                          "navigate https://a/?token=secret", "run hello()"));

  // The first address is not the loaded page and must cause no calls; the second is, and its
  // ticket cookie is replaced without a new navigation. The single pair of calls expected below
  // covers both rounds.
  for (const char* url : {"https://b/", "https://a/?token=secret"}) {
    browser_model()->SendCommand(Property::kTicketChanged, Variant::Object({{kUrl, url}}));
  }
  EXPECT_THAT(TakeCalls(), ElementsAre("delete ticket", "set ticket=secret;/"));

  page()->OnScriptCall(L"login", L"secret");
  const auto log = runtime_.TakeLog();
  EXPECT_THAT(log, Contains("app id is empty! url: https://a/"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("secret"))));
}

TEST_F(BrowserViewTest, OnlyWhiteSchemesAndTheRealDebugPageLoad) {
  // Until a list has been published, every address passes. The three Allow calls that follow add
  // up, and the last does not replace the others.
  EXPECT_TRUE(page()->OnBeforeBrowse(L"https://anything/"));
  Allow("https://good/");
  Allow("https://also/");
  Allow("https://bare");
  view_->SetStopNavigateUrls({"https://good/stop"});
  view_->LoadUrl("https://dev/debug_webview/index.html?v=1");

  // A prefix counts only at the very start and with its exact case, and a stop address wins over
  // an allowed prefix. The debug page passes at the address given to LoadUrl or as a local file.
  // The same path on another host, or named only in a query, does not.
  const std::pair<const wchar_t*, bool> kCases[] = {
      {L"https://good/page", true},
      {L"https://also/", true},
      {L"", true},
      {L"https://GOOD/page", false},
      {L"https://evil/https://good/", false},
      {L"https://good/stop", false},
      // A prefix that ends with its host allows that host, and no host that merely begins so.
      {L"https://bare", true},
      {L"https://bare/page", true},
      {L"https://bare?q=1", true},
      {L"https://bare.evil/", false},
      {L"https://bare@evil/", false},
      {L"https://bare:8443/", false},
      {L"https://dev/debug_webview/index.html?v=1", true},
      {L"file:///C:/app/debug_webview/index.html#x", true},
      {L"https://evil/?debug_webview/index.html", false},
      {L"https://evil/debug_webview/index.html", false},
      {L"file://evil/debug_webview/index.html", false},
      {L"file:////evil/debug_webview/index.html", false},
      {L"file:///C:/evil.html?debug_webview/index.html", false},
  };
  for (const auto& [url, allowed] : kCases) EXPECT_EQ(page()->OnBeforeBrowse(url), allowed) << url;

  view_->SetStopPopupUrls({"https://ad/"});
  EXPECT_FALSE(page()->OnPopup(L"https://ad/"));
  EXPECT_TRUE(page()->OnPopup(L"https://ad/x"));
}

TEST_F(BrowserViewTest, SettingsThatComeLateStillBringTheAllowList) {
  // With this empty handler the settings do not come by themselves, so LoadUrl has to wait and
  // makes no browser calls. The list published before the settings must still hold once they
  // arrive.
  runtime_.WhenCreated(kModelId, [](auto&) {});
  view_ = BrowserView::Embed(window_.get(), this);
  view_->LoadUrl("https://good/");
  EXPECT_THAT(TakeCalls(), ElementsAre());

  Allow("https://good/");
  browser_model()->SendCommand(Property::kSettings, Variant::Object());
  EXPECT_FALSE(page()->OnBeforeBrowse(L"https://evil/"));
}

TEST_F(BrowserViewTest, OnlyTheMainFrameSpeaksForThePage) {
  page()->OnLoadEnd(L"https://a/final", true, 0);
  page()->OnLoadEnd(L"https://ad/", false, 200);
  page()->OnLoadEnd(L"https://ad/", false, 500);
  EXPECT_EQ(LastPageState()[kParam][kUrl], "https://a/final");

  page()->OnLoadEnd(L"https://a/missing", true, 404);
  EXPECT_EQ(LastPageState()[kParam],
            Variant::Object({{kErrorCode, 404}, {kErrorMessage, "Http retcode error"}}));
  // The delegate hears of all four loads, subframes included, while the page state follows the
  // main frame alone.
  EXPECT_EQ(ended_.size(), 4u);

  // The address reported is that of the last main frame that loaded, not of the 404 after it. The
  // parameters pass through as text, so the unclosed "{" is no error.
  page()->OnScriptCall(L"", L"{");
  EXPECT_EQ(browser_model()->actions.Last(Action::kScriptCall),
            Variant::Object({{kUrl, "https://a/final"}, {kFunction, ""}, {kParameters, "{"}}));
}

TEST_F(BrowserViewTest, AScriptCallMayDestroyItsBrowser) {
  const auto model = browser_model();
  model->WhenAction(Action::kScriptCall, [this](Variant&) { CallBack(Callback::kClose); });
  // Holds the page beyond the view, since the first call destroys the view while the page is still
  // inside OnScriptCall. The second call then finds no view and must report nothing, which keeps
  // the count at 1.
  const auto held = page();
  held->OnScriptCall(L"close", L"");
  held->OnScriptCall(L"close", L"");
  EXPECT_FALSE(view_);
  EXPECT_EQ(model->actions.Count(Action::kScriptCall), 1);
}

}  // namespace
