// The demo's web page on which a member is reported. Its looks are in DemoMemberReport.xml.

#include "demo/members/member_report_page.h"

#include "demo/core/text.h"
#include "demo/web/web_page.h"

namespace demo {
namespace {

void RunMemberReport(WebPage& page) {
  page.OnClick(L"submit",
               [&page] { page.SetText(L"answer", Text("IDS_DEMO_MEMBER_REPORT_SENT")); });
}

const WebPageRegistration kPage(kMemberReportUrl, L"DemoMemberReport.xml|MemberReportPage",
                                RunMemberReport);

}  // namespace
}  // namespace demo
