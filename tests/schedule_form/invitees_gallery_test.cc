/*
 * Drives the whole scheduling form over the demo's models and shoots its invitee and host areas in
 * three situations: names typed and picked in the boxes, a paste far past the limit, and lists
 * handed over by Lattix. The identity decides which controls a test finds, so OpenForm runs before
 * any input. After that the driver acts as the user, waits for the control that shows the result,
 * and shoots; the expectations beside the shots pin texts and visibility that a picture alone
 * would not enforce.
 */
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/schedule_form.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/lattix_invitees.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "ui/controller/route_tables.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/view_holder.h"

namespace {

using demo::World;
using framework::Variant;

// The form's invitees and hosts on the demo, in a window of the schedule window's size: from the
// member boxes for a personal account, and from Lattix for the company's.
class ScheduleFormInviteesGallery : public testing::Test {
 protected:
  // Signs in before asking for the view model, so that the form starts from this identity's state,
  // and lets pending work finish before the test touches a control.
  void OpenForm(demo::Account::Identity identity) {
    World::Get<demo::Account>().SignIn(identity);
    form_ =
        MakeView<ScheduleMeetingView>(orvane::GetAppViewModel(contract::schedule_form::kModelId));
    form_->Init({}, window_.get());
    form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kShow, Variant());
    user_.RunUntilIdle();
  }

  // Members are destroyed in reverse order: the driver and the form go before the window they use,
  // and the demo world goes last.
  test::DemoWorld world_;
  test::TestWindow window_{R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <use skin="ScheduleForm.xml|ScheduleView"/>
      </window>)"};
  ViewHolder<ScheduleMeetingView> form_;
  test::Driver user_;
};

TEST_F(ScheduleFormInviteesGallery, MemberBoxes) {
  OpenForm(demo::Account::Identity::kPersonal);
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  // The "; " after a name ends it, so these two become members while "da" below stays a query.
  user_.Type(L"Mei Lin; Sofia Marino; ");
  user_.Type(L"da");
  user_.WaitUntilShown("SimMemberQueryListView");
  user_.Press(VK_DOWN);
  user_.Press(VK_DOWN);
  user_.Shoot("schedule_form_invitees");
  // Takes the highlighted suggestion as the third member: two typed and one picked make the 3
  // expected below.
  user_.Press(VK_RETURN);
  user_.Click("HostSearchContactFrame/SearchEdit");
  // The invitees are counted once, under them, against the meeting's limit.
  user_.WaitUntilShown("MemberCount");
  EXPECT_EQ(user_.TextOf("MemberCount"),
            test::InRunLanguage(L"3 of 300 invitees", L"已邀请 3/300 人"));
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchContactMemberCountTip"));
  user_.Shoot("schedule_form_invitees_picked");
}

// 5,000 names pasted into the invitees: what the form says of them is one statement.
TEST_F(ScheduleFormInviteesGallery, AListPastedPastTheLimit) {
  OpenForm(demo::Account::Identity::kPersonal);
  std::wstring names = L"Mei Lin; Sofia Marino; ";
  // The names run from "Guest 1000" to "Guest 5999", all different, so no entry can be dropped as
  // a duplicate.
  for (int i = 0; i < 5000; ++i) names += L"Guest " + std::to_wstring(1000 + i) + L"; ";
  user_.Click("InviteeSearchContactFrame/SearchEdit");
  hv::helper::CopyTextToClipboard(names);
  user_.Press({VK_CONTROL, 'V'});
  user_.WaitForText("InviteeSearchContactFrame/NicknameStatic", L"Mei Lin");
  // Under the form's own count of invitees against its limit, which stays.
  EXPECT_TRUE(user_.IsShown("InviteeSearchContactFrame/SearchContactErrorStatic"));
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchNoteStatic"));
  EXPECT_FALSE(user_.IsShown("InviteeSearchContactFrame/SearchContactMemberCountTip"));
  EXPECT_TRUE(user_.IsShown("MemberCount"));
  user_.Shoot("schedule_form_invitees_pasted_past_the_limit");
}

TEST_F(ScheduleFormInviteesGallery, LattixStrips) {
  RegisterMainRoutes();
  OpenForm(demo::Account::Identity::kCompany);
  using Kind = demo::LattixInvitees::Kind;
  World::Get<demo::LattixInvitees>().Add(Kind::kInvitees, {{"u1", "Priya Raman"},
                                                           {"u2", "Daniel Okafor"},
                                                           {"u3", "Mei Lin"},
                                                           {"u4", "Lucas Ferreira"},
                                                           {"u5", "Sofia Marino"},
                                                           {"u6", "Kenji Watanabe"},
                                                           {"u7", "Amara Nwosu"},
                                                           {"u8", "Daniela Costa"},
                                                           {"u9", "Dana Whitfield"}});
  // The second host has an id but no name, so the shot also covers an entry without one.
  World::Get<demo::LattixInvitees>().Add(Kind::kHosts, {{"u3", "Mei Lin"}, {"u4", ""}});
  user_.RunUntilIdle();
  user_.Shoot("schedule_form_invitees_lattix");

  user_.Click("editInviteExternalUserButton");
  user_.WaitUntilShown("InviteUserDetailsMainWnd");
  user_.Shoot("schedule_form_invitees_lattix_editor");
  // The fixture does not hold the editor, so the test closes it through its page before the window
  // and the world go.
  CallPage(contract::page::kEditLattixInvitees, contract::command::kClose);
}

}  // namespace
