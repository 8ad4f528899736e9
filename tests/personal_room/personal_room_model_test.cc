// The demo's personal room for a company's account, whose hosts are picked in Lattix.

#include <gmock/gmock.h>

#include "contract/lattix.h"
#include "contract/personal_meeting_setting.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/personal_room/personal_room.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

using namespace contract::personal_meeting_setting;
namespace editor = contract::schedule_invite_lattix;
namespace search = contract::schedule_search;
using demo::World;
using framework::Variant;

class PersonalRoomModelTest : public testing::Test {
 protected:
  PersonalRoomModelTest() { SignInAsCompany(); }

  // The restart test calls this again after Restart(), before it attaches a view, so that the room
  // is once more a company's.
  static void SignInAsCompany() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  }

  // Two calls give two separate probes: a later one shows what a newly opened view gets, as
  // against what the first was told.
  static std::shared_ptr<test::ModelProbe> Attach() {
    return test::ModelProbe::Attach(
        kModelId,
        {Property::kWorkplaceHostMode, Property::kHostFrameShown, Property::kAppointedHosts});
  }

  static Variant Picked(std::initializer_list<const char*> ids) {
    auto contacts = Variant::Array();
    for (const char* id : ids) {
      contacts.Append(Variant::Object({{contract::lattix::kOpenUserId, id}, {editor::kName, id}}));
    }
    return Variant::Object({{search::kMemberList, contacts},
                            {kSelectMemberType, kHostMemberType},
                            {kSelectMemberMode, kWorkplacePickMode}});
  }

  static std::vector<std::string> ShownHosts(const test::ModelProbe& view) {
    std::vector<std::string> ids;
    // Held in a local so that the value lives through the loop over its array; within the range
    // expression a temporary could end before the first pass.
    const Variant hosts = view.properties.Last(Property::kAppointedHosts);
    for (const Variant& host : hosts[kAppointedHostList].AsArray()) {
      // The picks go in under kOpenUserId and come back under kAppUid; the model changes the key
      // between the two.
      ids.push_back(host.GetStr(editor::kAppUid));
    }
    return ids;
  }

  test::DemoWorld world_;
};

TEST_F(PersonalRoomModelTest, ACompanysHostsArePickedInLattixAndKeptOnSave) {
  const auto view = Attach();
  EXPECT_EQ(view->properties.Last(Property::kWorkplaceHostMode), true);
  EXPECT_EQ(view->properties.Last(Property::kHostFrameShown), false);
  view->SendAction(Action::kHostList, Picked({"ada", "grace"}));
  // Picks add up, and a host picked twice keeps the first place: ada, grace and then grace, lin
  // give ada, grace, lin.
  view->SendAction(Action::kHostList, Picked({"grace", "lin"}));
  EXPECT_THAT(ShownHosts(*view), testing::ElementsAre("ada", "grace", "lin"));
  // The save names no hosts; the model keeps those it already holds from the picks.
  view->SendAction(Action::kSave, Variant::Object({{kPasswordSwitch, false}}));

  world_.Restart();
  SignInAsCompany();
  EXPECT_THAT(ShownHosts(*Attach()), testing::ElementsAre("ada", "grace", "lin"));
}

TEST_F(PersonalRoomModelTest, TheEditorsListReplacesThePickedHostsAndUnsavedOnesAreDropped) {
  const auto view = Attach();
  view->SendAction(Action::kHostList, Picked({"ada", "grace"}));
  // Unlike a pick, this list replaces what was there: ada is missing from it and so is dropped,
  // and grace alone stays.
  view->SendAction(
      Action::kWorkplaceHostList,
      Variant::Object(
          {{kAppointedHostList, Variant::Array({Variant::Object(
                                    {{editor::kAppUid, "grace"}, {editor::kLocalName, ""}})})}}));
  EXPECT_THAT(ShownHosts(*view), testing::ElementsAre("grace"));
  // Nothing was saved, so a view attached now starts with no hosts, although the first one was
  // last shown grace.
  EXPECT_THAT(ShownHosts(*Attach()), testing::IsEmpty());
}

TEST_F(PersonalRoomModelTest, APasswordThatBreaksTheRuleIsRefusedAndTheRoomKeepsItsOwn) {
  const auto view = Attach();
  // Two digits, seven digits, a letter among four characters, and nothing at all are each refused,
  // with one toast apiece.
  for (const char* password : {"12", "1234567", "12a4", ""}) {
    view->SendAction(Action::kSave,
                     Variant::Object({{kPasswordSwitch, true}, {kPassword, password}}));
    EXPECT_FALSE(World::Get<demo::PersonalRoom>().settings().password_on) << password;
  }
  EXPECT_EQ(view->toasts.size(), 4u);
  // The leading zeros come back, since the password is kept as text; as a number it would be 42.
  view->SendAction(Action::kSave, Variant::Object({{kPasswordSwitch, true}, {kPassword, "0042"}}));
  EXPECT_EQ(World::Get<demo::PersonalRoom>().settings().password, "0042");
}

}  // namespace

namespace {

// The room is joined as its owner set it up: a guest gives its password and waits to be let in, the
// owner hosts it with a waiting room, and only the company's own people come in when it says so.
TEST_F(PersonalRoomModelTest, TheRoomIsJoinedAsItsSettingsSay) {
  demo::Meeting& meeting = World::Get<demo::Meeting>();
  // Apply() takes a whole set of settings, and a field left out falls back to its default. That is
  // how the later calls open the room: the second leaves out the membership, and the third, with
  // {}, the password and the waiting room too.
  ASSERT_TRUE(World::Get<demo::PersonalRoom>().Apply(
      {.password_on = true,
       .password = "97531",
       .membership = static_cast<int>(Membership::kOrganisation),
       .waiting_room = true}));
  const std::string code = demo::MeetingDirectory::kPersonalCode;

  EXPECT_EQ(meeting.Join({.code = code}), demo::JoinResult::kJoined) << "the owner needs none";
  EXPECT_TRUE(meeting.security->waiting_room);
  EXPECT_TRUE(meeting.security->internal_only);
  meeting.Leave();

  World::Get<demo::Account>().SignOut();
  // The password is right, so the membership alone can be the reason for this refusal.
  EXPECT_EQ(meeting.Join({.code = code, .password = "97531", .nickname = "Guest"}),
            demo::JoinResult::kOrganisationOnly);
  EXPECT_EQ(meeting.phase(), demo::Meeting::Phase::kIdle);

  // Open to all, it asks the guest for its password and keeps the guest waiting.
  ASSERT_TRUE(World::Get<demo::PersonalRoom>().Apply(
      {.password_on = true, .password = "97531", .waiting_room = true}));
  EXPECT_EQ(meeting.Join({.code = code, .nickname = "Guest"}), demo::JoinResult::kWrongPassword);
  EXPECT_EQ(meeting.Join({.code = code, .password = "97531", .nickname = "Guest"}),
            demo::JoinResult::kJoined);
  // A guest who is kept waiting also gets kJoined, so the phase has to tell the waiting room from
  // the meeting.
  EXPECT_EQ(meeting.phase(), demo::Meeting::Phase::kWaitingRoom);
  meeting.Leave();

  // Opened up again, the room lets the guest straight in.
  ASSERT_TRUE(World::Get<demo::PersonalRoom>().Apply({}));
  EXPECT_EQ(meeting.Join({.code = code, .nickname = "Guest"}), demo::JoinResult::kJoined);
  EXPECT_EQ(meeting.phase(), demo::Meeting::Phase::kInMeeting);
  EXPECT_FALSE(meeting.security->internal_only);
}

}  // namespace
