// The message center's pages. Their looks are in DemoPages.xml.

#include "demo/core/text.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

// The handler holds a reference to the page, so the page must outlive it.
void RunList(WebPage& page) {
  page.OnClick(L"open_update", [&page] { page.Navigate(WebSite::kMessageUrl); });
}

void RunMessage(WebPage& page) {
  page.OnClick(L"back", [&page] { page.Navigate(WebSite::kMessagesUrl); });
  page.OnClick(L"learnMore", [&page] { page.CallClient(script::kOpenHelp); });
  page.OnClick(L"newWindow", [&page] { page.CallClient(script::kOpenInNewWindow); });
  // The status changes only when the client's script reports that help was opened, not on the
  // click that asks for it.
  page.OnScript([&page](const std::string& script) {
    if (script == script::kHelpOpened) page.SetText(L"status", Text("IDS_DEMO_MESSAGES_OPENED"));
  });
}

// The addresses are the ones that the handlers above navigate to, so the two pages lead to each
// other.
const WebPageRegistration kPages[] = {
    {WebSite::kMessagesUrl, L"DemoPages.xml|MessagesPage", RunList},
    {WebSite::kMessageUrl, L"DemoPages.xml|MessagePage", RunMessage},
};

}  // namespace
}  // namespace demo
