#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/guide.h"
#include "contract/scheme_launch.h"
#include "demo/account/account.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "support/client/client.h"
#include "ui/controller/controller_manager.h"

namespace {

using demo::World;
using test::Text;

class HomeJourney : public testing::Test {
 protected:
  void StartSignedIn() {
    account_.SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
  }

  static void EmptyTheCalendar() {
    auto& calendar = World::Get<demo::Calendar>();
    for (const demo::Appointment& appointment : calendar.Upcoming(0)) {
      calendar.Remove(appointment.id);
    }
  }

  static void FinishSingleSignOn() {
    CallPage(contract::page::kGuide, contract::scheme_launch::kSsoLogin,
             framework::Variant::Object({{contract::guide::kSsoAuthCode, "granted"}}));
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  demo::Account& account_ = World::Get<demo::Account>();
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
};

using HomeGallery = HomeJourney;

TEST_F(HomeGallery, TheStartPage) {
  client_.Start();
  user_.Shoot("start_page");
  const basalt::ManualClock clock;
  FinishSingleSignOn();
  user_.Shoot("start_page_signing_in");
}

TEST_F(HomeGallery, TheListItsMenuAndTheEmptyState) {
  StartSignedIn();
  user_.Shoot("home");
  user_.Click("moreBtn");
  user_.Shoot("home_menu");
  user_.Press(VK_ESCAPE);
  user_.Wheel("MeetingListListView", -3);
  World::Get<demo::Network>().up.Set(false);
  user_.Shoot("home_offline");
  World::Get<demo::Network>().up.Set(true);
  user_.WaitUntilGone("NetworkReconnectPromptBar");
  EmptyTheCalendar();
  user_.Shoot("home_empty");
}

}  // namespace
