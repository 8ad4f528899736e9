// The member list on the demo's meetings, as the member panel feeds it.
#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "demo/meeting/invitees.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/members/member_row_model.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "ui/webview/simple_webview_factory.h"

namespace {

using demo::World;
using framework::Variant;

// Each test brings the meeting into a state, feeds the list and takes pictures of it. Join has to
// run first, since it creates list_, which Feed and the rows need.
class MemberRowsGallery : public testing::Test {
 protected:
  // The list is built only after the meeting has been joined, and put in the window's content
  // panel.
  void Join(const char* code) {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    ASSERT_EQ(meeting_.Join({.code = code}), demo::JoinResult::kJoined);
    list_ = MakeView<InMeetingMembersListView>(nullptr);
    list_->Init({}, window_.Find<IHVFrame>(L"contentPanel"));
  }
  ~MemberRowsGallery() override {
    // The list is null if Join never got as far as making it. It is disposed of in the
    // destructor's body, while the window that holds it still exists.
    if (list_) list_->Dispose();
  }

  // As the member panel orders them: the user, the others, then the invitees.
  void Feed() {
    // Members go in as bare ids, which their rows look up, while invitees go in as full records.
    auto members = Variant::Array();
    for (const demo::Member& member : meeting_.roster.members()) members.Append(member.id);
    for (const demo::Invitee& invitee : World::Get<demo::Invitees>().list()) {
      members.Append(demo::DescribeInvitee(invitee));
    }
    list_->UpdateMemberList(members);
    user_.RunUntilIdle();
  }
  IHVFrame* Row(int index) {
    return user_.Find<IOVListView>("memberListView")->GetVisibleItem(index);
  }

  test::DemoWorld world_;
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
  test::TestWindow window_{R"(
      <window size="340 520" background="surface" layout="column">
        <frame name="contentPanel" size="fill"/>
      </window>)"};
  std::shared_ptr<InMeetingMembersListView> list_;
  test::Driver user_;
};

TEST_F(MemberRowsGallery, AsHost) {
  Join(demo::MeetingDirectory::kOrdinaryCode);
  const auto& members = meeting_.roster.members();
  // Each of these members shows a different state, so one picture covers them all.
  meeting_.roster.SetMic(members[1].id, true);
  meeting_.roster.SetSpeakingLevel(members[1].id, 80);
  meeting_.roster.SetCamera(members[2].id, true);
  meeting_.roster.SetHandRaised(members[3].id, true);
  meeting_.roster.SetNetworkQuality(members[4].id, demo::NetworkQuality::kBad);
  // A long name gives way to the guest's role.
  meeting_.roster.SetName(members[5].id, "Sofia Marino Castellanos de la Vega");
  World::Get<demo::Invitees>().Reset(
      {{.id = "invitee-1", .name = "Wen Li", .status = demo::Invitee::Status::kCalling},
       {.id = "invitee-2", .name = "Tomás Ruiz", .status = demo::Invitee::Status::kDeclined}});
  Feed();
  user_.Hover(Row(1));
  // The tip is awaited so that the picture has it.
  user_.WaitUntilShown("MemberDetailTips/infoStatic");
  user_.Shoot("members_rows_host");

  user_.Click("moreActionBtn");
  user_.WaitUntilShown("actionCtrlMenu");
  user_.Shoot("members_row_menu");
  // Closes the first menu before the right click opens another.
  user_.Press(VK_ESCAPE);

  // Rows count from zero and the members come first, so the index equal to their number is the
  // first invitee.
  user_.RightClick(Row(static_cast<int>(members.size())));
  user_.WaitUntilShown("rightClickMenu");
  user_.Shoot("members_invitee_menu");
}

TEST_F(MemberRowsGallery, Large) {
  Join(demo::MeetingDirectory::kLargeCode);
  Feed();
  user_.Hover(Row(4));
  user_.Shoot("members_rows_large");
}

TEST_F(MemberRowsGallery, AsPlainMember) {
  Join(demo::MeetingDirectory::kMemberCode);
  Feed();
  // Row 0 is the user's own and row 1 another member's, whose buttons differ.
  user_.Hover(Row(0));
  user_.Shoot("members_rows_own");
  user_.Hover(Row(1));
  user_.Click("moreActionBtn");
  user_.WaitUntilShown("actionCtrlMenu");
  user_.Shoot("members_rows_member");

  // These clicks lead from the open menu to the sent report, and the picture waits for the answer.
  user_.Click("0");
  user_.Click("submit");
  user_.WaitUntilShown("answer");
  user_.Shoot("members_report_page");
  // The factory is a single instance that outlives the test, so the page is closed here and not
  // left to the next one.
  SimpleWebviewFactory::GetInstance().CloseAllViews();
}

}  // namespace
