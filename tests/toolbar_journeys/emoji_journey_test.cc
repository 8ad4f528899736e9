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

// The arrow keys move the keyboard through the table as through a grid: on from a row's end to the
// next row and back, by a row up and down, and nowhere past the first or the last emoji. Enter and
// Space send the one that has the keyboard.
TEST(EmojiJourney, TheArrowKeysMoveThroughTheTableAsAGrid) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const auto open_table = [&] {
    user.Click("sendEmojiButton");
    user.WaitUntilShown("emojiTableView");
    user.Press(VK_TAB);
  };
  open_table();
  const auto table = user.Find<IOVTableView>("emojiTableView");
  int count = 0;
  while (demo::Reactions::Emoji(count)) ++count;
  const int columns = LayOutEmojiTable(count, 1).columns;
  ASSERT_GT(count, columns + 1);
  const auto focused = [&] {
    for (int index = 0; index < count; ++index) {
      IHVFrame* const cell = table->GetVisibleItem(index);
      if (cell && cell->FindChild(L"emojiBtn")->HasFocus()) return index;
    }
    return -1;
  };
  const struct {
    UINT key;
    int to;
  } steps[] = {{VK_LEFT, 0},
               {VK_UP, 0},
               {VK_RIGHT, 1},
               {VK_DOWN, 1 + columns},
               {VK_UP, 1},
               {VK_LEFT, 0},
               {VK_DOWN, columns},
               {VK_LEFT, columns - 1},  // Back from a row's start to the end of the row above.
               {VK_RIGHT, columns},     // On from a row's end to the next row.
               {VK_DOWN, columns}};     // Nothing lies below the last row.
  for (const auto& step : steps) {
    user.Press(step.key);
    EXPECT_EQ(focused(), step.to) << "after key " << step.key;
  }
  user.Press(VK_RETURN);
  user.WaitUntilGone("OVEmojiSelectWnd");
  EXPECT_EQ(client.meeting.roster.me().reaction, *demo::Reactions::Emoji(columns));

  open_table();
  user.Press(VK_RIGHT);
  user.Press(VK_SPACE);
  user.WaitUntilGone("OVEmojiSelectWnd");
  EXPECT_EQ(client.meeting.roster.me().reaction, *demo::Reactions::Emoji(1));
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
