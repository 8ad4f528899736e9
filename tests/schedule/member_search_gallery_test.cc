#include <gmock/gmock.h>

#include <cwchar>

#include "schedule/search_box_host.h"
#include "support/demo/demo_world.h"
#include "support/gui/screenshots.h"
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

// A list longer than the box takes keeps the names that fit whole, and says how many it left out:
// none is cut, nor named as not found for being cut.
TEST_F(MemberSearchGallery, AListTooLongKeepsTheNamesThatFitWholeAndCountsTheRest) {
  std::wstring names = L"Mei Lin; Sofia Marino; ";
  for (int i = 0; i < 5000; ++i) {
    wchar_t guest[16];
    std::swprintf(guest, std::size(guest), L"Guest %04d; ", i);
    names += guest;
  }
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  hv::helper::CopyTextToClipboard(names);
  user_.Press({VK_CONTROL, 'V'});
  user_.WaitForText("InviteeSearchContactFrame/NicknameStatic", L"Mei Lin");
  // 200 characters hold the two members and 14 guests whole; the fifteenth would be cut. What
  // the box did with the rest reads as one statement, in place of the count.
  const auto statement = [&] {
    return user_.TextOf("InviteeSearchContactFrame/SearchContactErrorStatic");
  };
  const std::wstring left_out = test::InRunLanguage(
      L"; Guest 0013. 4986 more names were not taken: the box holds 200 "
      L"characters at a time",
      L"; Guest 0013。另有 4986 个姓名未添加：此框一次最多容纳 200 个字符");
  EXPECT_TRUE(statement().ends_with(left_out)) << statement().substr(statement().size() - 60);
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchNoteStatic"));
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchContactMemberCountTip"));
  user_.Shoot("schedule_member_search_list_too_long");
  // Typing again leaves the names not found. The invitees' count is the form's, under the box.
  user_.Type(L"M");
  EXPECT_TRUE(statement().ends_with(L"; Guest 0013")) << statement();
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchNoteStatic"));
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchContactMemberCountTip"));
}

}  // namespace
