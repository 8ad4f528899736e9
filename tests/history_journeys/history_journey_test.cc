// The history, a meeting's detail and its chat record, from home, on the demo's own models.

#include <gtest/gtest.h>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/history/history_rows.h"
#include "demo/history/past_chat.h"
#include "demo/history/past_meetings.h"
#include "demo/meeting/meeting.h"
#include "demo/schedule/schedule_service.h"
#include "hv/button.h"
#include "support/client/client.h"
#include "support/gui/screenshots.h"
#include "uikit/control/ov_list_view.h"

namespace {

using test::Text;

class HistoryJourney : public testing::Test {
 protected:
  HistoryJourney() {
    demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    client_.Start();
    user_.Click(Text(L"History"));
    user_.WaitUntilShown("MeetingHistoryWnd");
  }

  // The history lists the latest first.
  const demo::PastMeeting& Nth(size_t n) {
    return *demo::World::Get<demo::PastMeetings>().Find({})[n];
  }

  void OpenDetail(const demo::PastMeeting& meeting) {
    user_.DoubleClick(Text(basalt::ToWide(meeting.subject)));
    user_.WaitForText("MeetingDetailWnd/Subject", basalt::ToWide(meeting.subject));
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

// A meeting whose room has closed is only looked at; the latest one, whose room is open, can be
// joined again.
TEST_F(HistoryJourney, OnlyAMeetingWhoseRoomIsOpenOffersToJoin) {
  // Only the state of a meeting in progress is written in green.
  const auto green = [this](const wchar_t* text) {
    return user_.Find(Text(text))->GetName() == L"DetailItemGreenValue";
  };
  OpenDetail(Nth(1));
  EXPECT_FALSE(green(basalt::ToWide(demo::FormattedCode(Nth(1).code)).c_str()));
  EXPECT_EQ(user_.TextOf("JoinEndNormalBtn"), L"Meeting ended");
  EXPECT_FALSE(user_.Find("JoinEndNormalBtn")->IsEnabled());
  EXPECT_FALSE(user_.IsShown("JoinEndHighBtn"));
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("MeetingDetailWnd");

  OpenDetail(Nth(0));
  EXPECT_TRUE(green(L"In progress"));
  EXPECT_FALSE(green(basalt::ToWide(demo::FormattedCode(Nth(0).code)).c_str()));
  EXPECT_EQ(user_.TextOf("JoinEndHighBtn"), L"Join meeting");
  user_.Click("JoinEndHighBtn");
  user_.WaitUntilShown("micButton");
}

// The record opens from the detail with the meeting's messages; clearing it asks first, and a
// no keeps it.
TEST_F(HistoryJourney, TheChatRecordShowsTheMeetingsMessagesAndIsClearedOnlyOnAYes) {
  const demo::PastMeeting& latest = Nth(0);
  OpenDetail(latest);
  user_.Wheel("MeetingDetailWnd/ListView", -10);
  user_.Click(Text(L"View"));
  user_.WaitForText("RecordTitle", L"Chat record · " + basalt::ToWide(latest.subject));
  auto& chats = demo::World::Get<demo::PastChats>();
  ASSERT_FALSE(chats.Of(latest).empty());

  user_.Click("RecordClearAll");
  user_.WaitUntilShown(Text(L"Clear this meeting's chat record?"));
  user_.Click(Text(L"Cancel"));
  user_.WaitUntilGone(Text(L"Clear this meeting's chat record?"));
  EXPECT_TRUE(user_.IsShown("ChatRecordWnd"));
  EXPECT_FALSE(chats.Of(latest).empty());

  user_.Click("RecordClearAll");
  user_.Click(Text(L"Clear"));
  user_.WaitUntilGone("ChatRecordWnd");
  EXPECT_TRUE(chats.Of(latest).empty());
}

// By the keyboard alone: a meeting's detail opens from its row, Escape closes it, and the keyboard
// is back on that row, where Down goes on to the next meeting.
TEST_F(HistoryJourney, EscapeFromTheDetailGivesTheKeyboardBackToTheRow) {
  constexpr char kRows[] = "MeetingHistoryListView/proxy_content_view";
  const auto list = user_.Find<IOVListView>("MeetingHistoryListView");
  user_.Press(VK_DOWN);
  ASSERT_TRUE(user_.Find(kRows)->HasFocus());
  const int chosen = list->GetSelectedIndex();
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("MeetingDetailWnd");
  ASSERT_TRUE(user_.WaitUntil([&] { return user_.Find("MeetingDetailWnd")->HasFocus(); }));
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("MeetingDetailWnd");

  EXPECT_TRUE(user_.WaitUntil([&] { return user_.Find("MeetingHistoryWnd")->HasFocus(); }));
  EXPECT_TRUE(user_.Find(kRows)->HasFocus());
  user_.Press(VK_DOWN);
  EXPECT_GT(list->GetSelectedIndex(), chosen);
}

// The documents shared in a meeting open from its detail, in a window of their own.
TEST_F(HistoryJourney, AMeetingsDocumentsOpenFromItsDetail) {
  const demo::PastMeeting& latest = Nth(0);
  ASSERT_FALSE(latest.documents.empty());
  OpenDetail(latest);
  user_.Click(Text(L"Open"));
  user_.WaitUntilShown("documentWnd");
  user_.Click("documentWnd/sysButton/closebutton");
  user_.WaitUntilGone("documentWnd");
  EXPECT_TRUE(user_.IsShown("MeetingDetailWnd"));
}

// A weekly meeting that the user scheduled and chatted in: its row and detail say that it repeats,
// and its chat record is what was said there.
TEST(HistoryGallery, ASeriesThatTheUserScheduledAndChattedIn) {
  test::Client client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  const std::time_t now = std::time(nullptr);
  const auto answer = demo::World::Get<demo::ScheduleService>().Schedule(
      {.subject = test::InRunLanguage("Weekly design review", "每周设计评审"),
       .begin = now,
       .end = now + 1800,
       .recurring = true},
      now);
  ASSERT_NE(answer.meeting, nullptr);
  demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
  ASSERT_EQ(meeting.Join({.code = answer.meeting->code}), demo::JoinResult::kJoined);
  demo::Chat& chat = demo::World::Get<demo::Chat>();
  chat.Send(test::InRunLanguage("The mock-ups are in the shared folder", "设计稿在共享文件夹里"));
  chat.Receive("Ana Petrov", test::InRunLanguage("Thanks, I will look today", "谢谢，我今天看"));
  meeting.Leave();

  user.Click(Text(test::InRunLanguage(L"History", L"历史会议")));
  user.WaitUntilShown("MeetingHistoryWnd");
  user.Shoot("history_scheduled_series");
  user.DoubleClick(Text(test::InRunLanguage(L"Weekly design review", L"每周设计评审")));
  user.WaitForText("MeetingDetailWnd/Subject",
                   test::InRunLanguage(L"Weekly design review", L"每周设计评审"));
  user.Shoot("history_scheduled_series_detail");
  user.Wheel("MeetingDetailWnd/ListView", -10);
  user.Click(Text(test::InRunLanguage(L"View", L"查看")));
  user.WaitUntilShown("ChatRecordWnd");
  user.Shoot("history_scheduled_series_chat");
}

}  // namespace
