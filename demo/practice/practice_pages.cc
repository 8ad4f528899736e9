// The practice center's pages. Their looks are in DemoPages.xml.

#include "contract/practice_center.h"
#include "demo/core/model.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

void RunFirstStep(WebPage& page) {
  page.CallClient(script::kHoldCloseButton, true);
  page.OnClick(L"next", [&page] { page.Navigate(WebSite::kPracticeStepUrl); });
  page.OnScript([&page](const std::string& script) {
    if (script == script::kAskToLeave) page.SetText(L"status", Text("IDS_DEMO_PRACTICE_LEAVE"));
  });
}

void RunSecondStep(WebPage& page) {
  page.CallClient(script::kHoldCloseButton, false);
  page.OnClick(L"done", [&page] { page.CallClient(script::kClose); });
}

const WebPageRegistration kPages[] = {
    {WebSite::kPracticeUrl, L"DemoPages.xml|PracticePage", RunFirstStep},
    {WebSite::kPracticeStepUrl, L"DemoPages.xml|PracticeStepPage", RunSecondStep},
};

// The window's own model has nothing to add to the page's.
const ModelRegistration<ModelOf<contract::practice_center::Contract>> kRegistration(
    contract::practice_center::kModelId);

}  // namespace
}  // namespace demo
