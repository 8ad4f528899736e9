// The demo's side of the invite window: the invitation, its calendar file, the QR pictures and the
// SIP rooms.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "contract/invite.h"
#include "contract/join_meeting.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/invite/invitation.h"
#include "demo/invite/sip_rooms.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/personal_room/personal_room.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

using demo::World;
using framework::Variant;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace qrcode = contract::invite_qrcode;
namespace chooser = contract::sip_room_choose;
namespace copy = contract::copy_invite;

// Reaches the demo's services through World::Get and its models through a probe that sends actions
// and keeps what comes back. The clock moves only when a test advances it, so a server's delay
// passes without real waiting.
class InviteModels : public testing::Test {
 protected:
  test::DemoWorld world_;
  basalt::ManualClock clock_;
};

// The details carry no begin and no end, so the time in the second argument becomes the start.
// Here 86400 seconds are one day after the epoch, which gives midnight UTC on 2 January 1970, and
// the end follows 3600 seconds later.
TEST_F(InviteModels, TheCalendarFileEscapesItsTextsAndLastsAnHourWithoutADate) {
  demo::MeetingInfo meeting{.code = "100200300", .subject = "Plan, review; and \\ ship"};
  const std::string file = demo::CalendarFile({.meeting = meeting, .host = "Alex"}, 86400);
  // Comma, semicolon and backslash each get a backslash in front. The literals double every
  // backslash once more for C++: the subject holds one, the file two.
  EXPECT_THAT(file, HasSubstr("SUMMARY:Plan\\, review\\; and \\\\ ship\r\n"));
  EXPECT_THAT(file, HasSubstr("DTSTART:19700102T000000Z\r\nDTEND:19700102T010000Z\r\n"));
  EXPECT_THAT(file, HasSubstr("LOCATION:https://meeting.orvane.example/j/100200300\r\n"));
  EXPECT_THAT(file, HasSubstr("DESCRIPTION:"));
  EXPECT_THAT(file, Not(HasSubstr("\n\n")));  // The invitation's line ends are escaped.
}

// Home asks by the date's id; a meeting's card hands over its whole item, with the same id in it.
TEST_F(InviteModels, TheInvitationTellsTheTimeOfTheDateWhetherHomeOrACardAsks) {
  // front() needs at least one upcoming date in the demo's calendar.
  const demo::Appointment date = World::Get<demo::Calendar>().Upcoming(0).front();
  const auto id = static_cast<int64_t>(date.id);
  // The expected text is built straight from the directory, the account and the date. The test
  // therefore compares two ways to one text and doesn't fix its wording; the tests below do that
  // for the lines on protection.
  const std::string dated =
      demo::InvitationText({.meeting = *World::Get<demo::MeetingDirectory>().Find(date.code),
                            .host = World::Get<demo::Account>().nickname(),
                            .begin = date.begin,
                            .end = date.end});
  const auto probe = test::ModelProbe::Attach(copy::kModelId, {copy::Property::kText});
  for (const Variant& request :
       {Variant::Object({{copy::kMeetingId, id}}),
        Variant::Object(
            {{copy::kMeetingItem,
              Variant::Object({{copy::kMeetingId, id},
                               {contract::join_meeting::kMeetingCode, date.code}})}})}) {
    // Both requests go through one probe, and the text is read right after the action, with no
    // clock to advance.
    probe->SendAction(copy::Action::kRequest, request);
    EXPECT_EQ(probe->properties.Last(copy::Property::kText).AsStr(), dated) << request;
  }
}

// A meeting that runs now is invited to as the directory has it, its password and its waiting room,
// or as it was scheduled, as the meeting's toolbar asks by its code alone.
TEST_F(InviteModels, TheInvitationSaysWhatProtectsAMeetingThatRunsNow) {
  const std::time_t now = std::time(nullptr);
  // The meeting begins in an hour and ends in two. Its membership of 1 is what turns the sentence
  // into "Anyone signed in", and its waiting room adds "once the host admits them".
  const auto scheduled = World::Get<demo::ScheduleService>().Schedule({.subject = "Harbour sync",
                                                                       .password = "1357",
                                                                       .begin = now + 3600,
                                                                       .end = now + 7200,
                                                                       .membership = 1,
                                                                       .waiting_room = true},
                                                                      now);
  // The table below reads the code through this pointer, so the test must stop here if scheduling
  // failed.
  ASSERT_NE(scheduled.meeting, nullptr);
  // Each expected piece begins and ends with a line break, so HasSubstr matches whole lines and no
  // further condition can stand beside the sentence unnoticed. Where there is a password, its line
  // must come directly before the sentence.
  const struct {
    std::string code;
    const char* protection;
  } kCases[] = {
      {scheduled.meeting->code,
       "\nPassword: 1357\nAnyone signed in with the meeting ID and its password can join once the "
       "host admits them.\n"},
      {demo::MeetingDirectory::kSharedScreenCode, "\nAnyone with the meeting ID can join.\n"},
      {demo::MeetingDirectory::kPasswordCode,
       "\nPassword: 2468\nAnyone with the meeting ID and its password can join.\n"},
      {demo::MeetingDirectory::kWaitingRoomCode,
       "\nAnyone with the meeting ID can join once the host admits them.\n"},
      // The user hosts it, and those who come knock at its waiting room.
      {demo::MeetingDirectory::kOrdinaryCode,
       "\nAnyone with the meeting ID can join once the host admits them.\n"},
  };
  const auto probe = test::ModelProbe::Attach(copy::kModelId, {copy::Property::kText});
  for (const auto& [code, protection] : kCases) {
    // The item holds no id and no settings, so all that the text says about protection has to be
    // found by the code.
    probe->SendAction(
        copy::Action::kRequest,
        Variant::Object({{copy::kMeetingItem,
                          Variant::Object({{contract::join_meeting::kMeetingCode, code}})}}));
    EXPECT_THAT(probe->properties.Last(copy::Property::kText).AsStr(), HasSubstr(protection))
        << code;
  }
}

// The personal room is invited to with its own settings, which its window keeps.
TEST_F(InviteModels, TheInvitationToThePersonalRoomSaysWhatItsSettingsProtect) {
  // If the room refused these settings, the text would tell of the old ones, so the test stops
  // here. Membership 2 gives "Only members of your organization", where 1 gave "Anyone signed in"
  // above.
  ASSERT_TRUE(World::Get<demo::PersonalRoom>().Apply(
      {.password_on = true, .password = "739164", .membership = 2, .waiting_room = true}));
  const auto probe = test::ModelProbe::Attach(copy::kModelId, {copy::Property::kText});
  probe->SendAction(
      copy::Action::kRequest,
      Variant::Object(
          {{copy::kMeetingItem, Variant::Object({{contract::join_meeting::kMeetingCode,
                                                  demo::MeetingDirectory::kPersonalCode}})}}));
  EXPECT_THAT(probe->properties.Last(copy::Property::kText).AsStr(),
              HasSubstr("\nPassword: 739164\nOnly members of your organization with the password "
                        "can join once the host admits them.\n"));
}

TEST_F(InviteModels, TheQrModelAnswersWithTheRenderedPictureOfAKnownMeeting) {
  const auto probe = test::ModelProbe::Attach(qrcode::kModelId, {qrcode::Property::kResult});
  // Asks for one meeting's picture and returns its path. The clock must move on by the server's
  // delay before the read, since Last could otherwise hand back the answer to the question before.
  const auto ask = [&](const char* code) {
    probe->SendAction(qrcode::Action::kRequest, Variant::Object({{qrcode::kMeetingCode, code}}));
    clock_.Advance(demo::kServerDelayMs);
    return probe->properties.Last(qrcode::Property::kResult).GetStr(qrcode::kImagePath);
  };
  const std::string known = ask("100200300");
  // The model's path is UTF-8 text. u8path decodes it as such, while a path made from a plain char
  // string would be read in the system's code page on Windows.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(known))) << known;
  EXPECT_THAT(known, HasSubstr("100200300.png"));
  // So is every meeting of home's list.
  for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(ask(date.code.c_str()))))
        << date.code;
  }
  // A meeting that the directory hands out later is in the pool too.
  const std::string added = World::Get<demo::MeetingDirectory>().AddQuickMeeting().code;
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(ask(added.c_str()))));
  // An unknown code is still answered, with an empty path. The QR tab takes an empty path as a
  // failure and offers a retry.
  EXPECT_EQ(ask("999000111"), "");
}

TEST_F(InviteModels, SipNumbersAreNamesWithAnOptionalHost) {
  // The cases draw the rule: a name that may hold dots, then at most one "@" with a host after it.
  // Empty text, an empty side of the "@", a space or a second "@" makes the number invalid.
  for (const auto& [text, valid] :
       {std::pair{"4101", true}, std::pair{"4101@sip.orvane.example", true},
        std::pair{"room.pier", true}, std::pair{"", false}, std::pair{"@host", false},
        std::pair{"4101@", false}, std::pair{"41 01", false}, std::pair{"a@b@c", false}}) {
    EXPECT_EQ(demo::IsSipNumber(text), valid) << text;
  }
}

// The SIP service calls only a number that a device has, whatever the page let through.
TEST_F(InviteModels, TheSipServiceCallsOnlyANumberThatADeviceHas) {
  namespace sip = contract::sip_invite;
  for (const auto& [number, calls] : {std::pair{"4101@sip.orvane.example", true},
                                      std::pair{"", false}, std::pair{"41 01", false}}) {
    // A new probe for each number starts with empty records, so the counts below belong to this
    // call alone.
    const auto probe = test::ModelProbe::Attach(sip::kModelId);
    probe->SendAction(sip::Action::kInvite,
                      Variant::Object({{sip::kPhoneNumber, number}, {sip::kNickname, "Pier"}}));
    clock_.Advance(demo::kServerDelayMs);
    // One delay takes a good number through both states, inviting and invited, and brings one
    // toast. A refused number leaves no trace at all, not even a toast.
    EXPECT_EQ(probe->states.Count(sip::State::kInviting), calls ? 1 : 0) << number;
    EXPECT_EQ(probe->states.Count(sip::State::kInvited), calls ? 1 : 0) << number;
    EXPECT_EQ(probe->toasts.size(), calls ? 1u : 0u) << number;
  }
}

TEST_F(InviteModels, TheChooserListsACitysBuildingsAndTheFirstsRoomsThenABuildingsOwn) {
  const auto probe = test::ModelProbe::Attach(chooser::kModelId, {chooser::Property::kLists});
  const auto& rooms = World::Get<demo::SipRooms>();
  const std::string city = rooms.Cities().front();
  // The last building, not the first: the city's answer already holds the first one's rooms, and a
  // repeat of that answer must not pass for the second.
  const std::string building = rooms.Buildings(city).back();
  probe->SendAction(chooser::Action::kCitySelected, Variant::Object({{chooser::kCity, city}}));
  const Variant for_city = probe->properties.Last(chooser::Property::kLists);
  EXPECT_EQ(for_city[chooser::kBuildingList].size(), rooms.Buildings(city).size());
  // A room picked before any building marks the first building as its own: the rooms are its,
  // by floor and then by name.
  std::vector<std::string> labels;
  // A room's id doubles as its label, the floor followed by the name, so one list of strings shows
  // both levels of the order.
  for (const Variant& room : for_city[chooser::kRoomList].AsArray()) {
    labels.push_back(room.GetStr(chooser::kRoomId));
  }
  EXPECT_THAT(labels, ElementsAre("4F Lighthouse", "4F Pier", "7F Boardroom"));

  probe->SendAction(chooser::Action::kBuildingSelected,
                    Variant::Object({{chooser::kCity, city}, {chooser::kBuilding, building}}));
  const Variant for_building = probe->properties.Last(chooser::Property::kLists);
  // The building list is absent from this answer, not empty: a choice of building changes only the
  // rooms.
  EXPECT_FALSE(for_building.Has(chooser::kBuildingList));
  EXPECT_EQ(for_building[chooser::kRoomList].size(), rooms.Rooms(city, building).size());
  // Guards the check above. If one building held all the city's rooms, a model that ignored the
  // building would pass too.
  EXPECT_LT(rooms.Rooms(city, building).size(), rooms.Rooms(city).size());
}

}  // namespace
