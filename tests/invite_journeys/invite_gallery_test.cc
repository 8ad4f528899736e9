// The invite window as the demo fills it, opened from home and from a meeting.

#include <gtest/gtest.h>

#include "basalt/i18n.h"
#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/invite.h"
#include "contract/join_meeting.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/schedule_service.h"
#include "hv/button.h"
#include "hv/text.h"
#include "invite_journeys/qr_decoder.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "support/client/meeting_client.h"
#include "support/gui/clipboard.h"
#include "support/gui/screenshots.h"

namespace {

using demo::World;

class InviteGallery : public testing::Test {
 protected:
  InviteGallery() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.WaitUntilShown("MeetingItemFrame");
    const std::string code = basalt::ToUtf8(user_.TextOf("MeetingItemFrame/meetingCode"));
    link_ = World::Get<demo::MeetingDirectory>().Find(code)->join_url();
    user_.Hover("MeetingItemFrame");
    user_.Click("MeetingItemFrame/moreBtn");
    user_.Click(test::Text(test::InRunLanguage(L"Invite people", L"邀请")));
    user_.WaitUntilShown("InviteWnd");
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  std::string link_;  // Of the meeting of home's first row.
};

TEST_F(InviteGallery, TheQrCodeOnTheScreenScansAsTheMeetingsLink) {
  user_.WaitUntilShown("qrcodeImg");
  user_.WaitUntil([this] { return !user_.IsShown("qr_code_loading"); });
  user_.Shoot("invite_qrcode");
  EXPECT_EQ(test::DecodeQrCode(*user_.Capture("qrcodeImg")), link_);
}

// The window's title names the meeting from the start, whichever tab is in front.
TEST_F(InviteGallery, TheTitleStaysBetweenTabs) {
  user_.WaitUntilShown("qrcodeImg");
  const std::wstring title = user_.TextOf("panelTitle");
  EXPECT_NE(title, ZRLoadString(L"IDS_INVITE_WINDOW_TITLE"));
  for (const char* tab : {"copyTabBtn", "pstnTabBtn", "sipTabBtn"}) {
    user_.Click(tab);
    EXPECT_EQ(user_.TextOf("panelTitle"), title) << tab;
  }
}

TEST_F(InviteGallery, CopyPutsTheInvitationOnTheClipboard) {
  user_.Click("copyTabBtn");
  user_.WaitUntil([this] { return !user_.IsShown("loadingFrame"); });
  user_.Shoot("invite_copy");
  const std::wstring invitation = user_.TextOf("Content");
  EXPECT_NE(invitation.find(basalt::ToWide(link_)), std::wstring::npos);
  user_.Click("CopyInviteButton");
  EXPECT_NE(test::ClipboardText().find(L"\r\n" + basalt::ToWide(test::InRunLanguage(
                                                     "Join from the link: ", "点击链接入会："))),
            std::wstring::npos);
  user_.WaitUntilShown("ToastContent");
}

// From the keyboard alone: the window opens with the keyboard on its tabs, the arrows change the
// tab, Tab goes on into the page, Space copies, and Escape closes.
TEST_F(InviteGallery, TheKeyboardStartsOnTheTabsAndCopies) {
  const auto has_focus = [this](const char* name) {
    const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>(name);
    return frame && frame->HasFocus();
  };
  EXPECT_TRUE(user_.WaitUntil([&] { return has_focus("inviteTabctrl"); }));
  user_.Press(VK_RIGHT);
  user_.WaitUntilShown("CopyInviteButton");
  user_.WaitUntil([this] { return !user_.IsShown("loadingFrame"); });
  for (int stop = 0; stop < 3 && !has_focus("CopyInviteButton"); ++stop) user_.Press(VK_TAB);
  ASSERT_TRUE(has_focus("CopyInviteButton"));
  user_.Press(VK_SPACE);
  EXPECT_NE(test::ClipboardText().find(basalt::ToWide(link_)), std::wstring::npos);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("InviteWnd");
}

TEST_F(InviteGallery, ThePhoneTab) {
  user_.Click("pstnTabBtn");
  user_.WaitUntilShown("PhoneNumberEdit");
  // The country code is the accent's, as in the audio connection window.
  EXPECT_EQ(user_.Find<IHVStatic>("CountryCodePlus")->GetTextColor(), 0xFF006FFFu);
  user_.Shoot("invite_phone");
}

// Leaving the number's field while it is empty says nothing: the user has yet to type one.
TEST_F(InviteGallery, OnlyANumberThatWasTypedIsTooShort) {
  user_.Click("pstnTabBtn");
  user_.WaitUntilShown("PhoneNumberEdit");
  user_.Click("PhoneNumberEdit");
  user_.Click("NicknameEdit");
  user_.Advance(100);
  EXPECT_FALSE(user_.IsShown("PhoneNumberErrorStatic"));

  user_.Click("PhoneNumberEdit");
  user_.Type(L"12");
  user_.Click("NicknameEdit");
  user_.WaitForText("PhoneNumberErrorStatic",
                    test::InRunLanguage(L"This number is too short", L"号码位数不足"));
}

TEST_F(InviteGallery, ThePhoneAndRoomTabsCallWithTheSameButton) {
  user_.Click("pstnTabBtn");
  user_.WaitUntilShown("PhoneNumberEdit");
  const RECT phone = user_.Find("PstnInviteButton")->GetScreenRect();
  user_.Click("sipTabBtn");
  user_.WaitUntilShown("sipNumberEdit");
  const RECT room = user_.Find("sipInviteBtn")->GetScreenRect();
  EXPECT_EQ(phone.right - phone.left, room.right - room.left);
  EXPECT_EQ(phone.right, room.right);
}

TEST(InviteMeetingGallery, TheToolbarsInviteButtonOpensTheWindowForThisMeeting) {
  test::MeetingClient client(demo::MeetingDirectory::kPasswordCode);
  test::Driver& user = client.user;
  user.WaitUntilShown("inviteButton");
  user.Click("inviteButton");
  user.WaitUntilShown("InviteWnd");
  user.WaitUntil([&] { return !user.IsShown("qr_code_loading"); });
  EXPECT_EQ(test::DecodeQrCode(*user.Capture("qrcodeImg")),
            "https://meeting.orvane.example/j/100200301");
  user.Click("copyTabBtn");
  user.WaitUntil([&] { return !user.IsShown("loadingFrame"); });
  EXPECT_NE(user.TextOf("panelTitle").find(L"100 200 301"), std::wstring::npos);
  EXPECT_NE(user.TextOf("Content").find(L"2468"), std::wstring::npos);  // Its password.
  user.Shoot("invite_in_meeting");
}

TEST_F(InviteGallery, TheSipTabCallsARoomPickedByCityAndBuilding) {
  const auto text = [](const wchar_t* english, const wchar_t* chinese) {
    return test::Text(test::InRunLanguage(english, chinese));
  };
  user_.Click("sipTabBtn");
  user_.WaitUntilShown("sipNumberEdit");
  user_.Type(L"not a number!");
  user_.WaitUntilShown("sipNumberErrorStatic");
  EXPECT_FALSE(user_.Find<IHVButton>("sipInviteBtn")->IsEnabled());
  user_.Shoot("invite_sip_error");

  user_.Click("sipRoomChooseBtn");
  user_.WaitUntilShown("SipRoomChooseWnd");
  // Before a building is picked, the rooms are the first building's, which a room marks.
  user_.Click(text(L"4F Pier", L"4F 码头"));
  user_.Shoot("invite_sip_first_building");
  user_.Click(text(L"Shanghai", L"上海"));
  user_.Click(text(L"Bund Center", L"外滩中心"));
  user_.Click(text(L"12F Pearl", L"12F 明珠"));
  user_.Shoot("invite_sip_rooms");
  user_.Click("confirmButton");
  user_.WaitUntilGone("SipRoomChooseWnd");
  EXPECT_EQ(user_.TextOf("sipNumberEdit"), L"6122@sip.orvane.example");
  EXPECT_EQ(user_.TextOf("sipRoomNameEdit"), test::InRunLanguage(L"Pearl", L"明珠"));
  EXPECT_FALSE(user_.IsShown("sipNumberErrorStatic"));
  user_.Shoot("invite_sip");

  // The page waits for the server, and is given back as the call goes out.
  const basalt::ManualClock clock;
  user_.Click("sipInviteBtn");
  EXPECT_FALSE(user_.Find("SipTabPage")->IsEnabled());
  user_.Advance(demo::kServerDelayMs);
  EXPECT_TRUE(user_.Find("SipTabPage")->IsEnabled());
  // Worded as the phone tab's call, which also goes on while the toast shows.
  user_.WaitForText("ToastContent/Content",
                    test::InRunLanguage(L"Calling Pearl…", L"正在呼叫 明珠…"));
  user_.WaitUntil([this] { return user_.TextOf("sipNumberEdit").empty(); });
}

// A window that shares the meeting under a title of its own, as scheduling opens it, has the
// invitation to copy alone, without the tabs.
TEST_F(InviteGallery, AWindowUnderItsOwnTitleOffersTheInvitationAlone) {
  CallPage(contract::page::kInvite, contract::command::kClose);
  user_.WaitUntilGone("InviteWnd");
  const std::string code = link_.substr(link_.rfind('/') + 1);
  CallPage(contract::page::kInvite, contract::command::kShow,
           framework::Variant::Object({{contract::join_meeting::kMeetingCode, code},
                                       {contract::param::kFromWhere, contract::page::kSchedule},
                                       {contract::invite::kShareViewTitle, "Share the review"}}));
  user_.WaitUntilShown("CopyInviteButton");
  user_.WaitUntil([this] { return !user_.IsShown("loadingFrame"); });
  EXPECT_EQ(user_.TextOf("panelTitle"), L"Share the review");
  EXPECT_FALSE(user_.IsShown("inviteTabctrl"));
  EXPECT_FALSE(user_.IsShown("qrcodeImg"));
  EXPECT_NE(user_.TextOf("Content").find(basalt::ToWide(link_)), std::wstring::npos);

  // Scheduling's invitation also goes into the calendar, as a file of that meeting.
  user_.Click("SyncCalendarButton");
  ASSERT_EQ(client_.shell.opened.size(), 1u);
  EXPECT_TRUE(client_.shell.opened[0].target.ends_with(basalt::ToWide("meeting_" + code + ".ics")));
}

TEST_F(InviteGallery, AMeetingWithoutAPictureOffersToTryAgain) {
  CallPage(contract::page::kInvite, contract::command::kClose);
  user_.WaitUntilGone("InviteWnd");
  CallPage(contract::page::kInvite, contract::command::kShow,
           framework::Variant::Object({{contract::invite::kMeetingCode, "999000111"}}));
  user_.WaitUntilShown("retryButton");
  user_.Shoot("invite_qrcode_error");
  user_.Click("retryButton");
  user_.WaitUntilShown("qr_code_loading");
  user_.WaitUntilShown("retryButton");
}

// The invitation to a meeting that the user scheduled with a password and a waiting room, for
// signed-in users, as home opens it by the meeting's date.
TEST_F(InviteGallery, TheInvitationToAProtectedMeeting) {
  CallPage(contract::page::kInvite, contract::command::kClose);
  user_.WaitUntilGone("InviteWnd");
  const std::time_t now = std::time(nullptr);
  const auto answer =
      World::Get<demo::ScheduleService>().Schedule({.subject = "Design review",
                                                    .password = "2468",
                                                    .begin = now / 1800 * 1800 + 86400,
                                                    .end = now / 1800 * 1800 + 86400 + 3600,
                                                    .membership = 1,
                                                    .waiting_room = true},
                                                   now);
  ASSERT_NE(answer.meeting, nullptr);
  const demo::MeetingInfo meeting{.code = answer.meeting->code};
  CallPage(contract::page::kInvite, contract::command::kShow,
           framework::Variant::Object({{contract::copy_invite::kMeetingId,
                                        static_cast<int64_t>(answer.meeting->appointment_id)},
                                       {contract::invite::kMeetingCode, answer.meeting->code},
                                       {contract::invite::kFormattedCode, meeting.formatted_code()},
                                       {contract::param::kFromWhere, contract::page::kMain}}));
  user_.Click("copyTabBtn");
  user_.WaitUntil([this] { return !user_.IsShown("loadingFrame"); });
  EXPECT_NE(user_.TextOf("Content").find(test::InRunLanguage(
                L"Anyone signed in with the meeting ID and its password can join once the host "
                L"admits them.",
                L"登录用户凭会议号和密码即可入会，需经主持人准入。")),
            std::wstring::npos);
  user_.Shoot("invite_copy_protected");
}

}  // namespace
