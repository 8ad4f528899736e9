// A company account schedules a meeting whose invitees are picked in Lattix.

#include <gmock/gmock.h>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/personal_room/personal_room.h"
#include "demo/schedule/form/draft_meeting.h"
#include "demo/schedule/schedule_service.h"
#include "link/peer_process.h"
#include "ltapi/client_ipc.h"
#include "support/client/client.h"
#include "util/app_settings.h"

namespace {

using demo::World;
using test::Text;

class WorkplaceInviteesJourney : public testing::Test {
 protected:
  WorkplaceInviteesJourney() {
    // The vector that Lattix and the client agree on, which the peer uses too.
    util::app::WriteConfigInfo("lattix", "payload_iv", "000102030405060708090a0b0c0d0e0F");
  }
  ~WorkplaceInviteesJourney() override { util::app::WriteConfigInfo("lattix", "payload_iv", ""); }

  void OpenForm() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.Click("ScheduleBtn");
    user_.WaitUntilShown("scheduleWnd/inviteExternalUserButton");
  }

  // Asks Lattix through `button`, which does not answer in the 3 s that it is given: the window
  // says that it searches the directory instead. The caller holds a basalt::ManualClock.
  void AskLattixWhichDoesNotAnswer(const char* button) {
    user_.Click(button);
    user_.Advance(3000);
    user_.WaitForText("ToastContent/Content",
                      basalt::ToWide(demo::Text("IDS_DEMO_LATTIX_UNREACHABLE_USE_DIRECTORY")));
  }

  // From home, as the arrow beside "Meet now" offers it.
  void OpenPersonalRoom() {
    user_.Hover("MenuBtn");
    user_.Hover("PmiBtn");
    user_.Click("EditPmiBtn");
    user_.WaitUntilShown("PersonalMeetingSettingWnd");
    user_.MoveAway();
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

TEST_F(WorkplaceInviteesJourney, PicksThroughLattixAndDeletesTwoInTheEditor) {
  PeerProcess lattix(L"lattix_peer.exe");
  ASSERT_TRUE(user_.WaitUntil(ltapi::IsLattixRunning));
  OpenForm();
  user_.Click("scheduleWnd/inviteExternalUserButton");
  // Lattix's picker gives Ada, somebody without an id, and Grace.
  user_.WaitForText("ExternalInviteMemberTitleStatic", L"Invitees from Lattix (2)");
  EXPECT_FALSE(user_.IsShown("LoadingDialog"));
  EXPECT_TRUE(user_.IsShown("ExternalUserDetailFrame"));

  user_.Click("editInviteExternalUserButton");
  user_.WaitUntilShown("InviteUserDetailsMainWnd");
  user_.Click("InviteUserDetailsMainWnd/SearchEdit");
  user_.Type(L"gr");
  user_.WaitUntilGone(Text(L"ada"));
  user_.Click("ClearBtn");
  user_.Click(Text(L"ada"));
  user_.Click(Text(L"grace"));
  user_.Click("delButton");
  user_.WaitUntilShown("NoUserPanel");
  user_.Click("InviteUserDetailsMainWnd/cancelButton");
  user_.WaitUntilGone("InviteUserDetailsMainWnd");

  user_.WaitForText("ExternalInviteMemberTitleStatic", L"Invitees from Lattix (0)");
  EXPECT_FALSE(user_.IsShown("ExternalUserDetailFrame"));
}

// From the click on, the form shows that it waits for Lattix, until Lattix answers or its time
// is up.
TEST_F(WorkplaceInviteesJourney, TheFormShowsThatItWaitsForLattix) {
  basalt::ManualClock clock;
  OpenForm();
  user_.Click("scheduleWnd/inviteExternalUserButton");
  EXPECT_TRUE(user_.IsShown("LoadingDialog"));
  user_.Advance(2999);
  EXPECT_TRUE(user_.IsShown("LoadingDialog"));
  user_.Advance(1);
  user_.WaitForText("ToastContent/Content",
                    basalt::ToWide(demo::Text("IDS_DEMO_LATTIX_UNREACHABLE_USE_DIRECTORY")));
  EXPECT_FALSE(user_.IsShown("LoadingDialog"));
}

using WorkplaceInviteesGallery = WorkplaceInviteesJourney;

// Lattix does not answer: the form says so and searches the organisation's directory instead, for
// the invitees and the hosts, and so does the next form, at once.
TEST_F(WorkplaceInviteesGallery, WithoutLattixTheFormSearchesTheDirectory) {
  basalt::ManualClock clock;
  OpenForm();
  AskLattixWhichDoesNotAnswer("scheduleWnd/inviteExternalUserButton");
  user_.WaitUntilShown("scheduleWnd/InviteMemberFrame");
  EXPECT_FALSE(user_.IsShown("scheduleWnd/ExternalInviteMemberFrame"));
  EXPECT_FALSE(user_.IsShown("scheduleWnd/ExternalHostMemberFrame"));

  user_.Fill("scheduleWnd/SubjectEdit", L"Directory sync");
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  user_.Type(L"Priya Raman; Daniel Okafor; ");
  user_.WaitUntilShown(Text(L"Daniel Okafor"));
  user_.Click("HostSearchContactFrame/SearchEdit");
  user_.Type(L"Mei Lin; Lucas Ferreira; ");
  user_.WaitUntilShown(Text(L"Lucas Ferreira"));
  user_.Shoot("schedule_form_directory_without_lattix");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.Advance(2000);  // The server's answer.
  user_.WaitUntilShown("scheduleInviteWnd");
  const demo::ScheduledMeeting* meeting =
      World::Get<demo::ScheduleService>().Find(World::Get<demo::DraftMeeting>().appointment_id);
  ASSERT_NE(meeting, nullptr);
  EXPECT_THAT(meeting->request.invitees, testing::ElementsAre("Priya Raman", "Daniel Okafor"));
  EXPECT_THAT(meeting->request.hosts, testing::ElementsAre("Mei Lin", "Lucas Ferreira"));
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("scheduleInviteWnd");

  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/InviteMemberFrame");
  EXPECT_TRUE(user_.IsShown("scheduleWnd/HostMemberFrame"));
  EXPECT_FALSE(user_.IsShown("scheduleWnd/inviteExternalUserButton"));
}

// The personal room's hosts too: the window says that Lattix did not answer and searches the
// directory instead, as it does at once when it opens again.
TEST_F(WorkplaceInviteesGallery, WithoutLattixThePersonalRoomSearchesTheDirectoryForHosts) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  OpenPersonalRoom();
  EXPECT_FALSE(user_.IsShown("HostMemberFrame"));
  {
    basalt::ManualClock clock;
    AskLattixWhichDoesNotAnswer("HostExternalUserButton");
  }
  user_.WaitUntilShown("HostMemberFrame");
  EXPECT_FALSE(user_.IsShown("ExternalHostMemberFrame"));
  user_.Click("HostSearchContactFrame/SearchEdit");
  user_.Type(L"Mei Lin");
  user_.WaitUntilShown("SimMemberQueryListView");
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitForText("SelectedTable/NicknameStatic", L"Mei Lin");
  user_.Shoot("personal_room_directory_without_lattix");
  user_.Click("SaveButton");
  user_.WaitUntilGone("PersonalMeetingSettingWnd");
  EXPECT_THAT(World::Get<demo::PersonalRoom>().settings().host_ids, testing::ElementsAre("u1003"));

  OpenPersonalRoom();
  user_.WaitForText("SelectedTable/NicknameStatic", L"Mei Lin");
  EXPECT_TRUE(user_.IsShown("HostMemberFrame"));
  EXPECT_FALSE(user_.IsShown("ExternalHostMemberFrame"));
}

}  // namespace
