/*
 * Checks the toolbar's small signs and its emoji picker. A count, a list or a flag is published on
 * a recording model, and the test then looks at the frames that follow from it. The picker tests
 * also go the other way, from a click on a cell to the action that the panel's model records.
 */
#include "basalt/timer.h"
#include "contract/emoji_panel.h"
#include "contract/noise_tips.h"
#include "hv/drawing.h"
#include "toolbar/toolbar_test.h"

namespace {

namespace toolbar = contract::toolbar;
using ToolbarBadgesTest = ToolbarTest;

TEST_F(ToolbarBadgesTest, TheUnreadDotGrowsWithItsTextAndGoesAtZero) {
  const auto publish = [this](int count) {
    Publish(Property::kUnreadMessages,
            Variant::Object({{toolbar::kUnreadCount, count}, {toolbar::kUnreadVisible, true}}));
  };
  publish(7);
  const auto dot = user_.Find("chatButton/redPointView");
  EXPECT_EQ(dot->GetWidth(), dot->GetHeight());
  publish(120);
  user_.WaitForText("chatButton/redPointStatic", L"99+");
  EXPECT_GT(dot->GetWidth(), dot->GetHeight());
  // The visible flag is still true in this publish, so the zero alone hides the dot.
  publish(0);
  EXPECT_TRUE(dot->IsHidden());
}

TEST_F(ToolbarBadgesTest, AnUnreadMessageFlashesTheChatButtonTwice) {
  const basalt::ManualClock clock;
  Publish(Property::kUnreadMessages,
          Variant::Object({{toolbar::kUnreadCount, 1}, {toolbar::kUnreadVisible, true}}));
  const auto flash = user_.Find("chatButton/flashFrame");
  // The looks fall at 0, 300, 600 and so on up to 1800: lit at 0 and 300, dark at 600, lit again
  // at 900 and dark from 1200 on, which makes two flashes.
  for (const bool lit : {true, true, false, true, false, false, false}) {
    auto* const background = static_cast<IHVColorDrawing*>(flash->GetBackground());
    EXPECT_EQ(background->GetColor() == hv::Color{0xFFCCCCCC}, lit);
    user_.Advance(300);
  }
}

TEST_F(ToolbarBadgesTest, ThePickerSendsTheChosenEmoji) {
  namespace emoji = contract::emoji_panel;
  user_.Click("sendEmojiButton");
  const auto panel = runtime_.Model(emoji::kModelId);
  panel->Publish(emoji::Property::kEmojis, Variant::Array({Variant::Object({{emoji::kIndex, 7}})}));
  user_.Click("emojiListItem");
  EXPECT_EQ(panel->do_actions.Last(emoji::Action::kChosen)[emoji::kIndex], 7);
  user_.WaitUntilGone("OVEmojiSelectWnd");
}

// Blank cells fill the last row, so that its emojis stand under those of the rows above.
TEST_F(ToolbarBadgesTest, AShortLastRowOfEmojisStartsAtTheLeft) {
  namespace emoji = contract::emoji_panel;
  user_.Click("sendEmojiButton");
  const auto panel = runtime_.Model(emoji::kModelId);
  auto emojis = Variant::Array();
  for (int index = 0; index < 7; ++index) emojis.Append(Variant::Object({{emoji::kIndex, index}}));
  // Seven emojis in rows of five make one row of 5 and one of 2, so 3 blank cells complete the
  // second row.
  panel->Publish(emoji::Property::kEmojis, emojis);

  std::vector<RECT> emoji_cells;
  std::vector<RECT> blank_cells;
  for (const auto& cell : user_.Find("emojiTableView/proxy_content_view")->GetChildren()) {
    if (cell->IsHidden()) continue;
    (cell->GetName() == L"emojiListItem" ? emoji_cells : blank_cells)
        .push_back(cell->GetScreenRect());
  }
  // Both sizes are asserted because the indexes below reach emoji_cells[6] and blank_cells[0].
  ASSERT_EQ(emoji_cells.size(), 7u);
  ASSERT_EQ(blank_cells.size(), 3u);
  for (int column : {0, 1}) {
    EXPECT_EQ(emoji_cells[5 + column].left, emoji_cells[column].left);
    EXPECT_GT(emoji_cells[5 + column].top, emoji_cells[column].top);
  }
  // Two emojis stand in the last row, so the first blank cell belongs in the third column.
  EXPECT_EQ(blank_cells[0].left, emoji_cells[2].left);

  // A blank cell takes the click without choosing anything, and the picker stays open.
  user_.ClickAt(hv::CenterOf(blank_cells[0]));
  EXPECT_EQ(panel->do_actions.Count(emoji::Action::kChosen), 0);
  EXPECT_TRUE(user_.IsShown("OVEmojiSelectWnd"));
}

TEST_F(ToolbarBadgesTest, TheNoiseBadgeFollowsItsModel) {
  namespace noise = contract::noise_tips;
  for (const bool hidden : {false, true}) {
    runtime_.Model(noise::kModelId)
        ->Publish(noise::Property::kNoise,
                  Variant::Object({{noise::kBadgeHidden, hidden}, {noise::kTipsHidden, true}}));
    EXPECT_EQ(user_.IsShown("noiseFlag"), !hidden);
  }
}

}  // namespace
