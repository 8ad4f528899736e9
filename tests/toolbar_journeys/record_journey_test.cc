/*
 * Checks the recording look's opacity arithmetic on plain numbers, and then walks recording
 * through the client. The walks click the toolbar and wait for its texts, and compare them with
 * the meeting's recording state. One goes through the whole course from start to cancelled
 * conversion; the other shows how the host's permission decides what the Record button offers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/client/meeting_client.h"
#include "ui/inmeeting/view/record/record_look.h"

namespace {

using State = demo::Recording::State;

TEST(RecordPulse, FadesToAHalfAndBack) {
  // The falling half fits 4.25 a tick with the fraction dropped: 255 - 29 * 4.25 = 131.75 gives
  // 131, and tick 30 gives 127. At tick 60 it is back at 255.
  for (const auto& [tick, opacity] : {std::pair{1, 250}, {29, 131}, {30, 127}, {60, 255}}) {
    EXPECT_EQ(record_look::PulseOpacity(tick), opacity) << tick;
  }
}

// Converting 1e300, an infinity or NaN to int is undefined in C++, so the limits have to be
// applied while the value is still a double. NaN compares false with everything, so it needs a
// defined way to 0.
TEST(RecordBar, TakesTheNearestOpacityForOneOutOfRangeOrNoNumber) {
  const std::pair<double, int> kCases[] = {{1, 250},
                                           {0.5, 125},
                                           {0, 0},
                                           {-3, 0},
                                           {1e300, 250},
                                           {std::numeric_limits<double>::infinity(), 250},
                                           {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& [wanted, opacity] : kCases) {
    EXPECT_EQ(record_look::BarOpacity(wanted), opacity) << wanted;
  }
}

TEST(RecordJourney, TheUserRecordsPausesStopsAndCancelsTheConversion) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  for (const demo::Member& member : std::vector(client.meeting.roster.members())) {
    client.meeting.roster.SetCamera(member.id, false);
  }
  user.Click("recordButton");
  user.Click(test::Text(L"This computer"));
  user.WaitForText("recordTextMain", L"Recording");
  user.WaitForText("recordButton", L"Pause");

  user.Click("InMeetingWnd/recordPauseButton");
  user.WaitForText("recordButton", L"Resume");
  EXPECT_EQ(client.meeting.recording->state, State::kPaused);

  // Stopping leads to a conversion with its own progress dialog. Cancelling that dialog must still
  // leave the recording off, not paused.
  user.Click("InMeetingWnd/recordStopButton");
  user.WaitUntilGone("recordTextMain");
  user.WaitUntilShown("ProgressBarDialog");
  user.Click("ProgressBarDialog/NegativeButton");
  user.WaitUntilGone("ProgressBarDialog");
  EXPECT_EQ(client.meeting.recording->state, State::kOff);
}

// A plain member whom the host has not let record is told so, instead of a menu with nothing to
// choose; once the host allows it, Record offers the computer.
TEST(RecordJourney, APlainMemberIsToldToAskTheHost) {
  test::MeetingClient client(demo::MeetingDirectory::kMemberCode);
  test::Driver& user = client.user;
  user.Click("recordButton");
  user.WaitUntilShown(test::Text(L"Ask the host for permission to record"));
  EXPECT_FALSE(user.IsShown(test::Text(L"This computer")));

  // Changes this one setting while the client runs; the next click on Record must already go by
  // it.
  client.meeting.security.Set(&demo::Security::attendees_may_record, true);
  user.Click("recordButton");
  user.Click(test::Text(L"This computer"));
  user.WaitForText("recordButton", L"Pause");
}

}  // namespace
