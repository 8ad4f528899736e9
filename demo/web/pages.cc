// The scripts of the demo's web pages. Their looks are in DemoPages.xml.

#include "demo/core/pages.h"

#include "contract/browser.h"
#include "contract/captcha.h"
#include "contract/pages.h"
#include "demo/chat/chat.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/meeting.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using contract::qr_code::AppType;
using framework::Variant;

constexpr char kForeignUrl[] = "https://elsewhere.example/";

void RunCaptcha(WebPage& page) {
  page.OnClick(L"solve", [&page] {
    namespace captcha = contract::captcha;
    const WebSite::CaptchaProof proof = World::Get<WebSite>().IssueCaptchaProof();
    page.CallClient(script::kCaptchaSolved,
                    Variant::Object({{captcha::kResult, captcha::kSolved},
                                     {captcha::kTicket, proof.ticket},
                                     {captcha::kRandomString, proof.random_string}}));
  });
}

// Its two buttons stand for what the user would do on the phone.
void RunAuthorization(WebPage& page) {
  const std::string landing = std::string(WebSite::kRoot) + "authorized?state=demo&";
  page.OnClick(L"approve", [&page, landing] {
    page.Navigate(landing + "code=" + World::Get<WebSite>().IssueAuthCode());
  });
  page.OnClick(L"deny",
               [&page, landing] { page.Navigate(landing + "error=" + WebSite::kAccessDenied); });
}

void RunHelp(WebPage& page) {
  page.CallClient(script::kSetTitle, Text("IDS_DEMO_WEB_HELP"));
  page.OnClick(L"foreignLink", [&page] { page.Navigate(kForeignUrl); });
  page.OnClick(L"done", [&page] { page.CallClient(script::kClose); });
}

// A long chat, written by the others in the meeting, to try the chat with. Filled up to its length
// and no further, so that clicking again does not make the chat ever longer.
void FillChat() {
  constexpr size_t kMessages = 10'000;
  Chat& chat = World::Get<Chat>();
  const Meeting& meeting = World::Get<Meeting>();
  if (!meeting.in_meeting()) return;
  std::vector<std::string> senders;
  for (const auto& member : meeting.roster.members()) {
    if (member.id != meeting.roster.me().id) senders.push_back(member.name);
  }
  if (senders.empty()) return;
  std::vector<Chat::Line> lines;
  for (size_t i = chat.messages().size(); i < kMessages; ++i) {
    lines.push_back({senders[i % senders.size()],
                     "Message " + std::to_string(i + 1) + ": the notes of the review follow."});
  }
  if (!lines.empty()) chat.ReceiveAll(std::move(lines));
}

void RunDebug(WebPage& page) {
  page.OnClick(L"openFolder", [&page] { page.CallClient(script::kOpenDataFolder); });
  page.OnClick(L"hideWindow", [&page] { page.CallClient(script::kHideWindow); });
  page.OnClick(L"ping", [&page] { page.CallClient(script::kPing); });
  page.OnClick(L"unplugDevices", [] { World::Get<Devices>().UnplugAll(); });
  page.OnClick(L"plugInDevices", [] { World::Get<Devices>().PlugInAll(); });
  page.OnClick(L"fillChat", FillChat);
  page.OnClick(L"bindRuvion", [] { PushPage(contract::page::kBindRuvion); });
  page.OnClick(L"verify", [] { PushPage(contract::page::kIdentityVerification); });
  page.OnClick(L"help", [] {
    PushPage(contract::page::kStandardWebview,
             Variant::Object({{contract::standard_webview::kUrl, WebSite::kHelpUrl}}));
  });
  page.OnScript([&page](const std::string& text) { page.SetText(L"console", text); });
}

const WebPageRegistration kPages[] = {
    {WebSite::kCaptchaUrl, L"DemoPages.xml|CaptchaPage", RunCaptcha},
    {WebSite::AuthorizationUrl(AppType::kRuvion), L"DemoPages.xml|ScanPage", RunAuthorization},
    {WebSite::AuthorizationUrl(AppType::kLattix), L"DemoPages.xml|ScanPage", RunAuthorization},
    {WebSite::kHelpUrl, L"DemoPages.xml|HelpPage", RunHelp},
    {WebSite::kDebugUrl, L"DemoPages.xml|DebugPage", RunDebug},
};

}  // namespace
}  // namespace demo
