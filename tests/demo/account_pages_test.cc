// The buttons that lead to the account's pages on the web, and to the invite window.

#include <gmock/gmock.h>

#include "contract/browser.h"
#include "contract/invite.h"
#include "contract/pages.h"
#include "contract/pay_info.h"
#include "contract/profile.h"
#include "contract/quick_meeting_setting.h"
#include "contract/router.h"
#include "contract/schedule_form.h"
#include "contract/toolbar.h"
#include "contract/watermark.h"
#include "demo/account/account.h"
#include "demo/meeting/meeting.h"
#include "demo/toolbar/toolbar_state.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using framework::Variant;
using test::ModelProbe;

// One row of the button table. The probe attaches to `model` and sends it `action` with
// `argument`; the page event must then carry `scheme` and `url`. The action is a plain int because
// the models each have an Action enum of their own, and `button` serves only to name the row in a
// failure.
struct PageCase {
  const char* button;
  contract::ModelId model;
  int action;
  Variant argument;
  const char* scheme;
  const char* url;
};

// Returns the page event that the probe recorded last. The scheme lies at its top level, while
// what the page is given, such as a URL or a meeting code, is nested under kParam.
Variant OpenedPage(const ModelProbe& probe) {
  return probe.routes.Last(contract::router::Event::kPage);
}

TEST(AccountPagesTest, EachButtonOpensItsPageOnTheDemosWeb) {
  namespace profile = contract::profile;
  namespace pay = contract::pay_info;
  // The web row is the one that passes its URL in, so the page must show that very URL; the others
  // must lead to a fixed one. The cards row has a scheme of its own, yet its URL is read under the
  // same key as the rest.
  const PageCase cases[] = {
      {"profile's Upgrade",
       profile::kModelId,
       static_cast<int>(profile::Action::kUpgrade),
       {},
       contract::page::kStandardWebview,
       WebSite::kPlansUrl},
      {"profile's Feedback",
       profile::kModelId,
       static_cast<int>(profile::Action::kFeedback),
       {},
       contract::page::kStandardWebview,
       WebSite::kFeedbackUrl},
      {"profile's cards",
       profile::kModelId,
       static_cast<int>(profile::Action::kCards),
       {},
       contract::page::kMyCardList,
       WebSite::kCardsUrl},
      {"profile's web row", profile::kModelId, static_cast<int>(profile::Action::kOpenWeb),
       Variant::Object({{profile::kUrl, WebSite::kHelpUrl}}), contract::page::kStandardWebview,
       WebSite::kHelpUrl},
      {"card's Upgrade", pay::kModelId, static_cast<int>(pay::Action::kClick),
       Variant::Object({{pay::kTag, 1}, {pay::kFrom, 0}}), contract::page::kStandardWebview,
       WebSite::kPlansUrl},
      {"card's Renew",
       pay::kModelId,
       static_cast<int>(pay::Action::kDetailClick),
       {},
       contract::page::kStandardWebview,
       WebSite::kPlansUrl},
      {"watermark's Upgrade",
       contract::watermark::kModelId,
       static_cast<int>(contract::watermark::Action::kPay),
       {},
       contract::page::kStandardWebview,
       WebSite::kPlansUrl},
      {"schedule form's pay tips", contract::schedule_form::kModelId,
       static_cast<int>(contract::schedule_form::Action::kPayTipsLink),
       Variant::Object({{contract::schedule_form::kFrom, 1}}), contract::page::kStandardWebview,
       WebSite::kPlansUrl},
  };
  for (const PageCase& test : cases) {
    SCOPED_TRACE(test.button);
    // A new world and probe for each row keep the page and toasts of one button from counting for
    // the next.
    test::DemoWorld world;
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    const auto probe = ModelProbe::Attach(test.model);
    // The table holds the action as an int, so it goes through framework::Id to become what
    // SendAction takes.
    probe->SendAction(framework::Id(test.action), test.argument);
    const Variant page = OpenedPage(*probe);
    EXPECT_EQ(page.GetStr(contract::router::kScheme), test.scheme);
    const std::string url = page[contract::router::kParam].GetStr(contract::standard_webview::kUrl);
    EXPECT_EQ(url, test.url);
    // The page is on the demo's web, so it shows rather than its error layer.
    EXPECT_NE(WebPageRegistration::Find(url), nullptr);
    EXPECT_THAT(probe->toasts, testing::IsEmpty());
  }
}

// Home's menu of the personal room copies its invitation where it is, as the invite window's copy
// does, and opens nothing.
TEST(AccountPagesTest, CopyInvitationCopiesThePersonalRoomsInvitationAndSaysSo) {
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  const auto menu = ModelProbe::Attach(contract::quick_meeting_setting::kModelId);
  menu->SendAction(contract::quick_meeting_setting::Action::kCopyInvitation);
  // The absence of a page event is what sets copying in place apart from opening the invite
  // window.
  EXPECT_EQ(menu->routes.Count(contract::router::Event::kPage), 0);
  EXPECT_THAT(menu->toasts, testing::ElementsAre("The invitation is copied"));
}

TEST(AccountPagesTest, TheMoreMenusInviteOpensTheInviteWindowOnTheMeeting) {
  test::DemoWorld world;
  Meeting& meeting = World::Get<Meeting>();
  // The window must be given the code of the meeting that the user is in, so nothing below has a
  // meaning unless the join succeeds.
  ASSERT_EQ(meeting.Join({.code = MeetingDirectory::kOrdinaryCode}), JoinResult::kJoined);
  const auto toolbar = ModelProbe::Attach(contract::toolbar::kModelId);
  // The menu's rows share one action, and kSelectedId tells which of them was chosen.
  toolbar->SendAction(contract::toolbar::Action::kMoreRowChosen,
                      Variant::Object({{contract::toolbar::kSelectedId, DemoRow::kInvite}}));
  const Variant page = OpenedPage(*toolbar);
  EXPECT_EQ(page.GetStr(contract::router::kScheme), contract::page::kInvite);
  // Compared with the code that the meeting itself reports rather than with the constant used to
  // join.
  EXPECT_EQ(page[contract::router::kParam].GetStr(contract::invite::kMeetingCode),
            meeting.info().code);
  EXPECT_THAT(toolbar->toasts, testing::IsEmpty());
}

}  // namespace
}  // namespace demo
