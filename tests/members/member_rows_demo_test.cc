// The demo's models of the member list's rows and their buttons, on the meeting's own objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/member_actions.h"
#include "contract/member_row.h"
#include "demo/account/account.h"
#include "demo/meeting/invitees.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

using demo::World;
using framework::Id;
using framework::Variant;
using test::ModelProbe;
namespace row = contract::member_row;
namespace actions = contract::member_actions;

// Tests talk to the models as a view would, by actions and properties, and check the effect on the
// meeting's roster itself. The world is declared before the meeting because members are
// initialised in that order and the meeting is looked up in the world.
class MemberRowsDemo : public testing::Test {
 protected:
  // Signs in before joining. A failed ASSERT here leaves only this helper, so the calling test
  // still runs on.
  void Join(const char* code) {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    ASSERT_EQ(meeting_.Join({.code = code}), demo::JoinResult::kJoined);
  }
  // The actions model with `member_id` chosen, as the list does on hovering its row.
  std::shared_ptr<ModelProbe> Select(const std::string& member_id) {
    // The probe is attached before the member is chosen, so what the model publishes in answer is
    // recorded and can be read straight afterwards.
    auto probe = ModelProbe::Attach(
        actions::kModelId,
        {Id(actions::Property::kButtons), Id(actions::Property::kMenuEntries),
         Id(actions::Property::kRenameDialog), Id(actions::Property::kReportPage),
         Id(actions::Property::kRightClickEntries)});
    probe->SendAction(actions::Action::kSelectMember, Variant::Object({{row::kUserId, member_id}}));
    return probe;
  }
  Variant Buttons(ModelProbe& probe) { return probe.properties.Last(actions::Property::kButtons); }
  Variant Menu(ModelProbe& probe) { return probe.properties.Last(actions::Property::kMenuEntries); }
  // Finds an entry by its exact text, since its place depends on the member's role and on the
  // user's. A missing entry records a failure and gives -1, but does not stop the test.
  int IndexOf(ModelProbe& probe, const std::string& entry) {
    const Variant menu = Menu(probe);
    const auto entries = menu.AsArray();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].AsStr() == entry) return static_cast<int>(i);
    }
    ADD_FAILURE() << "No entry " << entry << " in " << Menu(probe);
    return -1;
  }

  test::DemoWorld world_;
  demo::Meeting& meeting_ = World::Get<demo::Meeting>();
};

TEST_F(MemberRowsDemo, RowFollowsItsMember) {
  Join(demo::MeetingDirectory::kOrdinaryCode);
  const demo::Member& other = meeting_.roster.members()[1];
  const auto probe = ModelProbe::Attach(row::kModelId, {Id(row::Property::kUserInfo)});
  // One action ties the row to the member; the roster changes further down then reach the record
  // without another action.
  probe->SendAction(row::Action::kShowMember, other.id);
  Variant record = probe->properties.Last(row::Property::kUserInfo);
  EXPECT_EQ(record.GetStr(row::kNickname), other.name);
  EXPECT_EQ(record.GetBool(row::kShowOrgInfo), !other.organization.empty());

  // Three separate changes, and the last record must hold them all, so each publication carries
  // the full state and not just what changed.
  meeting_.roster.SetHandRaised(other.id, true);
  meeting_.roster.SetCamera(other.id, true);
  meeting_.roster.SetName(other.id, "Renamed");
  record = probe->properties.Last(row::Property::kUserInfo);
  EXPECT_TRUE(record.GetBool(row::kHandsUp));
  EXPECT_TRUE(record.GetBool(row::kVideo));
  EXPECT_EQ(record.GetStr(row::kNickname), "Renamed");

  // The same row is given to another member, as a list does when it reuses its rows, and the
  // record must be wholly the new member's.
  probe->SendAction(row::Action::kShowMember, meeting_.roster.me().id);
  record = probe->properties.Last(row::Property::kUserInfo);
  EXPECT_EQ(record.GetStr(row::kRoles), "(Host, me)");
  EXPECT_EQ(record.GetStr(row::kRemark), "") << "The roles have a text of their own.";
}

TEST_F(MemberRowsDemo, HostsEntriesDoWhatTheySay) {
  Join(demo::MeetingDirectory::kOrdinaryCode);
  // The id is copied and the member looked up again for each check, so nothing here depends on a
  // reference into the roster while roles and names change.
  const std::string id = meeting_.roster.members()[2].id;
  // The microphone is switched on first so that the button has something to mute.
  meeting_.roster.SetMic(id, true);
  const auto probe = Select(id);
  EXPECT_EQ(Buttons(*probe).GetStr(actions::kFirstButtonText), "Mute");
  probe->SendAction(actions::Action::kFirstButton);
  EXPECT_FALSE(meeting_.roster.Find(id)->mic_on);
  // The button now offers the opposite, although the member was not selected again: the model
  // follows the roster.
  EXPECT_EQ(Buttons(*probe).GetStr(actions::kFirstButtonText), "Unmute");

  // The index is looked up anew for each choice, because an entry's text changes with the role:
  // once the member is a co-host, "Make co-host" gives way to "Withdraw co-host".
  probe->SendAction(actions::Action::kChooseMenuEntry, IndexOf(*probe, "Make co-host"));
  EXPECT_EQ(meeting_.roster.Find(id)->role, demo::Role::kCoHost);
  probe->SendAction(actions::Action::kChooseMenuEntry, IndexOf(*probe, "Withdraw co-host"));
  EXPECT_EQ(meeting_.roster.Find(id)->role, demo::Role::kAttendee);

  // Renaming takes two steps: the entry only opens the dialog with the present name, and the
  // separate kRename action carries the new one.
  probe->SendAction(actions::Action::kChooseMenuEntry, IndexOf(*probe, "Rename"));
  EXPECT_EQ(probe->properties.Last(actions::Property::kRenameDialog),
            meeting_.roster.Find(id)->name);
  probe->SendAction(actions::Action::kRename, "Dana");
  EXPECT_EQ(meeting_.roster.Find(id)->name, "Dana");

  // This has to come last, as it hands the user's own rights to the member and the steps above
  // need them.
  probe->SendAction(actions::Action::kChooseMenuEntry, IndexOf(*probe, "Make host"));
  EXPECT_TRUE(meeting_.roster.Find(id)->is_host());
  EXPECT_TRUE(Buttons(*probe).GetBool(actions::kFirstButtonHidden))
      << "Once the host has gone, the user may no longer act on anybody.";
}

TEST_F(MemberRowsDemo, RemoveAsksAndThenTakesTheMemberOut) {
  Join(demo::MeetingDirectory::kOrdinaryCode);
  const std::string id = meeting_.roster.members()[3].id;
  const auto probe = Select(id);
  // The right-click menu has a property and a choosing action of its own, so its indices must not
  // be mixed with those of IndexOf.
  const Variant entries = probe->properties.Last(actions::Property::kRightClickEntries);
  const auto all = entries.AsArray();
  const auto remove =
      std::ranges::find_if(all, [](const Variant& entry) { return entry.AsStr() == "Remove"; });
  ASSERT_NE(remove, all.end());
  // The index is kept for the second attempt, as a refused removal leaves the member and so the
  // entries in place.
  const int entry = static_cast<int>(remove - all.begin());
  probe->SendAction(actions::Action::kChooseRightClickEntry, entry);
  EXPECT_EQ(probe->OpenAlert().GetStr(contract::alert::kTitle),
            "Remove " + meeting_.roster.Find(id)->name + " from the meeting?");
  // The negative answer ends this request, so the entry has to be chosen again before a positive
  // answer can count.
  probe->AnswerAlert(contract::alert::Result::kNegative);
  EXPECT_NE(meeting_.roster.Find(id), nullptr);
  probe->SendAction(actions::Action::kChooseRightClickEntry, entry);
  probe->AnswerAlert(contract::alert::Result::kPositive);
  EXPECT_EQ(meeting_.roster.Find(id), nullptr);
}

TEST_F(MemberRowsDemo, APlainMemberCanOnlyReportOthers) {
  Join(demo::MeetingDirectory::kMemberCode);
  for (const demo::Member& member : meeting_.roster.members()) {
    // The user's own row is left out, as it offers more than a report; it is checked after the
    // loop.
    if (member.id == meeting_.roster.me().id) continue;
    // Each member gets a fresh probe, so a report page recorded for one cannot pass for the next
    // one's.
    const auto probe = Select(member.id);
    EXPECT_TRUE(Buttons(*probe).GetBool(actions::kFirstButtonHidden)) << member.name;
    ASSERT_EQ(Menu(*probe).size(), 1u) << member.name;
    EXPECT_EQ(Menu(*probe)[0].AsStr(), "Report") << member.name;
    probe->SendAction(actions::Action::kChooseMenuEntry, 0);
    EXPECT_FALSE(probe->properties.Last(actions::Property::kReportPage).IsNull());
  }
  // Their own row still mutes and renames them.
  const auto own = Select(meeting_.roster.me().id);
  // Here the second button must be visible, and renaming works directly by its action, without
  // going through the menu.
  EXPECT_FALSE(Buttons(*own).GetBool(actions::kSecondButtonHidden));
  own->SendAction(actions::Action::kRename, "Me again");
  EXPECT_EQ(meeting_.roster.me().name, "Me again");
}

TEST_F(MemberRowsDemo, InviteesAreCalledAgainOrUninvited) {
  Join(demo::MeetingDirectory::kOrdinaryCode);
  auto& invitees = World::Get<demo::Invitees>();
  // Reset replaces the demo's own invitees, so the list holds just this one and is empty once they
  // are uninvited.
  invitees.Reset({{.id = "inv-1", .name = "Kim", .status = demo::Invitee::Status::kNoAnswer}});
  const auto probe = ModelProbe::Attach(
      actions::kModelId, {Id(actions::Property::kButtons), Id(actions::Property::kMenuEntries)});
  // An invitee is chosen with the keys of their own record, including the status, so Select(),
  // which sends just a member's id, does not fit.
  probe->SendAction(
      actions::Action::kSelectMember,
      Variant::Object({{contract::invitee::kUserId, "inv-1"}, {contract::invitee::kStatus, 2}}));
  // The first button calls the invitee again: kNoAnswer turns into kCalling, and the button goes
  // while that lasts.
  probe->SendAction(actions::Action::kFirstButton);
  EXPECT_EQ(invitees.Find("inv-1")->status, demo::Invitee::Status::kCalling);
  EXPECT_TRUE(Buttons(*probe).GetBool(actions::kFirstButtonHidden)) << "It rings already.";
  // The entry at index 0 withdraws the invitation.
  probe->SendAction(actions::Action::kChooseMenuEntry, 0);
  EXPECT_TRUE(invitees.list().empty());
}

}  // namespace
