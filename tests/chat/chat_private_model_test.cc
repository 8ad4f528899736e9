/*
 * Checks who may write to whom in the demo meeting's chat, and what the receiver list and the
 * permission menu show of it. The tests work from both ends: probes attached to the two models
 * send the actions that the panels would send and read back the last published properties, while
 * the chat object is asked directly for its receiver, permission and messages. A test first joins
 * a meeting, and the code it joins with decides whether the user is its host or a plain member.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/chat_authority.h"
#include "contract/chat_member_select.h"
#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/meeting/meeting.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::chat_member_select;
namespace authority = contract::chat_authority;
using framework::Variant;
using testing::ElementsAre;

class ChatPrivateModelTest : public testing::Test {
 protected:
  // The members below are built before this body runs, so the world already exists when the
  // account is fetched from it.
  ChatPrivateModelTest() { World::Get<Account>().SignIn(Account::Identity::kPersonal); }

  void Join(const char* code) { ASSERT_EQ(meeting_.Join({.code = code}), JoinResult::kJoined); }
  // The receivers offered: "everyone" or the members' ids.
  static std::vector<std::string> Offered(const test::ModelProbe& popup) {
    std::vector<std::string> ids;
    const Variant menu = popup.properties.Last(Property::kMenu);
    for (const Variant& entry : menu[kUserList].AsArray()) {
      // The entry for everyone is known by its status, not by an id, so a word takes its place in
      // the result.
      ids.push_back(entry.GetInt32(kStatus) == kStatusEveryone ? "everyone"
                                                               : entry.GetStr(kUserId));
    }
    return ids;
  }
  std::shared_ptr<test::ModelProbe> Popup() {
    return test::ModelProbe::Attach(kModelId, {Property::kMenu, Property::kReceiver,
                                               Property::kButtonText, Property::kAuthorityHint});
  }
  // As the host picks it in the menu; what the menu toasted.
  std::vector<std::string> Limit(ChatPermission permission) {
    const auto menu =
        test::ModelProbe::Attach(authority::kModelId, {authority::Property::kOptions});
    const Variant options = menu->properties.Last(authority::Property::kOptions);
    for (const Variant& option : options.AsArray()) {
      // An option that names no permission counts as kFree. The matching entry is sent back whole
      // as the argument of the pick.
      if (option.GetEnum("permission", ChatPermission::kFree) == permission) {
        menu->SendAction(authority::Action::kPick, option);
      }
    }
    return menu->toasts;
  }

  // The clock and the world come first because the references below are bound to objects fetched
  // from the world.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Meeting& meeting_ = World::Get<Meeting>();
  Chat& chat_ = World::Get<Chat>();
};

TEST_F(ChatPrivateModelTest, TheReceiverFoundBySearchGetsTheNextMessage) {
  Join(MeetingDirectory::kOrdinaryCode);
  const auto popup = Popup();
  EXPECT_EQ(Offered(*popup).size(), 6u) << "Everyone, and everybody but the user";
  // An empty object as receiver means everyone.
  EXPECT_EQ(popup->properties.Last(Property::kReceiver), Variant::Object());

  const Member& member = *meeting_.roster.Find("member-1");
  // Four letters may match several names, so only the first row is checked.
  popup->SendAction(Action::kSearch, Variant::Object({{kSearchText, member.name.substr(0, 4)}}));
  EXPECT_EQ(Offered(*popup).front(), "member-1") << "The first match is the first row";
  EXPECT_EQ(popup->properties.Last(Property::kMenu).GetStr(kNotFoundDesc), "");
  // Everyone is listed only where the search matches its own words.
  popup->SendAction(Action::kSearch, Variant::Object({{kSearchText, " EVERY "}}));
  EXPECT_THAT(Offered(*popup), ElementsAre("everyone"));
  EXPECT_EQ(popup->properties.Last(Property::kMenu).GetStr(kNotFoundDesc), "");
  popup->SendAction(Action::kSearch, Variant::Object({{kSearchText, "nobody at all"}}));
  EXPECT_THAT(Offered(*popup), testing::IsEmpty());
  EXPECT_NE(popup->properties.Last(Property::kMenu).GetStr(kNotFoundDesc), "");

  popup->SendAction(Action::kPick, Variant::Object({{kUserId, "member-1"}}));
  EXPECT_EQ(popup->properties.Last(Property::kReceiver), Variant::Object({{kUserId, "member-1"}}));
  EXPECT_EQ(popup->properties.Last(Property::kButtonText), member.name);
  chat_.Send("Just for you");
  // A message keeps the receiver's name, not the id; for a message to all it keeps an empty
  // string.
  EXPECT_EQ(chat_.messages().back().receiver, member.name);

  // A pick without a user goes back to everyone.
  popup->SendAction(Action::kPick, Variant());
  EXPECT_EQ(popup->properties.Last(Property::kReceiver), Variant::Object());
  chat_.Send("For all");
  EXPECT_EQ(chat_.messages().back().receiver, "");
}

TEST_F(ChatPrivateModelTest, TheHostsLimitNarrowsWhomAMemberMayChoose) {
  Join(MeetingDirectory::kMemberCode);
  const auto popup = Popup();
  const std::string host = meeting_.roster.host()->id;
  // The last member has to be neither the host nor the user, since the checks below need someone
  // who can be chosen now and is forbidden once the limit is set.
  const std::string other = meeting_.roster.members().back().id;
  popup->SendAction(Action::kPick, Variant::Object({{kUserId, other}}));
  EXPECT_EQ(*chat_.receiver, other);
  EXPECT_TRUE(popup->properties.Last(Property::kAuthorityHint).GetBool(kHidden));

  // A plain member may not change the limit, and is told so.
  EXPECT_EQ(Limit(ChatPermission::kOff).size(), 1u);
  EXPECT_EQ(*chat_.permission, ChatPermission::kFree);

  // The limit is set on the chat in the host's name, because the menu has just refused the user.
  ASSERT_EQ(chat_.SetPermission(host, ChatPermission::kHostsOnly), CommandResult::kDone);
  // The change itself moves the receiver, with no pick: the one chosen before is no longer
  // allowed, and the host takes that place.
  EXPECT_EQ(*chat_.receiver, host) << "Neither the receiver nor everyone is allowed any more";
  EXPECT_EQ(popup->properties.Last(Property::kButtonText), meeting_.roster.host()->name);
  EXPECT_THAT(Offered(*popup), testing::Contains(host));
  EXPECT_THAT(Offered(*popup), testing::Not(testing::Contains("everyone")));
  EXPECT_THAT(Offered(*popup), testing::Not(testing::Contains(other)));
  EXPECT_FALSE(popup->properties.Last(Property::kAuthorityHint).GetBool(kHidden));
  popup->SendAction(Action::kPick, Variant::Object({{kUserId, other}}));
  EXPECT_EQ(*chat_.receiver, host) << "A forbidden pick changes nothing";
  chat_.Send("To the host");
  EXPECT_EQ(chat_.messages().back().receiver, meeting_.roster.host()->name);

  // While chat is off nothing goes, to anyone; once it is free the user writes to all again.
  ASSERT_EQ(chat_.SetPermission(host, ChatPermission::kOff), CommandResult::kDone);
  EXPECT_EQ(*chat_.receiver, "");
  // Counted before the attempt, to show that a refused message is not stored either. Send returns
  // an empty string when it refuses and something else when the message went.
  const size_t written = chat_.messages().size();
  EXPECT_EQ(chat_.Send("Anyone there?"), "");
  EXPECT_EQ(chat_.messages().size(), written);
  ASSERT_EQ(chat_.SetPermission(host, ChatPermission::kFree), CommandResult::kDone);
  EXPECT_NE(chat_.Send("Back again"), "");
  EXPECT_EQ(chat_.messages().back().receiver, "");
}

TEST_F(ChatPrivateModelTest, TheHostChecksTheLimitInForce) {
  Join(MeetingDirectory::kOrdinaryCode);
  EXPECT_THAT(Limit(ChatPermission::kOff), testing::IsEmpty()) << "nothing to say of a change made";
  EXPECT_EQ(*chat_.permission, ChatPermission::kOff);
  // Attached after the change, so the options read here are those for the new limit.
  const auto menu = test::ModelProbe::Attach(authority::kModelId, {authority::Property::kOptions});
  std::vector<bool> checked;
  const Variant options = menu->properties.Last(authority::Property::kOptions);
  for (const Variant& option : options.AsArray()) {
    checked.push_back(option.GetBool(authority::kChecked));
  }
  // The options stand in a fixed order with chat off as the last of three, and only the one in
  // force is checked.
  EXPECT_THAT(checked, ElementsAre(false, false, true));
  // The first argument is the writer and the second the receiver; an empty receiver stands for
  // everyone.
  EXPECT_FALSE(chat_.MayWrite("member-1", {}));
  EXPECT_TRUE(chat_.MayWrite(meeting_.roster.me().id, "member-1")) << "The host still writes";
}

}  // namespace
}  // namespace demo
