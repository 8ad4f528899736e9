/*
 * Checks the card of a scheduled meeting against the real services of a demo world. The fixture
 * stores a meeting through the schedule service, then tells the card its id and shows it, and the
 * tests read back the states and properties that the card sends. Joining and cancelling go through
 * the card's actions, and their effects are read from its last update or error, and from the
 * calendar.
 */
#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/schedule_complete.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_complete;
using framework::Variant;
using test::ModelProbe;

class ScheduleCompleteModelTest : public testing::Test {
 protected:
  ScheduleCompleteModelTest() {
    // One reading of the clock serves for the times and for the call, so the meeting begins an
    // hour ahead and lasts 5400 - 3600 = 1800 seconds, half an hour.
    const std::time_t now = std::time(nullptr);
    // The same colleague is invitee and interpreter, so the card should show one interpreter and
    // just this name as its invitees.
    const Colleague& colleague = World::Get<ScheduleService>().colleagues().front();
    id_ = World::Get<ScheduleService>()
              .Schedule({.subject = "Budget review",
                         .location = "Room 4",
                         .password = "2468",
                         .begin = now + 3600,
                         .end = now + 5400,
                         .invitees = {colleague.name},
                         .interpreters = {{.phone_area = colleague.phone_area,
                                           .phone_no = colleague.phone_no,
                                           .languages = {"English", "Chinese"}}}},
                        now)
              .meeting->appointment_id;
    // The card must learn which meeting it is about before it is told to show.
    card_->SendAction(Action::kMeetingItem,
                      Variant::Object({{kMeetingId, static_cast<int64_t>(id_)}}));
    card_->SendAction(Action::kShow, Variant::Object({{kFromWhere, kFromHomeList}}));
  }

  // Reads from the latest update, so the result can change after an action that makes the card
  // send another.
  Variant Item() const { return card_->states.Last(framework::Id(State::kUpdate))[kMeetingItem]; }
  Variant LastState(State state) const { return card_->states.Last(framework::Id(state)); }

  // Has to stay above the probe: members are built in this order, and the probe attaches to a
  // model of this world.
  test::DemoWorld world_;
  const std::shared_ptr<ModelProbe> card_ =
      ModelProbe::Attach(kModelId, {Property::kInviteesText, Property::kLabels});
  uint64_t id_ = 0;
};

TEST_F(ScheduleCompleteModelTest, TheCardShowsWhatTheServiceStored) {
  const Variant item = Item();
  EXPECT_EQ(item.GetStr(kSubject), "Budget review");
  EXPECT_EQ(item.GetStr(kLocation), "Room 4");
  EXPECT_EQ(item.GetStr(kPassword), "2468");
  EXPECT_TRUE(item.GetBool(kSiEnable));
  EXPECT_EQ(item[kSiMemberList].AsArray().size(), 1u);
  EXPECT_FALSE(item.GetBool(kModifyHidden));
  EXPECT_EQ(card_->properties.Last(framework::Id(Property::kInviteesText)),
            World::Get<ScheduleService>().colleagues().front().name);
}

TEST_F(ScheduleCompleteModelTest, JoinOpensTheMeetingUnlessTheUserIsInOne) {
  card_->SendAction(Action::kJoin, Item());
  EXPECT_EQ(LastState(State::kUpdate).GetStr(kSchemeUrl), contract::page::kInMeeting);

  // Joins through the meeting itself, not the card, so that the user is already in one when the
  // card's join is sent again.
  ASSERT_EQ(World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode}),
            JoinResult::kJoined);
  card_->SendAction(Action::kJoin, Item());
  EXPECT_EQ(LastState(State::kError).GetInt32(kAction), static_cast<int>(Answer::kJoin));
}

TEST_F(ScheduleCompleteModelTest, CancelTakesTheMeetingOffHomeAndAnUnknownOneIsRefused) {
  card_->SendAction(Action::kCancel, Variant(static_cast<int64_t>(id_)));
  EXPECT_EQ(LastState(State::kUpdate).GetInt32(kAction), static_cast<int>(Answer::kCancelled));
  EXPECT_EQ(World::Get<Calendar>().Find(id_), nullptr);

  // The first cancel removed the meeting, so the same id now serves as the unknown one.
  card_->SendAction(Action::kCancel, Variant(static_cast<int64_t>(id_)));
  EXPECT_FALSE(LastState(State::kError).GetStr(kErrorMessage).empty());
}

}  // namespace
}  // namespace demo
