#include <gmock/gmock.h>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "support/client/client.h"

namespace {

using test::Text;

constexpr wchar_t kPrivateMeeting[] = L"Schedule a private meeting";

// The menu under home's schedule button opens as the pointer comes to rest on its arrow, and a
// click on the arrow, which closes whatever the page had open, opens it again.
TEST(ScheduleMenuJourney, AClickOnTheArrowLeavesItsMenuOpen) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  user.WaitUntilShown("ScheduleMenuBtn");

  user.Hover("ScheduleMenuBtn");
  user.WaitUntilShown(Text(kPrivateMeeting));
  user.Click("ScheduleMenuBtn");
  user.WaitUntilShown(Text(kPrivateMeeting));

  user.Click(Text(kPrivateMeeting));
  user.WaitUntilShown("scheduleWnd/ScheduleView");
}

}  // namespace
