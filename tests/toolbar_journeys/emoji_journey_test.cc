#include <gtest/gtest.h>

#include "demo/chat/chat.h"
#include "demo/toolbar/reactions.h"
#include "support/client/meeting_client.h"
#include "ui/inmeeting/view/toolbar/emoji_select_panel_view.h"
#include "uikit/control/ov_table_view.h"

namespace {

TEST(EmojiGallery, TheBadgeCountsAndThePickerClosesOnAChoice) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::World::Get<demo::Chat>().Receive("Priya Raman", "Hello");
  user.WaitForText("chatButton/redPointStatic", L"1");
  user.Advance(6000);

  user.Click("sendEmojiButton");
  user.WaitUntilShown("emojiTableView");
  user.Shoot("toolbar_emoji_picker");
  const RECT table = user.Find("emojiTableView")->GetScreenRect();
  user.ClickAt({table.left + 30, table.top + 18});
  user.WaitUntilGone("OVEmojiSelectWnd");

  user.Click("sendEmojiButton");
  user.WaitUntilShown("OVEmojiSelectWnd");
}

// By the keyboard alone: Space on React opens the table, Tab goes from emoji to emoji in reading
// order and Enter sends the one that has the keyboard; Escape closes the table, and the keyboard
// is back on React either way.
TEST(EmojiJourney, TheKeyboardOpensTheTableChoosesAndComesBack) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const auto react_has_focus = [&] {
    return user.WaitUntil([&] { return user.Find("sendEmojiButton")->HasFocus(); });
  };
  user.Click("sendEmojiButton");
  user.WaitUntilShown("emojiTableView");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("OVEmojiSelectWnd");
  EXPECT_TRUE(react_has_focus());

  user.Press(VK_SPACE);
  user.WaitUntilShown("emojiTableView");
  const auto table = user.Find<IOVTableView>("emojiTableView");
  const auto emoji = [&](int index) {
    return table->GetVisibleItem(index)->FindChild(L"emojiBtn");
  };
  user.Press(VK_TAB);
  EXPECT_TRUE(emoji(0)->HasFocus());
  user.Press(VK_TAB);
  EXPECT_TRUE(emoji(1)->HasFocus());
  user.Press(VK_RETURN);
  user.WaitUntilGone("OVEmojiSelectWnd");
  EXPECT_EQ(client.meeting.roster.me().reaction, *demo::Reactions::Emoji(1));
  EXPECT_TRUE(react_has_focus());
}

TEST(EmojiJourney, TheMoreMenuOfTheTopBarHasTheTable) {
  test::MeetingClient client;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  client.user.Click("moreButtonTop");
  client.user.Click("React");
  client.user.WaitUntilShown("emojiTableView");
}

TEST(EmojiTable, FitsAtMostFourRows) {
  const struct {
    int count;
    float scale;
    int columns, width, height, inset;
  } cases[] = {{0, 1, 5, 24, 16, 0},    {3, 1, 5, 132, 52, 0},   {8, 1, 4, 168, 88, 0},
               {12, 1, 5, 204, 124, 0}, {30, 1, 5, 204, 160, 5}, {30, 2, 5, 204, 160, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.count);
    const EmojiTableLayout layout = LayOutEmojiTable(expected.count, expected.scale);
    EXPECT_EQ(layout.columns, expected.columns);
    EXPECT_EQ(layout.content.cx, expected.width);
    EXPECT_EQ(layout.content.cy, expected.height);
    EXPECT_EQ(layout.right_inset, expected.inset);
  }
}

}  // namespace
