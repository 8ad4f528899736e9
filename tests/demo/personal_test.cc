/*
 * Checks that the join history and the nickname stay with whoever left them: the personal
 * identity, the company identity or a guest. Meetings are joined through the join page, and the
 * results are read back from that page and from the settings channel. Signing in and out switches
 * between the three.
 */
#include <gmock/gmock.h>

#include "contract/channels.h"
#include "contract/join_meeting.h"
#include "demo/account/account.h"
#include "demo/application/preferences.h"
#include "demo/meeting/meeting.h"
#include "framework/app_sdk.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace join = contract::join_meeting;
using framework::Variant;
using test::ModelProbe;

class PersonalTest : public testing::Test {
 protected:
  static Account& account() { return World::Get<Account>(); }

  // Joins through the page, as this is what leaves a history entry and a nickname, and leaves at
  // once so that the next join can start from outside a meeting.
  void JoinAndLeave(std::string_view code, std::string_view nickname) {
    join_->SendAction(join::Action::kJoin,
                      Variant::Object({{join::kMeetingCode, code}, {join::kNickname, nickname}}));
    ASSERT_TRUE(World::Get<Meeting>().in_meeting());
    World::Get<Meeting>().Leave();
  }

  std::string OfferedNickname() const {
    // The model writes its reply into the object passed with the action.
    auto answer = Variant::Object();
    join_->SendAction(join::Action::kQueryNickname, answer);
    return answer.GetStr(join::kCustomNickname);
  }

  // Asks over the application's settings channel, a second way to the nickname that does not pass
  // through the join page.
  std::string SettingsNickname() const {
    Variant answer;
    orvane::GetAppChannel(contract::Channel::kSettings)
        ->Send(contract::settings_channel::Code::kQueryNickname, {}, &answer);
    return answer.GetStr("custom_nickname");
  }

  size_t HistoryLength() const {
    // The page stays attached throughout, so its last published list shows whether it followed a
    // change of identity.
    return join_->properties.Last(join::Property::kHistory).AsArray().size();
  }

  test::DemoWorld world_;
  const std::shared_ptr<ModelProbe> join_ = ModelProbe::Attach(
      join::kModelId, {join::Property::kHistory, join::Property::kHistoryButtonHidden});
};

TEST_F(PersonalTest, WhatAnIdentityLeavesReachesNeitherAGuestNorTheOtherIdentity) {
  account().SignIn(Account::Identity::kPersonal);
  JoinAndLeave(MeetingDirectory::kOrdinaryCode, "Alex M.");
  EXPECT_EQ(HistoryLength(), 1u);
  EXPECT_EQ(OfferedNickname(), "Alex M.");

  account().SignOut();
  EXPECT_EQ(HistoryLength(), 0u);
  EXPECT_EQ(join_->properties.Last(join::Property::kHistoryButtonHidden), true);
  EXPECT_EQ(OfferedNickname(), "");
  EXPECT_EQ(SettingsNickname(), "");
  // The guest's own visit must not show up for the company identity below, which finds an empty
  // history and its account's nickname.
  JoinAndLeave(MeetingDirectory::kSharedScreenCode, "Visitor");

  account().SignIn(Account::Identity::kCompany);
  EXPECT_EQ(HistoryLength(), 0u);
  EXPECT_EQ(OfferedNickname(), account().nickname());

  account().SignIn(Account::Identity::kPersonal);
  world_.Restart();
  // The name was kept beyond the restart. The guest's "Visitor" was kept too and comes back after
  // signing out.
  EXPECT_EQ(SettingsNickname(), "Alex M.");
  account().SignOut();
  EXPECT_EQ(SettingsNickname(), "Visitor");
}

TEST_F(PersonalTest, AGuestWhoGivesNoNameIsNotGivenTheAccounts) {
  // Signing in and out first gives the demo an account name that could wrongly be carried over to
  // the guest.
  account().SignIn(Account::Identity::kPersonal);
  account().SignOut();
  ASSERT_EQ(World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode}),
            JoinResult::kJoined);
  EXPECT_NE(World::Get<Meeting>().roster.me().name, account().nickname());
  EXPECT_FALSE(World::Get<Meeting>().roster.me().name.empty());
}

}  // namespace
}  // namespace demo
