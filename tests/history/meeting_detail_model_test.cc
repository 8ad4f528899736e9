/*
 * Tests the model behind the detail window without a window. A ModelProbe stands where the view
 * would be: it sends the model actions and records the properties, routes and toasts that come
 * back. Show opens a meeting by its id, and the tests then look into the rows, the state and the
 * commands that follow. Records come from PastMeetings, while whether a meeting still runs also
 * depends on Meeting, MeetingDirectory and Calendar, which some tests change first.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "basalt/i18n.h"
#include "basalt/timer.h"
#include "contract/chat_record.h"
#include "contract/meeting_detail.h"
#include "contract/meeting_history.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

using namespace contract::meeting_detail;
namespace sub = contract::meeting_detail_sub;
namespace router = contract::router;
using demo::PastMeeting;
using framework::Variant;

class MeetingDetailModelTest : public testing::Test {
 protected:
  // The probe is attached before kShown is sent, so it sees what the model publishes in answer.
  // Callers keep the returned pointer for as long as they read from it or send through it. Each
  // call makes a new probe with counts of its own.
  std::shared_ptr<test::ModelProbe> Show(const PastMeeting& meeting) {
    auto view = test::ModelProbe::Attach(
        kModelId, {Property::kRows, Property::kSubject, Property::kMeetingState,
                   Property::kCopyText, Property::kDocuments, Property::kEnterMeeting});
    view->SendDoAction(Action::kShown, Variant::Object({{kMeetingId, std::to_string(meeting.id)}}));
    return view;
  }

  // The row whose key is the text `title`.
  static Variant RowTitled(const Variant& rows, std::string_view title) {
    // Compares with the text in the current language, so the language must not change between the
    // making of the rows and this search. When no row matches, the result is a null Variant, whose
    // empty() is true; tests use that to say that a row is absent.
    const auto found = std::ranges::find_if(rows.AsArray(), [&](const Variant& row) {
      return row.GetStr(kTitle) == demo::Text(title);
    });
    return found == rows.AsArray().end() ? Variant() : *found;
  }

  // Counts from the latest meeting, which is 0, and needs more than `n` records in the history.
  // The reference leads to the history's own record and must not be used after that record is
  // removed.
  const PastMeeting& Nth(size_t n) const { return *history_.Find({})[n]; }

  test::DemoWorld world_;
  demo::PastMeetings& history_ = demo::World::Get<demo::PastMeetings>();
};

TEST_F(MeetingDetailModelTest, ListsTheMeetingsMembersAsSubRows) {
  const PastMeeting& meeting = Nth(1);
  const auto view = Show(meeting);
  EXPECT_EQ(view->properties.Last(Property::kSubject), meeting.subject);
  const Variant rows = view->properties.Last(Property::kRows);
  std::vector<std::string> members;
  // Member rows are mixed with other kinds, so they are picked by cell type. Their order counts
  // too, as the whole list is compared with the record's.
  for (const Variant& row : rows.AsArray()) {
    if (row.GetEnum<CellType>(kCellType) == CellType::kSubRow)
      members.push_back(row.GetStr(kTitle));
  }
  EXPECT_EQ(members, meeting.members);
  EXPECT_EQ(view->properties.Last(Property::kMeetingState).GetEnum<MeetingState>(kMeetingStateKey),
            MeetingState::kEnded);
}

// The count of members agrees with its number: one is not "1 people".
TEST_F(MeetingDetailModelTest, TheMembersRowCountsThemInWords) {
  const struct {
    const char* language;
    std::vector<std::string> members;
    std::string count;
  } kCases[] = {
      {"en-us", {"Ada Brandt"}, "1 person"},
      {"en-us", {"Ada Brandt", "Mira Olsen", "Tomas Reyes"}, "3 people"},
      {"zh-cn", {"Ada Brandt"}, "1 人"},
      {"zh-cn", {"Ada Brandt", "Mira Olsen", "Tomas Reyes"}, "3 人"},
  };
  // The language is shared by the whole process, so it is put back after the cases; an empty one
  // is replaced by "en-us".
  const std::string language = ZRI18N::GetLanguage();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    ZRI18N::SetLanguage(c.language);
    // Gives each case a subject of its own, such as "Review of en-us 1 person", by which Find then
    // returns one record although the cases share a code.
    const std::string subject = "Review of " + std::string(c.language) + " " + c.count;
    history_.Add({.subject = subject,
                  .code = "731540826",
                  .creator = "Ada Brandt",
                  .begin = 1'790'000'000,
                  .end = 1'790'003'600,
                  .members = c.members});
    ASSERT_EQ(history_.Find(subject).size(), 1u);
    // Shown after the language is set, because the count is worded when the model makes the rows.
    const auto view = Show(*history_.Find(subject).front());
    EXPECT_EQ(RowTitled(view->properties.Last(Property::kRows), "IDS_DEMO_DETAIL_MEMBERS")[kDesc],
              c.count);
  }
  ZRI18N::SetLanguage(language.empty() ? "en-us" : language);
}

TEST_F(MeetingDetailModelTest, ItsRowsOpenTheChatRecordVotesAndDocuments) {
  const PastMeeting& meeting = Nth(1);
  // Without votes and documents in the record, the rows used below would have nothing to open.
  ASSERT_FALSE(meeting.votes.empty());
  ASSERT_FALSE(meeting.documents.empty());
  const auto view = Show(meeting);
  const Variant rows = view->properties.Last(Property::kRows);

  // An action gets the row itself as its parameter. The id of 1 is what the view adds when the
  // row's button is clicked.
  Variant chat = RowTitled(rows, "IDS_DEMO_DETAIL_CHAT");
  chat.Set(kOperateId, 1);
  view->SendDoAction(Action::kOpenRow, chat);
  const Variant opened = view->routes.Last(router::Event::kPage);
  EXPECT_EQ(opened[router::kScheme], contract::page::kChatRecord);
  EXPECT_EQ(opened[router::kParam],
            Variant::Object({{contract::chat_record::kMeetingId, std::to_string(meeting.id)}}));

  // The votes row opens its page even without an operate id.
  view->SendDoAction(Action::kOpenRow, RowTitled(rows, "IDS_DEMO_DETAIL_VOTES"));
  EXPECT_EQ(view->routes.Last(router::Event::kPage)[router::kScheme], contract::page::kVoteList);

  const Variant documents = RowTitled(rows, "IDS_DEMO_DETAIL_DOCUMENTS");
  // The first direct item opens the documents and the first one of the menu copies something; both
  // go through the same action, told apart by the entry that is sent.
  view->SendDoAction(Action::kRowAction, documents[kActionItems][0]);
  EXPECT_EQ(view->properties.Count(Property::kDocuments), 1);
  view->SendDoAction(Action::kRowAction, documents[kMoreActionItems][0]);
  EXPECT_FALSE(view->properties.Last(Property::kCopyText).AsStr().empty());
}

TEST_F(MeetingDetailModelTest, ASubRowsCopyPutsTheNameOnTheClipboard) {
  const auto view = Show(Nth(1));
  // Sub rows report to a model of their own, but the copy text and the toast come out at the
  // detail's model, so both probes are needed.
  const auto row_model = test::ModelProbe::Attach(sub::kModelId);
  Variant member = Variant::Object({{kTitle, "Ana Petrov"}, {kOperateId, 1}});
  row_model->SendDoAction(sub::Action::kOperation, member);
  EXPECT_EQ(view->properties.Last(Property::kCopyText), "Ana Petrov");
  EXPECT_EQ(view->toasts.back(), demo::Text("IDS_DEMO_DETAIL_COPIED"));
}

TEST_F(MeetingDetailModelTest, OnlyAMeetingWhoseRoomIsOpenCanBeJoined) {
  const auto running = Show(Nth(0));
  EXPECT_EQ(
      running->properties.Last(Property::kMeetingState).GetEnum<MeetingState>(kMeetingStateKey),
      MeetingState::kRunning);
  // The action names no meeting: the model has to remember the one that was shown last. It is
  // therefore sent before the second Show below.
  running->SendDoAction(Action::kJoinOrEnd);
  EXPECT_EQ(running->properties.Count(Property::kEnterMeeting), 1);

  const auto ended = Show(Nth(1));
  ended->SendDoAction(Action::kJoinOrEnd);
  // This probe counts for itself, so the entry into the running meeting above is not included.
  EXPECT_EQ(ended->properties.Count(Property::kEnterMeeting), 0);
}

TEST_F(MeetingDetailModelTest, AMeetingThatItsHostEndedIsOverAndCannotBeJoined) {
  using Ending = demo::Meeting::Ending;
  // Leaving alone keeps the room open for the others; an end by either side closes it.
  const struct {
    Ending ending;
    MeetingState state;
  } kCases[] = {
      {Ending::kLeft, MeetingState::kRunning},
      {Ending::kEndedByMe, MeetingState::kEnded},
      {Ending::kEndedByHost, MeetingState::kEnded},
  };
  basalt::ManualClock clock;
  demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    // Joining must work again in the next round, also after the room was ended in the one before.
    ASSERT_EQ(meeting.Join({.code = demo::MeetingDirectory::kOrdinaryCode}),
              demo::JoinResult::kJoined);
    // Leaving puts the record of this meeting at the front of the history, which Nth(0) then
    // finds.
    meeting.Leave(c.ending);
    // The record of this meeting, and the one of the same room that ran before it.
    for (size_t n : {0, 1}) {
      // Both records share the room and so get the same state, although the older one ran before
      // this ending.
      ASSERT_EQ(Nth(n).code, demo::MeetingDirectory::kOrdinaryCode);
      const auto view = Show(Nth(n));
      const Variant state = view->properties.Last(Property::kMeetingState);
      EXPECT_EQ(state.GetEnum<MeetingState>(kMeetingStateKey), c.state);
      // The enabled button, the state's row and the effect of joining must agree: all there for a
      // running meeting, none for an ended one.
      EXPECT_EQ(state.GetBool(kEnable), c.state == MeetingState::kRunning);
      EXPECT_EQ(RowTitled(view->properties.Last(Property::kRows), "IDS_DEMO_DETAIL_STATE").empty(),
                c.state != MeetingState::kRunning);
      view->SendDoAction(Action::kJoinOrEnd);
      EXPECT_EQ(view->properties.Count(Property::kEnterMeeting),
                c.state == MeetingState::kRunning ? 1 : 0);
    }
  }
}

// Each date of a recurring meeting is a meeting of its own: yesterday's is over although the room
// of the series is open for today's, and the one whose date runs now is in progress. Both say that
// they recur.
TEST_F(MeetingDetailModelTest, ARecurringMeetingsDateRunsOnlyWhileItDoes) {
  demo::Calendar& calendar = demo::World::Get<demo::Calendar>();
  const std::vector<demo::Appointment> dates = calendar.Upcoming(0);
  const auto series = std::ranges::find_if(dates, &demo::Appointment::recurring);
  ASSERT_NE(series, dates.end());
  const std::string code = series->code;
  // The room must be known to the directory; otherwise yesterday's date could be over merely
  // because its code leads nowhere.
  ASSERT_TRUE(demo::World::Get<demo::MeetingDirectory>().Find(code).has_value());
  const std::time_t now = std::time(nullptr);
  // Adds a date of 900 seconds and returns its id. This relies on front() being the record just
  // added, even in the last call, whose date began before that of the call ahead of it.
  const auto record = [&](std::time_t begin) {
    history_.Add({.subject = demo::Text("IDS_DEMO_HISTORY_STANDUP"),
                  .code = code,
                  .creator = "Mira Olsen",
                  .begin = begin,
                  .end = begin + 900,
                  .recurring = true});
    return history_.Find({}).front()->id;
  };
  // Besides returning the state, this checks for each date that its type says recurring and that a
  // state row exists just while the meeting runs.
  const auto state = [&](uint64_t id) {
    const auto view = Show(*history_.FindById(id));
    const Variant rows = view->properties.Last(Property::kRows);
    EXPECT_EQ(RowTitled(rows, "IDS_DEMO_DETAIL_TYPE")[kContent],
              demo::Text("IDS_DEMO_ROW_RECURRING"));
    EXPECT_EQ(
        RowTitled(rows, "IDS_DEMO_DETAIL_STATE").empty(),
        view->properties.Last(Property::kMeetingState).GetEnum<MeetingState>(kMeetingStateKey) !=
            MeetingState::kRunning);
    return view->properties.Last(Property::kMeetingState).GetEnum<MeetingState>(kMeetingStateKey);
  };
  EXPECT_EQ(state(record(now - 86'400)), MeetingState::kEnded);
  // Books a date of the series around now, from ten minutes ago to ten minutes ahead. The record
  // that begins with it runs; the one of the same time yesterday stays over despite the booking.
  calendar.Book(code, now - 600, now + 600, true);
  EXPECT_EQ(state(record(now - 600)), MeetingState::kRunning);
  EXPECT_EQ(state(record(now - 86'400 - 600)), MeetingState::kEnded);
}

TEST_F(MeetingDetailModelTest, AMeetingThatIsGoneShowsNoRows) {
  const PastMeeting& meeting = Nth(2);
  // Copied before the removal, since `meeting` refers to the record that Remove takes away.
  const uint64_t id = meeting.id;
  const auto view = Show(meeting);
  // No new kShown follows: the model has to notice the removal itself and publish empty rows.
  history_.Remove({id});
  EXPECT_TRUE(view->properties.Last(Property::kRows).empty());

  // A 64-bit id ends near 1.8 * 10^19, so this text can't be converted to one.
  view->SendDoAction(Action::kShown, Variant::Object({{kMeetingId, "99999999999999999999999"}}));
  EXPECT_TRUE(view->properties.Last(Property::kRows).empty()) << "An id out of range is none";
}

}  // namespace
