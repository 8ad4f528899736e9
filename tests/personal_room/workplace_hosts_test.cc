// The personal room's hosts picked in Lattix, whose side is the peer of the link's tests.

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/lattix.h"
#include "contract/pages.h"
#include "contract/personal_meeting_setting.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "link/lattix_agreement.h"
#include "link/peer_process.h"
#include "ltapi/client_ipc.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "support/shell/recording_shell.h"
#include "ui/personal_meeting/personal_meeting_setting_controller.h"
#include "ui/schedule/lattix/lattix_picker.h"
#include "ui/schedule/lattix/lattix_sdk_instance.h"

namespace {

using namespace contract::personal_meeting_setting;
namespace command = contract::command;
namespace lattix = contract::lattix;
namespace search = contract::schedule_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// Hosts(2) holds host0 and host1; Hosts(0) holds an empty list, not a null one.
Variant Hosts(int count) {
  auto hosts = Variant::Array();
  for (int i = 0; i < count; ++i) {
    hosts.Append(Variant::Object({{lattix::kOpenUserId, "host" + std::to_string(i)}}));
  }
  return Variant::Object({{kAppointedHostList, hosts}});
}

// The order of the members matters. lattix_ is built on lattix_model_ and lent_ on lattix_, and
// page_ follows them, so the page is destroyed before lent_ ends. The constructor publishes no
// Lattix user; a test that needs a session does so itself.
class WorkplaceHostsTest : public testing::Test {
 protected:
  WorkplaceHostsTest() {
    page_.set_runtime(&runtime_);
    runtime_.WhenCreated(kModelId, [](test::RecordingViewModel& model) {
      model.Publish(Property::kWorkplaceHostMode, true);
      model.Publish(Property::kMeeting, Variant::Object({{kPersonalMeetingId, "2025550123"}}));
    });
  }
  ~WorkplaceHostsTest() override { page_.Call(command::kClose, {}); }

  void Show() {
    page_.Call(command::kShow, {});
    model_->actions.Take();
  }

  int StripWidth() {
    const RECT rect = user_.Find("ExternalHostUserListFrame")->GetRect();
    return rect.right - rect.left;
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{contract::page::kPersonalMeetingSetting};
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  basalt::ManualClock clock_;
  test::RecordingShell shell_;
  const std::shared_ptr<test::RecordingViewModel> lattix_model_ = runtime_.Model(lattix::kModelId);
  LattixAgreement agreement_{*lattix_model_};
  LattixSDKInstance lattix_{lattix_model_};
  ScopedLattixInstance lent_{lattix_};
  PersonalMeetingSettingController page_;
  test::Driver user_;
};

TEST_F(WorkplaceHostsTest, ShowsAtMostSevenAvatarsAndMarksTheRest) {
  Show();
  EXPECT_TRUE(user_.IsShown("ExternalHostMemberFrame"));
  EXPECT_FALSE(user_.IsShown("ExternalHostUserDetailFrame"));
  // The queue is drained before the strip is measured, so that any layout put off until then is
  // done. Four avatars of 32 make 128.
  model_->Publish(Property::kAppointedHosts, Hosts(4));
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown("ExternalHostUserDetailFrame"));
  EXPECT_FALSE(user_.IsShown("HostHasMore"));
  EXPECT_EQ(StripWidth(), 4 * 32);
  // Eight hosts still give a strip of seven, 7 * 32 = 224, and the marker stands for the eighth.
  model_->Publish(Property::kAppointedHosts, Hosts(8));
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown("HostHasMore"));
  EXPECT_EQ(StripWidth(), 7 * 32);
  model_->Publish(Property::kAppointedHosts, Hosts(0));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("ExternalHostUserDetailFrame"));
}

TEST_F(WorkplaceHostsTest, SaveSendsOnlyTheSettingsAndTheEditorsListGoesToTheModel) {
  Show();
  user_.Click("SaveButton");
  // One action alone comes from the save. Without the workplace mode a host list goes ahead of it,
  // but here the hosts reach the model as they are picked.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(testing::Field(&Sent::id, 1)));
  user_.Click("HostExternalUserButton");
  // The click starts a session that fails without a user; its actions are taken away here so that
  // the editor's list stands alone below.
  model_->actions.Take();
  const auto list = Hosts(2)[kAppointedHostList];
  // The page passes the list on as it is and changes only its key, from kInviteListArray to
  // kAppointedHostList.
  page_.Call(contract::schedule_invite_lattix::kUpdateLattixHostList,
             Variant::Object({{contract::schedule_invite_lattix::kInviteListArray, list}}));
  EXPECT_THAT(
      model_->actions.Take(),
      ElementsAre(Sent(Action::kWorkplaceHostList, Variant::Object({{kAppointedHostList, list}}))));
}

TEST_F(WorkplaceHostsTest, WithoutALattixUserTheSessionFails) {
  Show();
  user_.Click("HostExternalUserButton");
  // The click is reported first; then, as no kUser was published, the failure names the unknown
  // user.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kHostSearchFocused),
                          Sent(Action::kSessionFailed,
                               contract::schedule_invite_lattix::kSessionUnknownUser)));
}

TEST_F(WorkplaceHostsTest, PicksThroughThePeer) {
  lattix_model_->Publish(lattix::Property::kUser, Variant::Object({{lattix::kUserId, "me"}}));
  PeerProcess peer(L"lattix_peer.exe");
  ASSERT_TRUE(user_.WaitUntil(ltapi::IsLattixRunning));
  Show();
  user_.Click("HostExternalUserButton");
  // The picks come from another process, so their arrival is waited for. Count() leaves the record
  // as it is, and Last() can still read it.
  ASSERT_TRUE(user_.WaitUntil([&] { return model_->actions.Count(Action::kHostList) == 1; }));
  const Variant sent = model_->actions.Last(Action::kHostList);
  EXPECT_EQ(sent[kSelectMemberMode], kWorkplacePickMode);
  const auto picked = [](const char* id) {
    return Variant::Object(
        {{lattix::kOpenUserId, id}, {contract::schedule_invite_lattix::kName, ""}});
  };
  // The pick without an id is passed on in its place between the others rather than left out, and
  // it doesn't count as a failed pick.
  EXPECT_EQ(sent[search::kMemberList],
            Variant::Array({picked("ada"), picked(""), picked("grace")}));
  EXPECT_EQ(model_->actions.Count(Action::kPickFailed), 0);
}

}  // namespace
