/*
 * Watches what the bullets' model publishes while a demo meeting runs behind it. The fixture signs
 * in and joins a meeting; a test then plays another member by calling the chat, or the view by
 * sending actions through a probe. Results are read from the properties that the probe recorded
 * and from the chat's own messages. Time moves only when a test advances the clock, so answers and
 * greetings come at known moments.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/bullet_chat.h"
#include "contract/emoji_panel.h"
#include "contract/greeting.h"
#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_life.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace bullet = contract::bullet_chat;
using bullet::Action;
using bullet::Property;
using framework::Variant;

class BulletChatModelTest : public testing::Test {
 protected:
  // Runs after the members are built, so the probe is already attached when the meeting is joined.
  // The sign-in comes before the join.
  BulletChatModelTest() {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    EXPECT_EQ(World::Get<Meeting>().Join({.code = "100200300"}), JoinResult::kJoined);
  }

  // Members are built in the order of declaration: the clock before the world whose timers it
  // drives, and the world before the chat and the probe that need it. They go in reverse.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Chat& chat_ = World::Get<Chat>();
  std::shared_ptr<test::ModelProbe> bullets_ = test::ModelProbe::Attach(
      bullet::kModelId, {Property::kNewMessage, Property::kShowPanel, Property::kBlinkUnfold,
                         Property::kHidden, Property::kUnfoldState});
};

TEST_F(BulletChatModelTest, MessagesFloatWhileThePanelIsClosedAndTheBadgeCounts) {
  chat_.Receive("Priya Raman", "Hello");
  const Variant bullet = bullets_->properties.Last(Property::kNewMessage);
  EXPECT_EQ(bullet[bullet::kSender], "Priya Raman");
  EXPECT_EQ(bullet[bullet::kContent], "Hello");
  EXPECT_EQ(bullet[bullet::kMsgType], static_cast<int>(bullet::MessageType::kText));
  EXPECT_EQ(*chat_.unread, 1);

  // Opening the chat panel hides the bullets, and the message after it must add none: the count
  // stays at the 1 from "Hello".
  World::Get<DockState>().Open(DockState::Panel::kChat);
  EXPECT_EQ(bullets_->properties.Last(Property::kHidden), true);
  chat_.Receive("Priya Raman", "Again");
  EXPECT_EQ(bullets_->properties.Count(Property::kNewMessage), 1);
}

// The receiver is the chat's, which the bullets' receiver button and the chat panel share.
TEST_F(BulletChatModelTest, AQuickReplyToOneMemberFloatsAsPrivate) {
  // A reference into the roster, so nothing below may change the list of members while it is in
  // use.
  const Member& other = World::Get<Meeting>().roster.members().at(1);
  // The receiver is set by id, while the stored message and the bullet carry the name.
  chat_.receiver.Set(other.id);
  bullets_->SendAction(Action::kSendText, Variant::Object({{bullet::kMsgText, "Just you"}}));
  ASSERT_EQ(chat_.messages().size(), 1u);
  EXPECT_EQ(chat_.messages()[0].receiver, other.name);
  const Variant bullet = bullets_->properties.Last(Property::kNewMessage);
  EXPECT_EQ(bullet[bullet::kMsgType], static_cast<int>(bullet::MessageType::kPrivateText));
  EXPECT_EQ(bullet[bullet::kReceiver], other.name);
  EXPECT_EQ(bullet[bullet::kFromSelf], true);
  EXPECT_EQ(bullet[bullet::kContent], "Just you");
}

TEST_F(BulletChatModelTest, AQuickReplyGoesIntoTheChatAndFloatsToo) {
  bullets_->SendAction(Action::kSendText, Variant::Object({{bullet::kMsgText, "On my way"}}));
  ASSERT_EQ(chat_.messages().size(), 1u);
  EXPECT_TRUE(chat_.messages()[0].from_me);
  EXPECT_EQ(chat_.messages()[0].text, "On my way");
  EXPECT_EQ(bullets_->properties.Last(Property::kNewMessage)[bullet::kContent], "On my way");
  // The user's own message floats like another's but does not count as unread.
  EXPECT_EQ(*chat_.unread, 0);
}

TEST_F(BulletChatModelTest, AnEmojiOfTheQuickReplyPickerGoesIntoTheChatAndFloatsAsItsPicture) {
  namespace emoji = contract::emoji_panel;
  const auto picker = test::ModelProbe::Attach(emoji::kModelId, {emoji::Property::kEmojis});
  // The request says that the picker serves the bullet chat; the choice that follows carries
  // nothing but an index into the list.
  picker->SendDoAction(emoji::Action::kRequestList,
                       static_cast<int>(emoji::PanelType::kBulletChat));
  picker->SendDoAction(emoji::Action::kChosen, Variant::Object({{emoji::kIndex, 0}}));
  ASSERT_EQ(chat_.messages().size(), 1u);
  EXPECT_EQ(chat_.messages()[0].text, "👍");
  const Variant bullet = bullets_->properties.Last(Property::kNewMessage);
  // One choice takes two forms: the chat stores the character, while the bullet carries the index
  // and a picture.
  EXPECT_EQ(bullet[bullet::kMsgType], static_cast<int>(bullet::MessageType::kEmoji));
  EXPECT_EQ(bullet[bullet::kEmojiIndex], 0);
  EXPECT_FALSE(bullet.GetStr(bullet::kEmojiImage).empty());
}

// Folding and unfolding each say both whether the messages show and whether the button that
// unfolds them is lit.
TEST_F(BulletChatModelTest, WhileFoldedAMessageBlinksTheUnfoldButtonInstead) {
  // Both values are reached more than once, from either side. The last turn leaves the bullets
  // folded, which the message below relies on.
  for (const bool unfold : {true, false, true, false}) {
    bullets_->SendAction(Action::kFold, unfold);
    EXPECT_EQ(bullets_->properties.Last(Property::kShowPanel).GetBool(bullet::kShowPanel), unfold);
    EXPECT_EQ(bullets_->properties.Last(Property::kUnfoldState).GetBool(bullet::kShowUnfoldButton),
              unfold);
  }
  chat_.Receive("Priya Raman", "Hello");
  EXPECT_EQ(bullets_->properties.Count(Property::kNewMessage), 0);
  EXPECT_EQ(bullets_->properties.Count(Property::kBlinkUnfold), 1);
}

TEST_F(BulletChatModelTest, AMemberAnswersWhatTheUserWrites) {
  World::Get<MeetingLife>().SetEnabled(true);
  chat_.Send("Can everyone hear me?");
  // The answer comes by a timer within these two seconds; without the advance the list would hold
  // just the user's question.
  clock_.Advance(2000);
  ASSERT_EQ(chat_.messages().size(), 2u);
  EXPECT_FALSE(chat_.messages()[1].from_me);
  EXPECT_EQ(chat_.messages()[1].sender, World::Get<Meeting>().roster.members()[1].name);
  // The member's answer is the one unread message, since the question was the user's own.
  EXPECT_EQ(*chat_.unread, 1);
}

TEST_F(BulletChatModelTest, TheGreetingComesAndThenFades) {
  const auto greeting = test::ModelProbe::Attach(
      contract::greeting::kModelId,
      {contract::greeting::Property::kGreeting, contract::greeting::Property::kFadeDuration});
  // After two seconds the text is there and no fade has been published; the fade follows within
  // the next five.
  clock_.Advance(2000);
  EXPECT_FALSE(greeting->properties.Last(contract::greeting::Property::kGreeting)
                   .GetStr(contract::greeting::kText)
                   .empty());
  EXPECT_EQ(greeting->properties.Count(contract::greeting::Property::kFadeDuration), 0);
  clock_.Advance(5000);
  EXPECT_EQ(greeting->properties.Last(
                contract::greeting::Property::kFadeDuration)[contract::greeting::kDuration],
            10);
}

// What a member wrote to the user alone floats as private, with that member as the other party.
TEST_F(BulletChatModelTest, APrivateMessageToTheUserFloatsAsPrivate) {
  chat_.ReceivePrivately("Priya Raman", "Between us");
  const Variant bullet = bullets_->properties.Last(Property::kNewMessage);
  EXPECT_EQ(bullet[bullet::kMsgType], static_cast<int>(bullet::MessageType::kPrivateText));
  EXPECT_FALSE(bullet.GetBool(bullet::kFromSelf));
  // The receiver field names the other party, here the one who wrote; the flag above it tells the
  // direction.
  EXPECT_EQ(bullet[bullet::kReceiver], "Priya Raman");
  EXPECT_EQ(bullet[bullet::kContent], "Between us");
}

// While the host has turned chat off, a member's quick reply says so, and nothing goes.
TEST_F(BulletChatModelTest, AMemberCannotReplyWhileChatIsOff) {
  // The fixture has already joined a meeting, which must be left before the one with this code is
  // joined.
  World::Get<Meeting>().Leave();
  ASSERT_EQ(World::Get<Meeting>().Join({.code = "100200306"}), JoinResult::kJoined);
  // The fixture's probe does not list the permission, so the test attaches one of its own after
  // the second join.
  const auto bullets = test::ModelProbe::Attach(bullet::kModelId, {Property::kPermission});
  // Reads the latest value at each call, so the same lambda serves before, during and after the
  // change.
  const auto only_host = [&] {
    return bullets->properties.Last(Property::kPermission).GetBool(bullet::kOnlyHost);
  };
  EXPECT_FALSE(only_host());
  // A copy of the id. The host must be present in this meeting, as the pointer is used without a
  // check.
  const std::string host = World::Get<Meeting>().roster.host()->id;
  chat_.SetPermission(host, ChatPermission::kOff);
  EXPECT_TRUE(only_host());
  // The action itself is still delivered; the refusal shows in the empty list of messages.
  bullets->SendAction(Action::kSendText, Variant::Object({{bullet::kMsgText, "Hello?"}}));
  EXPECT_TRUE(chat_.messages().empty());
  chat_.SetPermission(host, ChatPermission::kFree);
  EXPECT_FALSE(only_host());
}

}  // namespace
}  // namespace demo
