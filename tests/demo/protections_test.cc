// What the owner of a meeting protected it with is what its join applies: who waits, who is asked
// for the password and who is turned away, as its host and as a guest, however the meeting came to
// be what it is.

#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "contract/join_meeting.h"
#include "contract/personal_meeting_setting.h"
#include "contract/safety_menu.h"
#include "contract/toolbar_menus.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/personal_room/personal_room.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace join = contract::join_meeting;
namespace menus = contract::toolbar_menu;
using contract::personal_meeting_setting::Membership;
using framework::Variant;
using test::ModelProbe;

constexpr std::time_t kHour = 3600;
constexpr char kPassword[] = "2468";

// What becomes of somebody who comes to the meeting.
enum class Fate { kIn, kWaits, kAskedForPassword, kTurnedAway };

std::ostream& operator<<(std::ostream& out, Fate fate) {
  constexpr const char* kNames[] = {"in", "waits", "asked for the password", "turned away"};
  return out << kNames[static_cast<int>(fate)];
}

struct Protection {
  const char* name;
  bool password = false;
  bool waiting_room = false;
  Membership who = Membership::kEverybody;
  bool internal_meeting = false;  // The form's switch, beside who may join.
  // The user as a guest, and the colleague, the guest and the partner who come while the user
  // hosts it.
  Fate guest = Fate::kIn;
  std::vector<Fate> arrivals = {Fate::kIn, Fate::kIn, Fate::kIn};
  std::string refusal;  // The guest is told so.
};

// How the meeting came to have its protections.
enum class Way { kScheduled, kModified, kRestarted, kDateOfSeries, kPersonalRoom };

constexpr const char* kWayNames[] = {"scheduled", "modified", "after a restart",
                                     "a date of a series moved alone, after a restart",
                                     "personal room"};

class ProtectionsTest : public testing::TestWithParam<Way> {
 protected:
  static std::time_t Now() { return std::time(nullptr); }

  static MeetingRequest Request(const Protection& protection) {
    return {.subject = "Quarterly planning",
            .password = protection.password ? kPassword : "",
            .begin = Now() + kHour,
            .end = Now() + 2 * kHour,
            .membership = static_cast<int>(protection.who),
            .internal_meeting = protection.internal_meeting,
            .waiting_room = protection.waiting_room};
  }

  // The code of a meeting of the user's that has the protection, made in the way of the test.
  std::string Make(const Protection& protection) {
    ScheduleService& service = World::Get<ScheduleService>();
    MeetingRequest request = Request(protection);
    switch (GetParam()) {
      case Way::kScheduled:
        return service.Schedule(request, Now()).meeting->code;
      case Way::kModified: {
        const ScheduledMeeting* plain = service.Schedule(Request({}), Now()).meeting;
        const uint64_t id = plain->appointment_id;
        EXPECT_EQ(service.Modify(id, request, Now()).refusal, ScheduleRefusal::kNone);
        return service.Find(id)->code;
      }
      case Way::kRestarted: {
        const std::string code = service.Schedule(request, Now()).meeting->code;
        world_.Restart();
        return code;
      }
      case Way::kDateOfSeries: {
        request.recurring = true;
        request.recurrence = {.rate = Recurrence::Rate::kDaily, .count = 3};
        const std::string code = service.Schedule(request, Now()).meeting->code;
        const Appointment* second = World::Get<Calendar>().Next(code, request.end);
        EXPECT_NE(service.Adopt(second->id), nullptr);
        MeetingRequest moved = request;
        moved.begin = second->begin + kHour;
        moved.end = second->end + kHour;
        EXPECT_EQ(
            service.Modify(second->id, moved, Now(), ScheduleService::Scope::kOneDate).refusal,
            ScheduleRefusal::kNone);
        world_.Restart();
        return code;
      }
      case Way::kPersonalRoom: {
        PersonalRoom::Settings settings = World::Get<PersonalRoom>().settings();
        settings.password_on = protection.password;
        settings.password = kPassword;
        settings.waiting_room = protection.waiting_room;
        // The room has no switch of its own for an internal meeting: who may join says it.
        settings.membership = static_cast<int>(
            protection.internal_meeting ? Membership::kOrganisation : protection.who);
        EXPECT_TRUE(World::Get<PersonalRoom>().Apply(settings));
        return MeetingDirectory::kPersonalCode;
      }
    }
    return {};
  }

  // Whether the meeting's Security menu has "Waiting room" ticked.
  static bool SecurityMenuTicksWaitingRoom() {
    const auto menu = ModelProbe::Attach(contract::safety_menu::kModelId,
                                         {contract::safety_menu::Property::kRows});
    const Variant rows = menu->properties.Last(contract::safety_menu::Property::kRows);
    for (const Variant& row : rows.AsArray()) {
      if (row.GetStr(menus::kText) == Text("IDS_DEMO_SAFETY_WAITING_ROOM"))
        return row.GetBool(menus::kChecked);
    }
    ADD_FAILURE() << "The Security menu has no \"Waiting room\"";
    return false;
  }

  // The colleague, the guest and the partner, as each fares at the door of the user's meeting.
  static std::vector<Fate> Arrivals() {
    Meeting& meeting = World::Get<Meeting>();
    std::vector<Fate> fates;
    for (const int index : {0, 4, 9}) {
      const Member member = MakeColleague(index);
      meeting.Arrive(member);
      const bool waits = std::ranges::find(*meeting.waiting_members, member.id, &Member::id) !=
                         meeting.waiting_members->end();
      fates.push_back(meeting.roster.Find(member.id) ? Fate::kIn
                      : waits                        ? Fate::kWaits
                                                     : Fate::kTurnedAway);
    }
    return fates;
  }

  // The user comes through the join window without an account: its code, then the password when
  // asked.
  Fate JoinAsGuest(const std::string& code, std::string& told) {
    const auto window = ModelProbe::Attach(join::kModelId, {join::Property::kPasswordDialog});
    window->states.Take();
    window->SendAction(join::Action::kCheckCode, Variant::Object({{join::kMeetingCode, code}}));
    clock_.Advance(kServerDelayMs);
    if (!window->toasts.empty()) {
      told = window->toasts.back();
      EXPECT_EQ(window->properties.Count(join::Property::kPasswordDialog), 0);
      EXPECT_EQ(World::Get<Meeting>().phase(), Meeting::Phase::kIdle);
      return Fate::kTurnedAway;
    }
    Variant item;
    for (const test::Sent& state : window->states.Take()) {
      if (state.id == static_cast<int>(join::State::kCodeAccepted))
        item = state.argument[join::kMeetingItem];
    }
    const bool asked = item.GetBool(join::kNeedsPassword);
    if (asked) item.Set(join::kPassword, kPassword);
    window->SendAction(join::Action::kJoin, item);
    switch (World::Get<Meeting>().phase()) {
      case Meeting::Phase::kIdle:
        return Fate::kTurnedAway;
      case Meeting::Phase::kWaitingRoom:
        return Fate::kWaits;
      case Meeting::Phase::kInMeeting:
        return asked ? Fate::kAskedForPassword : Fate::kIn;
    }
    return Fate::kTurnedAway;
  }

  basalt::ManualClock clock_;
  test::DemoWorld world_;
};

TEST_P(ProtectionsTest, TheJoinAppliesWhatTheOwnerProtectedTheMeetingWith) {
  const Protection protections[] = {
      {.name = "none"},
      {.name = "password", .password = true, .guest = Fate::kAskedForPassword},
      {.name = "waiting room",
       .waiting_room = true,
       .guest = Fate::kWaits,
       .arrivals = {Fate::kWaits, Fate::kWaits, Fate::kWaits}},
      {.name = "signed-in users only",
       .who = Membership::kSignedIn,
       .guest = Fate::kTurnedAway,
       .arrivals = {Fate::kIn, Fate::kTurnedAway, Fate::kIn},
       .refusal = "IDS_DEMO_JOIN_SIGNED_IN_ONLY"},
      {.name = "my organization only",
       .who = Membership::kOrganisation,
       .guest = Fate::kTurnedAway,
       .arrivals = {Fate::kIn, Fate::kTurnedAway, Fate::kTurnedAway},
       .refusal = "IDS_DEMO_JOIN_ORGANISATION_ONLY"},
      {.name = "internal meeting",
       .internal_meeting = true,
       .guest = Fate::kTurnedAway,
       .arrivals = {Fate::kIn, Fate::kTurnedAway, Fate::kTurnedAway},
       .refusal = "IDS_DEMO_JOIN_ORGANISATION_ONLY"},
  };
  ASSERT_TRUE(MakeColleague(4).guest);
  ASSERT_FALSE(MakeColleague(9).guest || MakeColleague(9).internal);
  for (const Protection& protection : protections) {
    SCOPED_TRACE(std::string(protection.name) + ", " + kWayNames[static_cast<int>(GetParam())]);
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    const std::string code = Make(protection);
    Meeting& meeting = World::Get<Meeting>();

    // Its host comes straight in, without the password, and lets in or turns away the others.
    ASSERT_EQ(meeting.Join({.code = code}), JoinResult::kJoined);
    EXPECT_TRUE(meeting.in_meeting());
    EXPECT_EQ(SecurityMenuTicksWaitingRoom(), protection.waiting_room);
    EXPECT_EQ(Arrivals(), protection.arrivals);
    meeting.Leave();

    World::Get<Account>().SignOut();
    std::string told;
    EXPECT_EQ(JoinAsGuest(code, told), protection.guest);
    EXPECT_EQ(told, protection.refusal.empty() ? "" : Text(protection.refusal));
    meeting.Leave();
  }
}

std::string NameOf(const testing::TestParamInfo<Way>& way) {
  constexpr const char* kNames[] = {"Scheduled", "Modified", "Restarted", "DateOfSeries",
                                    "PersonalRoom"};
  return kNames[static_cast<int>(way.param)];
}

INSTANTIATE_TEST_SUITE_P(EachWay, ProtectionsTest,
                         testing::Values(Way::kScheduled, Way::kModified, Way::kRestarted,
                                         Way::kDateOfSeries, Way::kPersonalRoom),
                         NameOf);

}  // namespace
}  // namespace demo
