/*
 * Checks how chat_message turns the Variant objects of the chat panel contract into message
 * records. Each test builds its input from the contract's keys, parses it and reads the record's
 * fields. The first covers the kind of message and the names that go with it, the second the body
 * with its text, links and pictures, the last a batch. Input of the wrong shape, such as a body
 * that is no list, must give an empty result.
 */
#include "ui/inmeeting/im/message/ov_aio_msg.h"

#include <gtest/gtest.h>

#include "contract/chat_panel.h"

namespace {

namespace keys = contract::chat_panel;
using framework::Variant;

// Both paths are filled in, so the path that comes out shows which side the parser took the
// picture to be from.
Variant Picture() {
  return Variant::Object({{keys::kItemType, 3},
                          {keys::kSendOrigPath, "C:\\mine.png"},
                          {keys::kOrigPath, "C:\\theirs.png"},
                          {keys::kOrigDownloadStatus, 1},
                          {keys::kOrigUrl, "https://files.example/p"},
                          {keys::kOrigId, "p1"}});
}

TEST(ChatMessageRecord, MapsTheKindsOfMessageAndWhoIsNamed) {
  struct Case {
    int msg_type;
    bool is_self;
    bool waiting_room;
    int type;
    bool names_receiver;
    bool has_private_label;
  };
  // A receiver is named in two cases here: an ordinary message with the waiting room flag, and
  // one's own private message. The last row sets both flags on an unknown kind and still expects
  // no names.
  const Case cases[] = {
      {0, true, false, OVAIOMsg::kOrdinary, false, false},
      {0, false, true, OVAIOMsg::kOrdinary, true, false},  // With the waiting room.
      {1, false, true, OVAIOMsg::kTip, false, false},
      {2, true, false, OVAIOMsg::kPrivate, true, true},
      {2, false, false, OVAIOMsg::kPrivate, false, true},  // Another's private message.
      {5, true, true, OVAIOMsg::kUnknown, false, false},
  };
  for (const Case& c : cases) {
    // The receiver and both labels are given in every case, so an empty field in the record means
    // that the parser held it back.
    const auto message = chat_message::ParseMessage(Variant::Object({
        {keys::kMsgId, "m1"},
        {keys::kMsgType, c.msg_type},
        {keys::kChatType, 4},
        {keys::kMessageStatus, int64_t{3}},
        {keys::kMsgSender, "李安"},
        {keys::kMsgIsSelf, c.is_self},
        {keys::kMsgReceiver, "Bo"},
        {keys::kSendToLabel, "to"},
        {keys::kPrivateChatLabel, "(private)"},
        {keys::kIsWaitingRoomMsg, c.waiting_room},
    }));
    EXPECT_EQ(message->type, c.type) << c.msg_type;
    EXPECT_EQ(message->msg_id, "m1");
    EXPECT_EQ(message->chat_type, 4);
    EXPECT_EQ(message->message_status, 3);
    // Names come out as wide text, while ids and the content of items stay narrow.
    EXPECT_EQ(message->sender, L"李安");
    EXPECT_EQ(message->receiver, c.names_receiver ? L"Bo" : L"") << c.msg_type;
    EXPECT_EQ(message->send_to_label, c.names_receiver ? L"to" : L"") << c.msg_type;
    EXPECT_EQ(message->private_chat_label, c.has_private_label ? L"(private)" : L"") << c.msg_type;
  }
}

TEST(ChatMessageRecord, ReadsTheBodyItemByItemInItsPlaces) {
  const Variant body = Variant::Array({
      Variant::Object({{keys::kItemType, 1}, {keys::kItemContent, "hello "}}),
      Variant::Object({{keys::kItemType, 9}, {keys::kItemContent, "lost"}}),
      Variant::Object({{keys::kItemType, 2}, {keys::kItemContent, "https://orvane.example"}}),
      Picture(),
  });
  for (const bool is_self : {true, false}) {
    const auto message = chat_message::ParseMessage(
        Variant::Object({{keys::kMsgIsSelf, is_self}, {keys::kMsgContent, body}}));
    // The item of unknown kind 9 still takes up a place, so the picture stays at index 3. Its
    // content is dropped.
    ASSERT_EQ(message->content.size(), 4u);
    EXPECT_EQ(message->content[0].type, OVAIOMsgItem::kText);
    EXPECT_EQ(message->content[0].content, "hello ");
    EXPECT_EQ(message->content[1].type, OVAIOMsgItem::kPlaceholder);
    EXPECT_TRUE(message->content[1].content.empty());
    EXPECT_EQ(message->content[2].type, OVAIOMsgItem::kLink);
    const OVAIOMsgItem& picture = message->content[3];
    EXPECT_EQ(picture.type, OVAIOMsgItem::kPicture);
    EXPECT_EQ(picture.content, is_self ? "C:\\mine.png" : "C:\\theirs.png");
    EXPECT_EQ(picture.download_status, 1);
    EXPECT_EQ(picture.url, "https://files.example/p");
    EXPECT_EQ(picture.uuid, "p1");
    EXPECT_TRUE(message->HasPicture());
  }
  // The second value is an object with an item's key: it must not be taken for a list of one item.
  for (const Variant& not_a_list : {Variant("text"), Variant::Object({{keys::kItemType, 0}})}) {
    const auto message =
        chat_message::ParseMessage(Variant::Object({{keys::kMsgContent, not_a_list}}));
    EXPECT_TRUE(message->content.empty());
    EXPECT_FALSE(message->HasPicture());
  }
}

TEST(ChatMessageRecord, ParsesABatchInItsOrder) {
  const auto batch = chat_message::ParseMessages(Variant::Array({
      Variant::Object({{keys::kMsgId, "a"}}),
      Variant::Object({{keys::kMsgId, "b"}}),
  }));
  // Stops the test here if the size is wrong, because the lines below index into the batch.
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0]->msg_id, "a");
  EXPECT_EQ(batch[1]->msg_id, "b");
  EXPECT_EQ(batch[0]->type, OVAIOMsg::kOrdinary);  // A missing kind is an ordinary message.
  EXPECT_TRUE(chat_message::ParseMessages(Variant::Object({})).empty());
}

}  // namespace
