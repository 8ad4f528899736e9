/*
 * Runs the chat panel's model against the demo's world, without a window. A probe sends the
 * actions a view would send and keeps the properties the model publishes, while the tests also
 * change the chat, the dock and the meeting directly and check that the panel follows. The fixture
 * signs in and joins a meeting before each test body, and a derived one joins a meeting where
 * somebody else is the host. Time is a manual clock: the answers, uploads and limits of the demo's
 * meeting come when a test enables MeetingLife and advances the clock.
 */
#include <gmock/gmock.h>

#include <string>

#include "basalt/timer.h"
#include "contract/bullet_chat.h"
#include "contract/chat_panel.h"
#include "contract/toolbar.h"
#include "demo/account/account.h"
#include "demo/chat/chat.h"
#include "demo/core/world.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/meeting/meeting_life.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::chat_panel;
using framework::Variant;
using testing::ElementsAre;
using Panel = DockState::Panel;

std::vector<std::string> TextsOf(const Variant& batch) {
  std::vector<std::string> texts;
  for (const Variant& message : batch[kMsgList].AsArray()) {
    texts.push_back(message[kMsgContent][0].GetStr(kItemContent));
  }
  return texts;
}

class ChatPanelModelTest : public testing::Test {
 protected:
  // The members, world_ among them, are ready when this body runs, so the account and the meeting
  // can be reached. With the ordinary code the user is the host.
  explicit ChatPanelModelTest(const char* code = MeetingDirectory::kOrdinaryCode) {
    World::Get<Account>().SignIn(Account::Identity::kPersonal);
    World::Get<Meeting>().Join({.code = code});
  }

  // The probe follows the properties named here; a test that needs others attaches a probe of its
  // own. Whether the chat counts as open is kept in dock_, which tests set themselves.
  std::shared_ptr<test::ModelProbe> Open() {
    return test::ModelProbe::Attach(
        kModelId,
        {Property::kMessages, Property::kDocked, Property::kChatAuthority, Property::kSendKey,
         Property::kTitle, Property::kInputText, Property::kUploadProgress});
  }

  // The clock comes before the world, so that it is in place when the world is made and outlives
  // it. The two references come last because World::Get needs the world.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  Chat& chat_ = World::Get<Chat>();
  DockState& dock_ = World::Get<DockState>();
};

TEST_F(ChatPanelModelTest, OpensOnTheLastPageAndLoadsOlderOnesAtTheTop) {
  // Messages 0 to 64 with pages of 20: the panel opens on 45 to 64, the older pages bring 25 to 44
  // and 5 to 24, and the last one has the five from 0 to 4.
  for (int i = 0; i < 65; ++i) chat_.Receive("Priya Raman", "message " + std::to_string(i));
  const auto panel = Open();
  Variant batch = panel->properties.Last(Property::kMessages);
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kNew));
  ASSERT_EQ(batch[kMsgList].size(), 20u);
  EXPECT_EQ(TextsOf(batch).front(), "message 45");
  EXPECT_EQ(TextsOf(batch).back(), "message 64");

  // A message that comes in between does not shift the paging: the next older page still ends at
  // "message 44", right before the first one shown.
  chat_.Receive("Priya Raman", "one more");
  EXPECT_THAT(TextsOf(panel->properties.Last(Property::kMessages)), ElementsAre("one more"));

  panel->SendAction(framework::Id(Action::kLoadOlder));
  batch = panel->properties.Last(Property::kMessages);
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kHistory));
  EXPECT_EQ(TextsOf(batch).front(), "message 25");
  EXPECT_EQ(TextsOf(batch).back(), "message 44");
  panel->SendAction(framework::Id(Action::kLoadOlder));
  EXPECT_EQ(TextsOf(panel->properties.Last(Property::kMessages)).front(), "message 5");
  panel->SendAction(framework::Id(Action::kLoadOlder));
  EXPECT_EQ(TextsOf(panel->properties.Last(Property::kMessages)).size(), 5u);
  // An empty batch is published even so, because a view that waits for older messages has to hear
  // that there are none.
  panel->SendAction(framework::Id(Action::kLoadOlder));
  EXPECT_EQ(panel->properties.Last(Property::kMessages)[kMsgList].size(), 0u)
      << "nothing older: the loading ends";
}

TEST_F(ChatPanelModelTest, WhatTheUserSendsIsDeliveredAndAFailedOneGoesAgain) {
  const auto panel = Open();
  panel->SendAction(framework::Id(Action::kSend),
                    Variant::Array({Variant::Object({{kItemType, 0}, {kMsgText, "Hi all"}})}));
  ASSERT_EQ(chat_.messages().size(), 1u);
  // The empty text clears the input once the message is taken.
  EXPECT_EQ(panel->properties.Last(Property::kInputText), "");
  // This reference is used until the resend below; after that more messages are added, and they
  // are looked up by id instead.
  const ChatMessage& sent = chat_.messages().back();
  EXPECT_EQ(sent.text, "Hi all");
  EXPECT_EQ(sent.status, ChatMessage::Status::kSent);
  Variant batch = panel->properties.Last(Property::kMessages);
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kNew));
  // In a batch 2 is the status of a sent message and 3 that of a failed one.
  EXPECT_EQ(batch[kMsgList][0].GetInt32(kMessageStatus), 2);
  EXPECT_TRUE(batch[kMsgList][0].GetBool(kMsgIsSelf));

  // A change of status goes out as a batch of its own kind, so that the list can update the
  // message it already shows and not add it again.
  chat_.Fail(sent.id);
  batch = panel->properties.Last(Property::kMessages);
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kStatus));
  EXPECT_EQ(batch[kMsgList][0].GetInt32(kMessageStatus), 3);
  panel->SendAction(framework::Id(Action::kResend), Variant::Object({{kMsgId, sent.id}}));
  EXPECT_EQ(sent.status, ChatMessage::Status::kSent);
  EXPECT_EQ(panel->properties.Last(Property::kMessages)[kMsgList][0].GetInt32(kMessageStatus), 2);

  // A picture is on its way until it is uploaded.
  const std::string id = chat_.Send("", {{.path = "C:\\shot.png"}});
  EXPECT_EQ(chat_.Find(id)->status, ChatMessage::Status::kSending);
  chat_.Deliver(id);
  EXPECT_EQ(chat_.Find(id)->status, ChatMessage::Status::kSent);
  // Only a failed message of the user's goes again.
  chat_.Receive("Priya Raman", "Hello");
  EXPECT_FALSE(chat_.Resend(chat_.messages().back().id));
  EXPECT_FALSE(chat_.Resend("no such id"));

  // Progress counts only for a picture still on its way: not for one uploaded, nor for none.
  const int progressed = panel->properties.Count(Property::kUploadProgress);
  chat_.SetProgress(id, 0.5);
  chat_.SetProgress("no such id", 0.5);
  EXPECT_EQ(panel->properties.Count(Property::kUploadProgress), progressed);
  // The picture was delivered above, so the late progress must not overwrite what is stored with
  // it either.
  EXPECT_NE(chat_.Find(id)->progress, 0.5);
}

TEST_F(ChatPanelModelTest, ClosesPopsOutAndDocksTheChat) {
  dock_.Open(Panel::kChat);
  const auto panel = Open();
  EXPECT_TRUE(panel->properties.Last(Property::kDocked).AsBool());
  // The same action goes both ways: from docked to floating, and from floating back to docked.
  panel->SendAction(framework::Id(Action::kSwitchDock));
  EXPECT_EQ(dock_.window(Panel::kChat).where, DockState::Where::kFloating);
  EXPECT_FALSE(panel->properties.Last(Property::kDocked).AsBool());
  panel->SendAction(framework::Id(Action::kSwitchDock));
  EXPECT_TRUE(dock_.is_docked(Panel::kChat));
  panel->SendAction(framework::Id(Action::kClose));
  EXPECT_FALSE(dock_.is_open(Panel::kChat));

  // The choice of the send key is taken and published though the chat has just been closed in the
  // dock; the model is still attached.
  panel->SendAction(framework::Id(Action::kSendKey), true);
  EXPECT_TRUE(panel->properties.Last(Property::kSendKey).AsBool());
}

TEST_F(ChatPanelModelTest, TheHostChoosesWhoMayChat) {
  const auto panel = Open();
  // Reads the property anew at each call, so the checks after a change see what was published
  // last.
  const auto authority = [&] { return panel->properties.Last(Property::kChatAuthority); };
  EXPECT_TRUE(authority().GetBool(kAllowChatSelectEnable));
  // The first argument is who makes the change: here the user, who is the host of this meeting.
  // The limit binds the others, so the user's own chat stays on.
  chat_.SetPermission(World::Get<Meeting>().roster.me().id, ChatPermission::kOff);
  EXPECT_FALSE(authority().GetBool(kDisableChat)) << "the host still writes";
}

class ChatPanelMemberModelTest : public ChatPanelModelTest {
 protected:
  // In this meeting the user is a member and not the host.
  ChatPanelMemberModelTest() : ChatPanelModelTest(MeetingDirectory::kMemberCode) {}
};

TEST_F(ChatPanelMemberModelTest, AMemberFollowsTheHostsLimit) {
  const auto panel = Open();
  const auto authority = [&] { return panel->properties.Last(Property::kChatAuthority); };
  EXPECT_FALSE(authority().GetBool(kMuteRuleVisible));
  EXPECT_FALSE(authority().GetBool(kAllowChatSelectEnable));

  const Member* host = nullptr;
  for (const Member& member : World::Get<Meeting>().roster.members()) {
    if (member.is_host()) host = &member;
  }
  // The change below is made in the host's name, so without a host the test has to stop here,
  // before the pointer is used.
  ASSERT_NE(host, nullptr);
  // kHostsOnly shows the rule with its wording but leaves the chat on. kOff turns it off too, and
  // then a text has to say so.
  chat_.SetPermission(host->id, ChatPermission::kHostsOnly);
  EXPECT_TRUE(authority().GetBool(kMuteRuleVisible));
  EXPECT_FALSE(authority().GetBool(kDisableChat));
  EXPECT_FALSE(authority().GetStr(kAllowChatWordingDesc).empty());
  chat_.SetPermission(host->id, ChatPermission::kOff);
  EXPECT_TRUE(authority().GetBool(kDisableChat));
  EXPECT_FALSE(authority().GetStr(kDisableChatDesc).empty());
}

// In this meeting the host narrows the chat a while after the user comes, turns it off and at last
// frees it again; the panel follows each step.
TEST_F(ChatPanelMemberModelTest, TheHostLimitsTheChatAWhileAfterTheUserComes) {
  World::Get<MeetingLife>().SetEnabled(true);
  const auto panel = Open();
  const auto authority = [&] { return panel->properties.Last(Property::kChatAuthority); };
  const int beats_per_turn_ms = MeetingLife::kBeatsPerTurn * MeetingLife::kBeatMs;
  struct Step {
    int turns;  // Since the user came.
    bool rule_shown;
    bool chat_off;
  };
  int elapsed = 0;
  // By the third turn nothing has changed, by the fourth the rule shows, by the sixth the chat is
  // off and still is at the ninth, and by the tenth it is free again.
  for (const Step& step : {Step{3, false, false}, Step{4, true, false}, Step{6, true, true},
                           Step{9, true, true}, Step{10, false, false}}) {
    // The steps count turns from the start, while Advance() takes the time to add, so what has
    // passed is subtracted. The extra millisecond lies past the edge of the turn: with a turn of T
    // the first step advances 3T + 1 and the second T.
    clock_.Advance(step.turns * beats_per_turn_ms + 1 - elapsed);
    elapsed = step.turns * beats_per_turn_ms + 1;
    EXPECT_EQ(authority().GetBool(kMuteRuleVisible), step.rule_shown) << step.turns << " turns";
    EXPECT_EQ(authority().GetBool(kDisableChat), step.chat_off) << step.turns << " turns";
  }
}

// The key that the chat is saved with fails to come as the user joins: its notice shows until the
// user retries, and closing it only hides it.
TEST_F(ChatPanelMemberModelTest, TheChatKeyIsMissingUntilTheUserRetries) {
  // Open() does not follow the properties of the key, so this test attaches its own probe.
  const auto panel = test::ModelProbe::Attach(
      kModelId, {Property::kChatKeyReady, Property::kChatKeyTipsShown, Property::kChatKeyTipsText});
  const auto ready = [&] {
    return panel->properties.Last(Property::kChatKeyReady).GetBool(kIsChatKeyReady);
  };
  EXPECT_FALSE(ready());
  EXPECT_FALSE(panel->properties.Last(Property::kChatKeyTipsText).GetStr(kMessageSaveFail).empty());
  // Closing the notice changes only whether it shows: the key is still missing afterwards, in the
  // chat itself.
  panel->SendAction(framework::Id(Action::kCloseChatKeyTips));
  EXPECT_FALSE(panel->properties.Last(Property::kChatKeyTipsShown).AsBool());
  EXPECT_FALSE(*chat_.key_ready);

  panel->SendAction(framework::Id(Action::kRetryChatKey));
  EXPECT_TRUE(ready());
  // The next meeting fetches its key afresh.
  World::Get<Meeting>().Leave();
  // The state of the key belongs to the meeting: a join starts it afresh, and in this meeting the
  // key comes at once.
  World::Get<Meeting>().Join({.code = MeetingDirectory::kOrdinaryCode});
  EXPECT_TRUE(*chat_.key_ready);
}

// What goes to one member alone is marked so in the list, and that member answers the user alone.
TEST_F(ChatPanelModelTest, APrivateMessageNamesItsReceiverAndIsAnsweredPrivately) {
  World::Get<MeetingLife>().SetEnabled(true);
  const auto panel = Open();
  // The third of the roster serves as the receiver; the test relies on this not being the user.
  const Member& receiver = World::Get<Meeting>().roster.members()[2];
  chat_.receiver.Set(receiver.id);
  // The action says nothing of a receiver: the model takes it from chat_.receiver at the time of
  // sending.
  panel->SendAction(framework::Id(Action::kSend),
                    Variant::Array({Variant::Object({{kItemType, 0}, {kMsgText, "Just you"}})}));
  Variant sent = panel->properties.Last(Property::kMessages)[kMsgList][0];
  EXPECT_EQ(sent.GetInt32(kMsgType), static_cast<int>(MsgType::kPrivate));
  EXPECT_EQ(sent.GetStr(kMsgReceiver), receiver.name);
  EXPECT_FALSE(sent.GetStr(kSendToLabel).empty());
  EXPECT_FALSE(sent.GetStr(kPrivateChatLabel).empty());

  // The answer waits for the clock, so until here the last message in the list is the user's own.
  clock_.Advance(2'000);
  const Variant answer = panel->properties.Last(Property::kMessages)[kMsgList][0];
  EXPECT_EQ(answer.GetStr(kMsgSender), receiver.name);
  EXPECT_FALSE(answer.GetBool(kMsgIsSelf));
  EXPECT_EQ(answer.GetInt32(kMsgType), static_cast<int>(MsgType::kPrivate));

  // An empty id means everyone again. The message then leaves the receiver's key out altogether
  // and does not carry an empty one.
  chat_.receiver.Set({});
  panel->SendAction(framework::Id(Action::kSend),
                    Variant::Array({Variant::Object({{kItemType, 0}, {kMsgText, "All of you"}})}));
  sent = panel->properties.Last(Property::kMessages)[kMsgList][0];
  EXPECT_EQ(sent.GetInt32(kMsgType), static_cast<int>(MsgType::kOrdinary));
  EXPECT_FALSE(sent.Has(kMsgReceiver));
}

// The demo's meeting answers the user, and its connection drops the third message, which goes
// when it is sent again.
TEST_F(ChatPanelModelTest, TheMeetingAnswersAndLosesTheThirdMessage) {
  World::Get<MeetingLife>().SetEnabled(true);
  const auto panel = Open();
  // The members' answers wait for the clock, which stands still while these are sent, so the last
  // message is the one just sent and its id can be returned.
  const auto send = [&](std::string text) {
    panel->SendAction(framework::Id(Action::kSend),
                      Variant::Array({Variant::Object({{kItemType, 0}, {kMsgText, text}})}));
    return chat_.messages().back().id;
  };
  send("one");
  send("two");
  const std::string lost = send("three");
  EXPECT_EQ(chat_.Find(lost)->status, ChatMessage::Status::kFailed);
  // The resend does not count as another message to be lost, and the fourth goes through at once:
  // the connection fails just the third.
  panel->SendAction(framework::Id(Action::kResend), Variant::Object({{kMsgId, lost}}));
  EXPECT_EQ(chat_.Find(lost)->status, ChatMessage::Status::kSent);
  EXPECT_EQ(chat_.Find(send("four"))->status, ChatMessage::Status::kSent);

  clock_.Advance(2'000);
  EXPECT_FALSE(chat_.messages().back().from_me) << "a member answers";
}

// Pictures of the input go with the message, alone too, and the demo's meeting uploads them step
// by step until they are delivered.
TEST_F(ChatPanelModelTest, PicturesGoWithTheMessageAndUploadUntilTheyAreDelivered) {
  World::Get<MeetingLife>().SetEnabled(true);
  const auto panel = Open();
  const auto picture = [](const char* path) {
    return Variant::Object({{kItemType, 3}, {kMsgImagePath, path}});
  };
  const auto text = [](const char* text) {
    return Variant::Object({{kItemType, 0}, {kMsgText, text}});
  };
  // The input gives a piece of text before, between and after the pictures. Here the pieces are
  // empty, yet the message goes, as one message with both pictures in their order.
  panel->SendAction(
      framework::Id(Action::kSend),
      Variant::Array({text(""), picture("C:\\a.png"), text(""), picture("C:\\b.png"), text("")}));
  ASSERT_EQ(chat_.messages().size(), 1u);
  const std::string id = chat_.messages().back().id;
  ASSERT_EQ(chat_.Find(id)->pictures.size(), 2u);
  EXPECT_EQ(chat_.Find(id)->pictures[1].path, "C:\\b.png");
  EXPECT_EQ(chat_.Find(id)->status, ChatMessage::Status::kSending);
  EXPECT_EQ(panel->properties.Last(Property::kInputText), "");

  // After one second the upload is under way but not done, so the bounds are loose. After three in
  // all the message is sent, and the last progress published is a full 1.0.
  clock_.Advance(1'000);
  const Variant progress = panel->properties.Last(Property::kUploadProgress);
  EXPECT_EQ(progress.GetStr(kMsgId), id);
  EXPECT_GT(progress.GetDouble(kProgress), 0.2);
  EXPECT_LT(progress.GetDouble(kProgress), 1.0);
  clock_.Advance(2'000);
  EXPECT_EQ(chat_.Find(id)->status, ChatMessage::Status::kSent);
  EXPECT_EQ(panel->properties.Last(Property::kUploadProgress).GetDouble(kProgress), 1.0);
}

// The user recalls a message of their own, which then shows as a notice, and deletes any from
// their own list.
TEST_F(ChatPanelModelTest, RecallsTheUsersOwnAndDeletesAny) {
  const auto panel = Open();
  const std::string own = chat_.Send("oops");
  chat_.Receive("Priya Raman", "Hello");
  const std::string theirs = chat_.messages().back().id;
  // The action names a message of somebody else and has to leave it as it was.
  panel->SendAction(framework::Id(Action::kRecall), Variant::Object({{kMsgId, theirs}}));
  EXPECT_EQ(chat_.Find(theirs)->text, "Hello") << "only the user's own";
  panel->SendAction(framework::Id(Action::kRecall), Variant::Object({{kMsgId, own}}));
  Variant batch = panel->properties.Last(Property::kMessages);
  // The recalled message keeps its id and its place in the list, so it is replaced and not
  // removed. Its type becomes a notice, and the chat itself forgets the text.
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kReplace));
  EXPECT_EQ(batch[kMsgList][0].GetStr(kMsgId), own);
  EXPECT_EQ(batch[kMsgList][0].GetInt32(kMsgType), static_cast<int>(MsgType::kTip));
  EXPECT_TRUE(chat_.Find(own)->text.empty());

  // Deleting works for another member's message too: it leaves the chat, and the batch names its
  // id so that the list can drop the row.
  panel->SendAction(framework::Id(Action::kDelete), Variant::Object({{kMsgId, theirs}}));
  EXPECT_FALSE(chat_.Find(theirs));
  batch = panel->properties.Last(Property::kMessages);
  EXPECT_EQ(batch.GetInt32(kUpdateType), static_cast<int>(UpdateType::kRemove));
  EXPECT_EQ(batch[kMsgList][0].GetStr(kMsgId), theirs);
}

// Words with a scheme are links, whatever they lead to; the list decides what it opens.
TEST_F(ChatPanelModelTest, LinksAreItemsOfTheirOwnBetweenTheText) {
  const auto panel = Open();
  chat_.Receive("Priya Raman", "see https://a.example/x or\tfile://C:/x.exe");
  const auto item = [](ItemType type, const char* content) {
    return Variant::Object({{kItemType, static_cast<int>(type)}, {kItemContent, content}});
  };
  // The whitespace stays with the text, the tab included, so the pieces put together give the
  // message again. The whole array is compared, so an empty text after the last link would fail
  // the test.
  EXPECT_EQ(
      panel->properties.Last(Property::kMessages)[kMsgList][0][kMsgContent],
      Variant::Array({item(ItemType::kText, "see "), item(ItemType::kLink, "https://a.example/x"),
                      item(ItemType::kText, " or\t"), item(ItemType::kLink, "file://C:/x.exe")}));
}

// A new message is told once: by the open chat, by the line that floats over the meeting, or,
// with that folded away, by the toolbar's Chat button.
TEST_F(ChatPanelModelTest, TheToolbarAnnouncesOnlyWhatNothingElseShows) {
  namespace bullet = contract::bullet_chat;
  const auto toolbar =
      test::ModelProbe::Attach(contract::toolbar::kModelId, {contract::toolbar::Property::kPrompt});
  const auto bullets = test::ModelProbe::Attach(bullet::kModelId, {bullet::Property::kNewMessage});
  struct Case {
    bool chat_open;
    bool bullets_unfolded;
    int prompts;
    int floated;
  };
  // An open chat silences both others, folded or not. With the chat closed, the unfolded line
  // takes the message, and the toolbar's prompt comes just when that line is folded.
  for (const Case& c : {Case{false, true, 0, 1}, Case{false, false, 1, 0}, Case{true, false, 0, 0},
                        Case{true, true, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.chat_open << c.bullets_unfolded);
    // The cases share one world, so each sets both the dock and the fold. What this publishes is
    // then dropped, to count only what the message itself brings.
    c.chat_open ? dock_.Open(Panel::kChat) : dock_.Close(Panel::kChat);
    bullets->SendAction(bullet::Action::kFold, c.bullets_unfolded);
    toolbar->properties.Take();
    bullets->properties.Take();
    chat_.Receive("Priya Raman", "One");
    clock_.Advance(1);  // The prompt goes once the messages of this turn have come.
    EXPECT_EQ(toolbar->properties.Count(contract::toolbar::Property::kPrompt), c.prompts);
    EXPECT_EQ(bullets->properties.Count(bullet::Property::kNewMessage), c.floated);
  }
}

// Messages that come while the chat is closed are unread until it opens.
TEST_F(ChatPanelModelTest, MessagesAreUnreadWhileTheChatIsClosed) {
  chat_.Receive("Priya Raman", "One");
  chat_.Receive("Priya Raman", "Two");
  // The count goes from 2 to 0 as the chat opens, stays 0 for "Three", which comes while it is
  // open, and starts again at 1 with "Four" after the close.
  EXPECT_EQ(*chat_.unread, 2);
  dock_.Open(Panel::kChat);
  EXPECT_EQ(*chat_.unread, 0);
  chat_.Receive("Priya Raman", "Three");
  EXPECT_EQ(*chat_.unread, 0);
  dock_.Close(Panel::kChat);
  chat_.Receive("Priya Raman", "Four");
  EXPECT_EQ(*chat_.unread, 1);
}

TEST_F(ChatPanelModelTest, ALongChatUnderWayArrivesInOneBatch) {
  const auto panel = Open();
  // Opening may publish batches too, so the count is taken first and compared with one more.
  const int batches = panel->properties.Count(framework::Id(Property::kMessages));
  // Closed in the dock, the chat counts all three as unread, while the attached model still gets
  // them in its batch.
  dock_.Close(Panel::kChat);
  chat_.ReceiveAll({{"Priya Raman", "One"}, {"Mei Lin", "Two"}, {"Priya Raman", "Three"}});
  EXPECT_EQ(panel->properties.Count(framework::Id(Property::kMessages)), batches + 1);
  EXPECT_THAT(TextsOf(panel->properties.Last(Property::kMessages)),
              ElementsAre("One", "Two", "Three"));
  EXPECT_EQ(*chat_.unread, 3);
  chat_.Receive("Mei Lin", "Four");
  EXPECT_THAT(TextsOf(panel->properties.Last(Property::kMessages)), ElementsAre("Four"))
      << "a message after the batch comes alone";
}

// Thousands at once would hold the list for seconds: the panel starts again at the last page.
TEST_F(ChatPanelModelTest, MoreThanAPageAtOnceStartsThePanelAgainAtTheLastPage) {
  chat_.Receive("Priya Raman", "before");
  const auto panel = Open();
  std::vector<Chat::Line> lines;
  // 30 lines are more than a page of 20, which is what makes the panel start again; the three
  // lines of the test before went out as one plain batch.
  for (int i = 1; i <= 30; ++i) lines.push_back({"Mei Lin", "line " + std::to_string(i)});
  // Drops the batch from opening, so that the two batches below are just those that ReceiveAll()
  // brings.
  panel->properties.Take();
  chat_.ReceiveAll(std::move(lines));

  const std::vector<test::Sent> sent = panel->properties.Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].argument.GetInt32(kUpdateType), static_cast<int>(UpdateType::kRemove));
  EXPECT_EQ(sent[0].argument[kMsgList][0].GetStr(kMsgId), chat_.messages().front().id);
  EXPECT_EQ(sent[0].argument[kMsgList].size(), 1u);
  EXPECT_EQ(sent[1].argument.GetInt32(kUpdateType), static_cast<int>(UpdateType::kNew));
  ASSERT_EQ(sent[1].argument[kMsgList].size(), 20u);
  EXPECT_EQ(TextsOf(sent[1].argument).front(), "line 11");
  EXPECT_EQ(TextsOf(sent[1].argument).back(), "line 30");

  panel->SendAction(framework::Id(Action::kLoadOlder));
  const std::vector<std::string> older = TextsOf(panel->properties.Last(Property::kMessages));
  ASSERT_EQ(older.size(), 11u);
  EXPECT_EQ(older.front(), "before");
  EXPECT_EQ(older.back(), "line 10");
}

}  // namespace
}  // namespace demo
