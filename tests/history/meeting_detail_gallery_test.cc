/*
 * Drives the real history and detail windows with mouse input, checks what they show and takes
 * screenshots on the way. The fixture signs in and opens the history; a test then opens a past
 * meeting from its row and compares the detail with the record in PastMeetings. Pages that the
 * detail leads on to are recorded, so a test reads the parameters they were called with. Some
 * tests first add a record of their own, which the open history has to pick up before its row can
 * be clicked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "basalt/strings.h"
#include "contract/chat_record.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/history/history_rows.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/web/web_site.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "ui/controller/route_tables.h"

namespace {

using demo::PastMeeting;
using demo::PastMeetings;
using demo::World;

// Looking the text up by its id, as the demo does, keeps the expectations free of any one
// language's wording.
std::wstring DemoText(std::string_view id) { return basalt::ToWide(demo::Text(id)); }

// A past meeting's detail, opened from the history as a user does.
class MeetingDetailGallery : public testing::Test {
 protected:
  // The wait at the end means that a test starts with the history on screen and can click its rows
  // at once.
  MeetingDetailGallery() {
    RegisterMainRoutes();
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    CallPage(contract::page::kMeetingHistory, contract::command::kShow);
    user_.WaitUntilShown("MeetingHistoryWnd");
  }
  // This body runs before the members are destroyed, so the history closes while the demo world
  // and the recorded pages still exist.
  ~MeetingDetailGallery() override {
    CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  }

  // The history lists the latest first.
  const PastMeeting& Latest() const { return *history_.Find({}).front(); }

  // Must stay the first member: history_ is looked up in the world while the fixture is built, and
  // members are destroyed in reverse order, so the world goes last.
  test::DemoWorld world_;
  test::RecordingPages pages_{contract::page::kJoin, contract::page::kChatRecord,
                              contract::page::kInMeeting};
  PastMeetings& history_ = World::Get<PastMeetings>();
  test::Driver user_;
};

TEST_F(MeetingDetailGallery, DoubleClickingAPastMeetingShowsItsRecord) {
  // The row is found by its code, but the expected texts and id come from the newest record, so
  // the newest meeting must be the one with the code 100 200 300.
  const PastMeeting& latest = Latest();
  user_.DoubleClick(test::Text(L"100 200 300"));
  user_.WaitUntilShown("MeetingDetailWnd");
  EXPECT_EQ(user_.TextOf("MeetingDetailWnd/Subject"), basalt::ToWide(latest.subject));
  EXPECT_TRUE(user_.IsShown(test::Text(basalt::ToWide(latest.creator))));
  EXPECT_TRUE(user_.IsShown("SubListItemName")) << "Its members are listed";
  EXPECT_EQ(user_.TextOf("JoinEndHighBtn"), DemoText("IDS_DEMO_DETAIL_JOIN"))
      << "The latest meeting's room is open still";
  user_.Shoot("history_detail");

  user_.Hover("TranscodeIcon");
  user_.WaitUntilShown(test::Text(DemoText("IDS_DEMO_DETAIL_GUEST_TIP")));
  user_.Shoot("history_detail_tip");

  // The code is copied as it is shown, with its blanks, not as bare digits.
  user_.Click(test::Text(L"100 200 300"));
  EXPECT_EQ(test::ClipboardText(), L"100 200 300");

  user_.Click(test::Text(DemoText("IDS_DEMO_DETAIL_MORE")));
  user_.Shoot("history_detail_menu");
  user_.Click(test::Text(DemoText("IDS_DEMO_DETAIL_COPY_LINK")));
  EXPECT_EQ(test::ClipboardText(), basalt::ToWide(demo::WebSite::kDocumentsUrl));

  // Scrolls down first, so that the row with this button is within the list's visible part when it
  // is clicked.
  user_.Wheel("ListView", -10);
  user_.Click(test::Text(DemoText("IDS_DEMO_DETAIL_VIEW")));
  // The id travels between pages as text, hence the to_string.
  EXPECT_EQ(
      pages_.LastParams(contract::page::kChatRecord).GetStr(contract::chat_record::kMeetingId),
      std::to_string(latest.id));

  user_.Click("JoinEndHighBtn");
  EXPECT_TRUE(pages_.LastParams(contract::page::kInMeeting).IsObject());
}

// The keys' text starts where the subject and the dividers between the groups of rows do.
TEST_F(MeetingDetailGallery, TheKeysLineUpWithTheSubjectAndTheDividers) {
  user_.DoubleClick(test::Text(L"100 200 300"));
  user_.WaitUntilShown("MeetingDetailWnd");
  const CDPIScaleIgnoreHelper device_pixels;
  // Adds the left padding because frames may line up in their text but not in their edges: one at
  // 20 with a padding of 4 and one at 24 with none both give 24.
  const auto text_left = [&](const char* name) {
    const auto frame = user_.Find<IHVFrame>(name);
    return frame->GetScreenRect().left + frame->GetPadding().left;
  };
  const LONG subject = text_left("MeetingDetailWnd/Subject");
  EXPECT_EQ(text_left("DetailItemKey"), subject);
  EXPECT_EQ(text_left("DetailItemMoreName"), subject);
  EXPECT_EQ(text_left("LineSplitFrame"), subject);
}

TEST_F(MeetingDetailGallery, TheDetailsButtonOpensThatMeetingAndTheHistoryClosesIt) {
  // Needs at least two meetings in the history; index 1 is the one after the latest.
  const PastMeeting& second = *history_.Find({})[1];
  const std::wstring code = basalt::ToWide(demo::FormattedCode(second.code));
  // The button is looked up by a name that doesn't say which row it belongs to. The hover puts the
  // pointer on the second meeting's row first, so that the button is this row's.
  user_.Hover(test::Text(code));
  user_.Click("MeetingHistoryListView/DetailBtn");
  user_.WaitUntilShown("MeetingDetailWnd");
  EXPECT_EQ(user_.TextOf("MeetingDetailWnd/Subject"), basalt::ToWide(second.subject));
  EXPECT_EQ(user_.TextOf("JoinEndNormalBtn"), DemoText("IDS_DEMO_DETAIL_ENDED"));
  EXPECT_FALSE(user_.IsShown("JoinEndHighBtn"));
  user_.Shoot("history_detail_ended");

  // Just the history is told to close, and the detail has to go with it. The fixture's destructor
  // sends the same command again, so closing a closed history must do no harm.
  CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  user_.WaitUntilGone("MeetingDetailWnd");
}

}  // namespace

namespace {

// A date of a daily series a week ago, whose room is open for the coming ones: over, and recurring.
TEST_F(MeetingDetailGallery, APastDateOfARecurringMeeting) {
  const std::vector<demo::Appointment> dates = World::Get<demo::Calendar>().Upcoming(0);
  // The member pointer serves as the predicate: this finds the first date whose `recurring` is
  // true.
  const auto series = std::ranges::find_if(dates, &demo::Appointment::recurring);
  ASSERT_NE(series, dates.end());
  // Seven days of 86,400 seconds back. The record lasts 900 seconds, so it is over, yet it shares
  // its code with the dates to come.
  const std::time_t week_before = series->begin - 86'400 * 7;
  history_.Add({.subject = demo::Text("IDS_DEMO_HISTORY_STANDUP"),
                .code = series->code,
                .creator = "Mira Olsen",
                .begin = week_before,
                .end = week_before + 900,
                .recurring = true,
                .members = {"Mira Olsen", "Tomas Reyes"}});
  user_.DoubleClick(test::Text(basalt::ToWide(demo::FormattedCode(series->code))));
  user_.WaitUntilShown("MeetingDetailWnd");
  EXPECT_TRUE(user_.IsShown(test::Text(DemoText("IDS_DEMO_ROW_RECURRING"))));
  EXPECT_FALSE(user_.IsShown("JoinEndHighBtn"));
  user_.Shoot("history_detail_recurring");
}

// A quick meeting that nobody else came to: its one member is counted as one.
TEST_F(MeetingDetailGallery, AMeetingOfOneMember) {
  // The signed-in user is both the creator and the one member.
  const std::string me = World::Get<demo::Account>().nickname();
  const std::time_t begin = std::time(nullptr) - 86'400;
  history_.Add({.subject = "Rehearsal",
                .code = "731540826",
                .creator = me,
                .begin = begin,
                .end = begin + 600,
                .members = {me}});
  // This is the grouped form of the code added above. It must not occur in the demo's own history,
  // or the click could open another meeting.
  user_.DoubleClick(test::Text(L"731 540 826"));
  user_.WaitUntilShown("MeetingDetailWnd");
  EXPECT_TRUE(user_.IsShown(test::Text(DemoText("IDS_DEMO_DETAIL_MEMBERS"))));
  user_.Shoot("history_detail_one_member");
}

}  // namespace
