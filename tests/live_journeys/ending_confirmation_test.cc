// The demo's confirmations: those that end, remove or delete something show their button red, as
// ending the live stream does, and the others keep the usual one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "basalt/timer.h"
#include "contract/alerts.h"
#include "contract/chat_record.h"
#include "contract/home.h"
#include "contract/host_control.h"
#include "contract/kick_out.h"
#include "contract/live.h"
#include "contract/meeting_history.h"
#include "contract/period_meeting.h"
#include "contract/theme.h"
#include "demo/account/account.h"
#include "demo/history/past_meetings.h"
#include "demo/home/calendar.h"
#include "demo/live/live_stream.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/member.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace alert = contract::alert;
namespace home = contract::home;
namespace host = contract::host_control;
namespace kick_out = contract::kick_out;
namespace live = contract::live;
using framework::Variant;
using test::ModelProbe;

// Raises one confirmation after another and checks the style of its positive button. Each case
// brings the demo into the state it needs, attaches a probe to the model that asks, sends the
// action and returns the probe. The loop reads the open question from that probe and answers no.
// All cases run in one test and share one world, one meeting and one clock, so what a case changes
// is still there for those after it.
class EndingConfirmationTest : public testing::Test {
 protected:
  EndingConfirmationTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  // Several cases need a meeting and run in the same test, so only the first of them really joins.
  void Join() {
    if (!meeting_.in_meeting()) meeting_.Join({.code = MeetingDirectory::kOrdinaryCode});
  }

  // Stands above the world, so that it is there before the world is built and goes after it.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  LiveStream& live_ = World::Get<LiveStream>();
};

TEST_F(EndingConfirmationTest, WhatEndsSomethingIsConfirmedWithARedButton) {
  using Ask = std::function<std::shared_ptr<ModelProbe>()>;
  // The asks are functions, so each runs when the loop comes to it and not while the table is
  // built.
  const struct {
    const char* what;
    Ask ask;
    bool red;
  } confirmations[] = {
      {"clearing the history",
       [] {
         const auto history = ModelProbe::Attach(contract::meeting_history::kModelId);
         history->SendDoAction(contract::meeting_history::Action::kDeleteAll);
         return history;
       },
       true},
      {"clearing a chat record",
       [] {
         namespace record = contract::chat_record;
         const auto view = ModelProbe::Attach(record::kModelId);
         // front() needs a past meeting to be there. The case before asks to clear them all, but
         // is answered no.
         const uint64_t id = World::Get<PastMeetings>().Find("").front()->id;
         view->SendAction(record::Action::kOpened,
                          Variant::Object({{record::kMeetingId, std::to_string(id)}}));
         view->SendAction(record::Action::kClearAll);
         return view;
       },
       true},
      {"deleting a past meeting",
       [] {
         namespace history = contract::meeting_history;
         // The list of meetings is named here because its last value is read from the probe just
         // below.
         const auto list = ModelProbe::Attach(history::kModelId,
                                              {framework::Id(history::Property::kMeetingList)});
         const Variant shown = list->properties.Last(history::Property::kMeetingList);
         for (const Variant& row : shown[history::kMeetingList].AsArray()) {
           // Not every row has to be a meeting; one without a subject is passed over. The loop
           // stops at the first that has one, so that a single question is asked.
           if (!row.Has(history::kMeetingSubject)) continue;
           list->SendDoAction(
               history::Action::kRowMenu,
               Variant::Object({{history::kItemIndex, row.GetInt32(history::kItemIndex)},
                                {history::kId, history::MenuId::kDelete}}));
           break;
         }
         return list;
       },
       true},
      {"cancelling a recurring meeting",
       [] {
         namespace period = contract::period_meeting;
         const auto dates = World::Get<Calendar>().Upcoming(std::time(nullptr));
         const auto series = std::ranges::find_if(dates, &Appointment::recurring);
         // An assertion that returns cannot stand in a function with a result. This one notes that
         // no series was found, and the return below keeps end() from being read; the probe then
         // has no question, which ends the test in the loop.
         EXPECT_NE(series, dates.end());
         const auto window = ModelProbe::Attach(period::kModelId);
         if (series == dates.end()) return window;
         window->SendAction(
             period::Action::kOpen,
             Variant::Object({{period::kMeetingId, static_cast<int64_t>(series->id)}}));
         window->SendAction(period::Action::kCancel);
         return window;
       },
       true},
      {"cancelling a meeting",
       [] {
         const auto list = ModelProbe::Attach(home::kModelId);
         // The row is made up here, with its id and subject, and is not looked up in the calendar
         // first.
         list->SendAction(home::Action::kRowCommand,
                          Variant::Object({{home::kItemId, home::ItemId::kCancel},
                                           {home::kMeetingItem,
                                            Variant::Object({{home::kMeetingId, int64_t{1}},
                                                             {home::kSubject, "Review"}})}}));
         return list;
       },
       true},
      {"removing a member",
       [this] {
         Join();
         const Member& other = meeting_.roster.members().back();
         // The last of the roster is oneself if nobody else is in the meeting, and this catches
         // that.
         EXPECT_NE(other.id, meeting_.roster.me().id);
         const auto window = ModelProbe::Attach(kick_out::kModelId);
         // kRemove names nobody, so the member has to be pointed at first.
         window->SendAction(kick_out::Action::kPointAt,
                            Variant::Object({{kick_out::kUserId, other.id}}));
         window->SendAction(kick_out::Action::kRemove);
         return window;
       },
       true},
      {"removing everyone who waits",
       [this] {
         Join();
         meeting_.Arrive(MakeColleague(41));
         // Both host bars have the same model id, and the argument kBar says which one is meant.
         const auto bar =
             ModelProbe::Attach(host::kModelId, {}, Module::kApp,
                                Variant::Object({{host::kBar, host::Bar::kWaitingRoom}}));
         bar->SendAction(host::Action::kRemoveAllFromWaitingRoom);
         return bar;
       },
       true},
      {"ending the live stream",
       [this] {
         Join();
         live_.state.Set(&LiveStream::State::agreed, true);
         live_.Start();
         // One action both starts and stops the stream. The clock is moved on by the whole time of
         // a start, so that the action below finds a running stream and asks about ending it.
         clock_.Advance(LiveStream::kStartMs);
         const auto window = ModelProbe::Attach(live::kModelId);
         window->SendAction(live::Action::kStartOrStop);
         return window;
       },
       true},
      {"muting everyone",
       [this] {
         Join();
         const auto bar = ModelProbe::Attach(host::kModelId, {}, Module::kApp,
                                             Variant::Object({{host::kBar, host::Bar::kMeeting}}));
         // Muting ends nothing, so its button keeps the usual style. Without this case the test
         // would also pass if every confirmation were red.
         bar->SendAction(host::Action::kMuteAll);
         return bar;
       },
       false},
  };
  for (const auto& confirmation : confirmations) {
    SCOPED_TRACE(confirmation.what);
    const std::shared_ptr<ModelProbe> view = confirmation.ask();
    const Variant question = view->OpenAlert();
    // Without a question there is nothing to read or to answer, so the test stops here.
    ASSERT_FALSE(question.IsNull());
    EXPECT_EQ(question.GetStr(alert::kPositiveConfig),
              confirmation.red ? contract::theme::kDangerStyle : "");
    // A yes would carry the action out, and later cases need what it takes away: the history, for
    // one, is cleared in the first case and used in the next two.
    view->AnswerAlert(alert::Result::kNegative);
  }
}

}  // namespace
}  // namespace demo
