// The account's pages on the demo's web. Their looks are in DemoAccountPages.xml.

#include "demo/account/account_pages.h"

#include <string>

#include "contract/browser.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

using framework::Variant;

Variant Params(const char* url, const char* title) {
  return Variant::Object(
      {{contract::standard_webview::kUrl, url}, {contract::standard_webview::kTitle, Text(title)}});
}

void OnDone(WebPage& page) {
  page.OnClick(L"done", [&page] { page.CallClient(script::kClose); });
}

// The demo sells nothing: the company identity already has the larger plan.
void RunPlans(WebPage& page) {
  const bool company = World::Get<Account>().identity() == Account::Identity::kCompany;
  page.SetText(L"current", Text("IDS_DEMO_PLANS_CURRENT",
                                {Text(company ? "IDS_DEMO_PAY_ENTERPRISE" : "IDS_DEMO_PAY_FREE")}));
  page.OnClick(L"choose",
               [&page] { page.SetText(L"answer", Text("IDS_DEMO_PLANS_NOTHING_CHARGED")); });
  OnDone(page);
}

void RunFeedback(WebPage& page) {
  page.OnClick(L"send", [&page] { page.SetText(L"answer", Text("IDS_DEMO_FEEDBACK_SENT")); });
  OnDone(page);
}

void RunCards(WebPage& page) {
  std::string lines;
  for (const CapacityCard& card : World::Get<ScheduleService>().capacity_cards()) {
    if (!lines.empty()) lines += "\n";
    lines += Text("IDS_DEMO_CAPACITY_CARD", {std::to_string(card.capacity)}) + "  ·  " +
             ValidityText(card);
  }
  page.SetText(L"cards", lines.empty() ? Text("IDS_DEMO_CARDS_NONE") : lines);
  OnDone(page);
}

const WebPageRegistration kPages[] = {
    {WebSite::kPlansUrl, L"DemoAccountPages.xml|PlansPage", RunPlans},
    {WebSite::kFeedbackUrl, L"DemoAccountPages.xml|FeedbackPage", RunFeedback},
    {WebSite::kCardsUrl, L"DemoAccountPages.xml|CardsPage", RunCards},
};

}  // namespace

Variant PlansPageParams() { return Params(WebSite::kPlansUrl, "IDS_DEMO_PLANS_TITLE"); }

Variant FeedbackPageParams() { return Params(WebSite::kFeedbackUrl, "IDS_DEMO_FEEDBACK_TITLE"); }

Variant CardsPageParams() { return Params(WebSite::kCardsUrl, "IDS_DEMO_CARDS_TITLE"); }

}  // namespace demo
