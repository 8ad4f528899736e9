#include <gmock/gmock.h>

#include "schedule/search_box_host.h"
#include "support/demo/demo_world.h"
#include "uikit/helper/hv_helper_func.h"

namespace {

using namespace contract::schedule_search;

// The boxes on the demo's search, as a user fills them.
class MemberSearchGallery : public SearchBoxTest {
 protected:
  MemberSearchGallery() { Open(); }

  test::DemoWorld world_;
};

TEST_F(MemberSearchGallery, InviteesAndHosts) {
  host_->invitees->SetMemberTitle("Invitees");
  host_->invitees->SetSearchPrompt("Search by name or department");
  host_->hosts->SetMemberTitle("Hosts");
  host_->hosts->SetSearchPrompt("Search by name");
  host_->hosts->ShowSearchContactNewImage(true);
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  user_.Type(L"Mei Lin; Sofia Marino; ");
  user_.Type(L"d");
  user_.WaitUntilShown("SimMemberQueryListView");
  user_.Press(VK_DOWN);
  user_.Shoot("schedule_member_search");

  user_.Press(VK_RETURN);
  user_.Type(L"zq");
  user_.WaitUntilShown("NotFoundFrame");
  user_.Shoot("schedule_member_search_none");
}

TEST_F(MemberSearchGallery, ManyInviteesCollapse) {
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  hv::helper::CopyTextToClipboard(
      L"Mei Lin;Sofia Marino;Kenji Watanabe;Dana Whitfield;Diego Alvarez;Dmitri Volkov;Deepa Nair");
  user_.Press({VK_CONTROL, 'V'});
  user_.WaitUntilShown("SearchContactExpandBtn");
  user_.Click("Elsewhere");
  user_.Shoot("schedule_member_search_collapsed");
  user_.Click("SearchContactExpandBtn");
  user_.Shoot("schedule_member_search_expanded");
}

TEST_F(MemberSearchGallery, PastedNamesThatNobodyHas) {
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  hv::helper::CopyTextToClipboard(L"Mei Lin; Mei; Nobody Here;");
  user_.Press({VK_CONTROL, 'V'});
  user_.WaitUntilShown("InviteeSearchContactFrame/SearchContactErrorStatic");
  user_.Shoot("schedule_member_search_unknown_names");
}

// A pasted name that no member has is not dropped unseen: the box names it.
using PastedNamesTest = MemberSearchGallery;
TEST_F(PastedNamesTest, NamesThatNobodyHasAreNamedInTheBox) {
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  hv::helper::CopyTextToClipboard(L"Mei Lin; Mei; Nobody Here;");
  user_.Press({VK_CONTROL, 'V'});
  user_.WaitForText("InviteeSearchContactFrame/NicknameStatic", L"Mei Lin");
  EXPECT_TRUE(user_.IsShown("InviteeSearchContactFrame/SearchContactErrorStatic"));
  EXPECT_EQ(user_.TextOf("InviteeSearchContactFrame/SearchContactErrorStatic"),
            L"Not found: Mei; Nobody Here");

  // The error goes with the next change of the list.
  user_.Click("InviteeSearchContactFrame/CloseBtn");
  user_.WaitUntilGone("InviteeSearchContactFrame/SearchContactErrorStatic");
}

}  // namespace
