// The demo's chat record: the saved chat of each past meeting, in pages, and clear all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/chat_record.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/world.h"
#include "demo/history/past_chat.h"
#include "demo/history/past_meetings.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace {

namespace chat = contract::chat_panel;
using namespace contract::chat_record;
using demo::World;
using framework::Variant;
using test::ModelProbe;

// Tests the model without a window: a ModelProbe sends the actions a window would send and records
// the properties that come back. The manual clock decides when the delayed server replies arrive.
class ChatRecordModelTest : public testing::Test {
 protected:
  ChatRecordModelTest() { World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal); }

  // The id travels as a string, as it does in the page's parameters, which lets a test pass one
  // that is no number at all.
  std::shared_ptr<ModelProbe> OpenRecord(const std::string& meeting_id) {
    auto view =
        ModelProbe::Attach(kModelId, {Property::kMessages, Property::kClose, Property::kTexts});
    view->SendAction(Action::kOpened, Variant::Object({{kMeetingId, meeting_id}}));
    return view;
  }
  // The batches of messages since the last call, each as its ids.
  static std::vector<std::vector<std::string>> Batches(ModelProbe& view, UpdateType type) {
    std::vector<std::vector<std::string>> batches;
    // Take hands over everything sent so far, not only messages, so a test that also wants the
    // texts or the whole opening batch reads them with Last first.
    for (const test::Sent& sent : view.properties.Take()) {
      if (sent.id != static_cast<int>(Property::kMessages)) continue;
      // An EXPECT, since gtest's ASSERT macros need a function that returns void. A batch of the
      // wrong type is reported and still listed.
      EXPECT_EQ(sent.argument.GetInt32(kUpdateType), static_cast<int>(type));
      // A batch without messages still adds an empty entry. One empty entry therefore means that
      // an empty page came, and no entries mean that nothing came.
      std::vector<std::string>& ids = batches.emplace_back();
      for (const Variant& message : sent.argument[kMsgList].AsArray()) {
        ids.push_back(message.GetStr(chat::kMsgId));
      }
    }
    return batches;
  }

  test::DemoWorld world_;
  basalt::ManualClock clock_;
  const demo::PastMeeting& meeting_ = *World::Get<demo::PastMeetings>().Find("").front();
  demo::PastChats& chats_ = World::Get<demo::PastChats>();
};

TEST_F(ChatRecordModelTest, OpensOnTheLatestMessagesAndPagesBackToTheFirst) {
  const std::vector<demo::ChatMessage>& saved = chats_.Of(meeting_);
  const auto view = OpenRecord(std::to_string(meeting_.id));
  const Variant texts = view->properties.Last(Property::kTexts);
  EXPECT_THAT(texts.GetStr(kRecordTitle), testing::HasSubstr(meeting_.subject));
  EXPECT_FALSE(texts.GetStr(kRecordClearAll).empty());

  const Variant opening = view->properties.Last(Property::kMessages);
  std::vector<std::vector<std::string>> pages = Batches(*view, UpdateType::kNew);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_FALSE(pages[0].empty());
  // The saved chat runs from oldest to newest, so the opening page has to end with its last
  // message.
  EXPECT_EQ(pages[0].back(), saved.back().id);
  for (const Variant& message : opening[kMsgList].AsArray()) {
    EXPECT_FALSE(message.GetStr(chat::kMsgFormatTime).empty());
    EXPECT_FALSE(message.GetStr(chat::kMsgSender).empty());
  }

  // Older pages, each put before the last, until an empty one says that there is no more.
  std::vector<std::string> shown = pages[0];
  int older_pages = 0;
  // Counts only pages with messages, because the break comes before the increment: three full
  // pages and then an empty one leave `older_pages` at 3 after four requests.
  for (;; ++older_pages) {
    // Ends the test if the empty page never comes, where the loop would otherwise run forever.
    ASSERT_LT(older_pages, 20);
    view->SendAction(Action::kLoadOlder);
    EXPECT_TRUE(Batches(*view, UpdateType::kHistory).empty()) << "The server takes its time";
    clock_.Advance(demo::kServerDelayMs);
    const auto older = Batches(*view, UpdateType::kHistory);
    ASSERT_EQ(older.size(), 1u);
    if (older[0].empty()) break;
    // Puts the page in front in its own order: with "c d" shown, an older page "a b" gives "a b c
    // d".
    shown.insert(shown.begin(), older[0].begin(), older[0].end());
  }
  EXPECT_GE(older_pages, 3) << "The list reaches its top several times";
  std::vector<std::string> all;
  for (const demo::ChatMessage& message : saved) all.push_back(message.id);
  // Comparing the whole sequence catches a message lost or repeated where two pages meet, as well
  // as a wrong order.
  EXPECT_EQ(shown, all);
}

// Made from the meeting's id and members alone: the same on every run, different for another
// meeting, with the user's own messages and a few pictures that have their files.
TEST_F(ChatRecordModelTest, EachMeetingHasAChatOfItsOwnThatIsAlwaysTheSame) {
  // `first` is a copy, while `second` comes from a separate PastChats outside the World, so equal
  // results can't come from both names referring to one stored chat.
  const std::vector<demo::ChatMessage> first = chats_.Of(meeting_);
  demo::PastChats again;
  const std::vector<demo::ChatMessage>& second = again.Of(meeting_);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].sender, second[i].sender);
    EXPECT_EQ(first[i].text, second[i].text);
    EXPECT_EQ(first[i].pictures.size(), second[i].pictures.size());
  }

  const auto lines = [](const std::vector<demo::ChatMessage>& chat) {
    std::vector<std::string> lines;
    for (const demo::ChatMessage& message : chat) lines.push_back(message.sender + message.text);
    return lines;
  };
  EXPECT_NE(lines(chats_.Of(*World::Get<demo::PastMeetings>().Find("")[1])), lines(first));

  size_t pictures = 0;
  size_t own = 0;
  for (const demo::ChatMessage& message : first) {
    own += message.from_me;
    // The user's own messages are let through by their flag; any other sender must be in the
    // meeting's member list.
    EXPECT_TRUE(message.from_me ||
                std::ranges::find(meeting_.members, message.sender) != meeting_.members.end())
        << message.sender;
    for (const demo::ChatPicture& picture : message.pictures) {
      ++pictures;
      EXPECT_TRUE(std::filesystem::exists(basalt::ToWide(picture.path))) << picture.path;
    }
  }
  EXPECT_GT(own, 0u);
  EXPECT_GT(pictures, 0u);
  // The division rounds down: for 42 messages the limit is 10, so at most 9 pictures pass.
  EXPECT_LT(pictures, first.size() / 4);
}

TEST_F(ChatRecordModelTest, ClearAllAsksThenEmptiesTheRecordAndClosesThePage) {
  const auto view = OpenRecord(std::to_string(meeting_.id));
  // The first round answers no and must leave both the chat and the page alone; the second answers
  // yes. Checking the close count at 0 and then at 1 ties the closing to the positive answer.
  view->SendAction(Action::kClearAll);
  ASSERT_FALSE(view->OpenAlert().IsNull());
  view->AnswerAlert(contract::alert::Result::kNegative);
  EXPECT_FALSE(chats_.Of(meeting_).empty());
  EXPECT_EQ(view->properties.Count(Property::kClose), 0);

  view->SendAction(Action::kClearAll);
  view->AnswerAlert(contract::alert::Result::kPositive);
  EXPECT_TRUE(chats_.Of(meeting_).empty());
  EXPECT_EQ(view->properties.Count(Property::kClose), 1);

  // It stays empty, and another meeting keeps its own.
  const auto reopened = OpenRecord(std::to_string(meeting_.id));
  // Exactly one batch, with no messages in it: a cleared record still opens and reports itself
  // empty, whereas an unknown meeting sends no batch at all.
  EXPECT_THAT(Batches(*reopened, UpdateType::kNew), testing::ElementsAre(testing::IsEmpty()));
  EXPECT_FALSE(chats_.Of(*World::Get<demo::PastMeetings>().Find("")[1]).empty());
}

TEST_F(ChatRecordModelTest, AnIdOfNoPastMeetingShowsNothing) {
  // Covers an empty id, letters, a number with a letter after it, a negative number, a number that
  // no meeting has, and 2^64, one more than an unsigned 64-bit integer holds, which would wrap to
  // 0 if the overflow went unnoticed.
  for (const char* id : {"", "abc", "1x", "-1", "99999999", "18446744073709551616"}) {
    const auto view = OpenRecord(id);
    EXPECT_EQ(view->properties.Count(Property::kMessages), 0) << id;
    // With no meeting found there is nothing to clear, so the question must not come up either.
    view->SendAction(Action::kClearAll);
    EXPECT_TRUE(view->OpenAlert().IsNull()) << id;
  }
}

}  // namespace
