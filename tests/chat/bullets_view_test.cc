/*
 * Checks the bullets over the video on two levels. Functions that compute opacities and positions
 * are called directly with numbers, and the view runs in a real window with a model and a
 * simulated user. On the second level a test publishes properties or sends commands as the model
 * would, lets the window run until idle or moves time on, and then reads the controls. What the
 * view answers is a list of actions, which is emptied by taking it, so a check covers what was
 * sent since the last one. The view does not fold or open the emoji picker by itself: it sends an
 * action and waits for the model.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chat/over_stage_test.h"
#include "ui/inmeeting/im/bullet_emoji_select_view.h"
#include "ui/inmeeting/im/bullet_member_select_panel.h"
#include "ui/inmeeting/im/emoji_float_wnd_view.h"
#include "ui/inmeeting/im/over_video_window.h"
#include "util/text.h"

namespace {

using namespace contract::bullet_chat;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// The smallest message that makes a text bullet: without a type or a content the view drops it.
Variant TextMessage(const char* sender, const char* text) {
  return Variant::Object(
      {{kMsgType, static_cast<int>(MessageType::kText)}, {kSender, sender}, {kContent, text}});
}

TEST(BulletAnimation, TheUnfoldButtonBlinksTwiceAndEndsOpaque) {
  std::vector<int> alphas;
  // Collects steps until the function has no more to give. The value is tested as an optional, so
  // an opacity of 0 would not end the loop.
  for (int step = 0; const std::optional<int> alpha = GetBlinkAlpha(step); ++step) {
    alphas.push_back(*alpha);
  }
  // Down from 255 in steps of 21 to 150, then to 128, and up by 21 again to 233. Two such cycles
  // and a closing 255 make 25 steps, after which the function returns nothing.
  const std::vector<int> cycle = {255, 234, 213, 192, 171, 150, 128, 149, 170, 191, 212, 233};
  std::vector<int> expected = cycle;
  expected.insert(expected.end(), cycle.begin(), cycle.end());
  expected.push_back(255);
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(GetBlinkAlpha(-1), std::nullopt);
}

TEST(BulletAnimation, ADimmedControlFadesToHalfAndStaysThere) {
  // Dimming takes off 2 for each step while the value is above 128, so 129 ends at 127 and 128
  // stays where it is. Without dimming the value jumps to 255 at once.
  const struct {
    int alpha;
    bool dimmed;
    int next;
  } cases[] = {{255, true, 253}, {129, true, 127},  {127, true, 127},
               {128, true, 128}, {127, false, 255}, {255, false, 255}};
  for (const auto& step : cases) {
    SCOPED_TRACE(step.alpha);
    EXPECT_EQ(StepDimmingAlpha(step.alpha, step.dimmed), step.next);
  }
}

TEST(BulletEmojiPicker, OpensLeftOfTheButtonAndJustAboveIt) {
  // The picker's left edge is 16 left of the button's, 500 - 16, and its bottom 2 above the
  // button's top: 700 - 120 - 2 = 578.
  const POINT placed = PlaceBulletEmojiPicker({500, 700, 532, 732}, {200, 120});
  EXPECT_EQ(placed.x, 484);
  EXPECT_EQ(placed.y, 578);
}

class BulletsViewTest : public test::OverStageTest<EmojiFloatWndView> {
 protected:
  // Starts with the bullets unfolded, because while they are folded no message makes a bullet.
  BulletsViewTest() : OverStageTest(kModelId) {
    Show(true);
    user_.RunUntilIdle();
  }

  // Publishes without running the window, so a caller that reads controls straight afterwards has
  // to run it until idle first.
  void Show(bool shown) {
    model_->Publish(Property::kShowPanel, Variant::Object({{kShowPanel, shown}}));
  }

  // On return the window has handled the message, so the bullet, if it makes one, is among the
  // items.
  void Receive(const Variant& message) {
    model_->SendCommand(Property::kNewMessage, message);
    user_.RunUntilIdle();
  }

  // Returns references of its own, so a test can go on reading an item while the panel changes.
  // The order is that of the panel's children and not of age, so callers compare several items
  // without regard to order.
  std::vector<hv::Ref<IHVFrame>> Items() const {
    std::vector<hv::Ref<IHVFrame>> items;
    for (const auto& child : window_.Find(L"EmojiPanel")->GetChildren()) items.push_back(child);
    return items;
  }

  // An absent label and a hidden one both read as "(hidden)", which keeps them apart from a label
  // that shows an empty text.
  std::wstring ItemText(const hv::Ref<IHVFrame>& item, const wchar_t* label) const {
    const hv::Ref<IHVStatic> text = FindChildStatic(item, label);
    return text && !text->IsHidden() ? text->GetText() : L"(hidden)";
  }

  int Opacity(const wchar_t* name) const { return window_.Find(name)->GetOpacity(); }

  std::vector<Sent> TakeActions() { return model_->actions.Take(); }
};

TEST_F(BulletsViewTest, FiveBulletsShowNewestAtTheBottomAndASixthPushesOutTheOldest) {
  for (const char* text : {"one", "two", "three", "four", "five", "six"}) {
    Receive(TextMessage("Ada", text));
  }
  const std::vector<hv::Ref<IHVFrame>> items = Items();
  ASSERT_EQ(items.size(), 5u);
  std::vector<std::pair<std::wstring, int>> shown;
  for (const auto& item : items)
    shown.emplace_back(ItemText(item, L"textMsg"), item->GetMargin().bottom);
  // The margin from the bottom tells the place: the newest lies at 8, and each older one 36
  // higher, up to 152. "one" had to go when "six" came.
  EXPECT_THAT(shown, testing::UnorderedElementsAre(std::pair{L"six", 8}, std::pair{L"five", 44},
                                                   std::pair{L"four", 80}, std::pair{L"three", 116},
                                                   std::pair{L"two", 152}));
  EXPECT_TRUE(window_.Find(L"EmojiPanel")->IsVisible());
}

// Walks down the stacking order from `upper` and looks for `lower` on the way. The walk stays
// among sibling windows, so both must be top-level for the answer to mean something.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND below = GetWindow(upper, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
    if (below == lower) return true;
  }
  return false;
}

TEST(BulletMemberPopup, OpensBelowTheTextInputUnlessTheScreenEndsThere) {
  const RECT text_input = {100, 600, 360, 628};
  // Below the input the pop-up would start at 628 + 1 and end at 829. A screen of 830 still holds
  // that, one of 829 does not, and the pop-up then goes above the input, to 600 - 200 - 1 = 399.
  const struct {
    int screen_height;
    POINT corner;
  } cases[] = {
      {1080, {101, 629}},
      {629 + 200 + 1, {101, 629}},
      {629 + 200, {101, 600 - 200 - 1}},  // Reaching the screen's end counts.
      {700, {101, 399}},
  };
  for (const auto& [screen_height, corner] : cases) {
    SCOPED_TRACE(screen_height);
    const POINT placed = PlaceBulletMemberPopup(text_input, {212, 200}, 1, screen_height);
    EXPECT_EQ(placed.x, corner.x);
    EXPECT_EQ(placed.y, corner.y);
  }
  // The gap is a parameter of its own: 2 instead of 1 moves the top from 629 to 630.
  EXPECT_EQ(PlaceBulletMemberPopup(text_input, {212, 200}, 2, 1080).y, 630);
}

TEST(OverVideoPlacement, KeepsItsCornerOfTheVideoAtEveryScale) {
  using enum OverVideoPlacement::Anchor;
  const RECT video = {100, 50, 1100, 750};
  // The margins grow with the scale but the window's size does not, as it is given in real pixels:
  // at 1.5 the margin of 92 becomes 138 and 16 becomes 24. Centred, the left edge is 100 + 350 at
  // either scale.
  const struct {
    OverVideoPlacement placement;
    float scale;
    POINT corner;
  } cases[] = {
      {{kBottomLeft, 16, 92}, 1.0f, {116, 750 - 92 - 40}},
      {{kBottomLeft, 16, 92}, 1.5f, {124, 750 - 138 - 40}},
      {{kTopCenter, 0, 48}, 1.0f, {100 + (1000 - 300) / 2, 98}},
      {{kTopCenter, 0, 48}, 1.5f, {100 + (1000 - 300) / 2, 122}},
  };
  for (const auto& [placement, scale, corner] : cases) {
    SCOPED_TRACE(scale);
    const POINT placed = PlaceOverVideo(video, {300, 40}, placement, scale);
    EXPECT_EQ(placed.x, corner.x);
    EXPECT_EQ(placed.y, corner.y);
  }
}

// A window at the bottom left rises above the name plates that its lower part would cover, and
// keeps its place where they lie beside it or where rising would take it out of the video.
TEST(OverVideoPlacement, RisesAboveTheNamePlatesThatItWouldCover) {
  const RECT video = {100, 50, 1100, 750};
  const OverVideoPlacement placement = {.anchor = OverVideoPlacement::Anchor::kBottomLeft,
                                        .side_margin = 16,
                                        .edge_margin = 64,
                                        .clear_of = L"plate",
                                        .clear_height = 76};
  const SIZE window = {480, 228};
  // The place without plates is a top of 458 and a bottom of 686. With a clear height of 76, what
  // counts for covering is the strip from 610 to 686, so the plate that ends at 444 is ignored
  // though the window lies over it.
  const int placed_top = 750 - 64 - 228;
  const RECT low_plate = {110, 650, 300, 674};   // Under the bar.
  const RECT high_plate = {400, 420, 600, 444};  // Above the bar and its newest bullet.
  const RECT beside = {700, 650, 900, 674};      // Right of the window.
  const RECT stacked = {110, 560, 300, 584};  // Under the bar once it has risen above `low_plate`.
  // Rising above the low plate puts the bottom at 642 and the strip at 566 to 642, which now meets
  // the stacked plate that ends at 584; so the search has to go on until nothing is covered. The
  // gap of 8 scales too, to 12 at 150 %. In the last row the window would end at 192, and its top
  // would leave the video.
  const struct {
    const char* name;
    std::vector<RECT> plates;
    float scale;
    int top;
  } cases[] = {
      {"none", {}, 1.0f, placed_top},
      {"beside or high", {beside, high_plate}, 1.0f, placed_top},
      {"under the bar", {low_plate}, 1.0f, 650 - 8 - 228},
      {"one above another", {low_plate, stacked}, 1.0f, 560 - 8 - 228},
      {"at 150 %", {low_plate}, 1.5f, 650 - 12 - 228},
      {"no room above", {{110, 200, 300, 674}}, 1.0f, placed_top},
  };
  for (const auto& [name, plates, scale, top] : cases) {
    SCOPED_TRACE(name);
    const POINT placed = PlaceOverVideo(video, window, placement, scale, plates);
    // The left edge stays put in each case: plates move the window upwards, never sideways.
    EXPECT_EQ(placed.x, 100 + static_cast<int>(16 * scale));
    EXPECT_EQ(placed.y, top);
  }
}

// The newest bullet rises from the foot of its column above the plates that it would cover, and
// stays at the foot where rising would take it out of the column.
TEST(OverVideoPlacement, TheNewestBulletRisesAboveThePlatesThatItWouldCover) {
  const RECT column = {116, 300, 536, 480};  // The bullets' area, above its foot.
  const RECT low_plate = {110, 450, 300, 474};
  const RECT stacked = {110, 400, 300, 424};  // Under the bullet once it has risen above the first.
  const RECT beside = {600, 450, 800, 474};
  // The bullet is 28 high and starts at 452 to 480. Above the low plate its foot comes to 442, a
  // lift of 38, and it then meets the stacked plate, which takes the foot to 392. A plate at 336
  // leaves the bullet's top at exactly 300, the column's own, which is allowed; one at 335 would
  // need 299, so the lift is 0.
  const struct {
    const char* name;
    std::vector<RECT> plates;
    int lift;
  } cases[] = {
      {"none", {}, 0},
      {"beside", {beside}, 0},
      {"just below the foot", {{110, 480, 300, 504}}, 0},
      {"under the bullet", {low_plate}, 480 - (450 - 8)},
      {"one above another", {low_plate, stacked}, 480 - (400 - 8)},
      {"to the column's top, exactly", {{110, 336, 300, 474}}, 480 - (336 - 8)},
      {"no room above", {{110, 335, 300, 474}}, 0},
  };
  for (const auto& [name, plates, lift] : cases) {
    // A plate that starts at the foot, 480, merely touches the bullet and does not lift it.
    EXPECT_EQ(LiftClearOf(column, 28, plates, 8), lift) << name;
  }
}

// The bullets lie in a window of their own, so that the video under them draws no layer for them.
TEST_F(BulletsViewTest, TheirWindowOfItsOwnLiesOverTheVideoOnlyWhileTheyShow) {
  const hv::Ref<IHVWin> bullets = Overlay("BulletMsgWnd");
  // Windows keeps an owned window above its owner, and hides it when the owner is minimized.
  EXPECT_EQ(GetWindow(bullets->GetHwnd(), GW_OWNER), window_->GetHwnd());
  EXPECT_TRUE(window_.Find(L"rootView")->GetChildren().empty());
  const RECT video = window_.Find(L"rootView")->GetScreenRect();
  const RECT placed = bullets->GetScreenRect();
  // The distances are 16 from the left and 64 from the bottom of the video, measured on the
  // screen, since the two windows share no parent.
  EXPECT_EQ(placed.left, video.left + 16);
  EXPECT_EQ(placed.bottom, video.bottom - 64);

  model_->Publish(Property::kHidden, true);
  user_.RunUntilIdle();
  EXPECT_TRUE(bullets->IsHidden());
  model_->Publish(Property::kHidden, false);
  user_.RunUntilIdle();
  // Showing again brings the bar back along with the window.
  EXPECT_TRUE(user_.IsShown("HideBullteMsgPanel"));
}

TEST_F(BulletsViewTest, TheirWindowFollowsTheMeetingWindow) {
  const hv::Ref<IHVWin> bullets = Overlay("BulletMsgWnd");
  // Measures the bottom left corner against the video anew at each call, so the same check holds
  // after a move, a restore and a change to full screen.
  const auto offset = [&] {
    const RECT video = window_.Find(L"rootView")->GetScreenRect();
    const RECT placed = bullets->GetScreenRect();
    return std::pair{placed.left - video.left, video.bottom - placed.bottom};
  };
  const auto start = offset();
  window_->SetRect({40, 30, 900, 640});
  user_.RunUntilIdle();
  EXPECT_EQ(offset(), start);

  window_->Minimize();
  // Minimizing and restoring reach the other window through the system's messages, so the test
  // waits for the outcome and does not count on one idle run.
  user_.WaitUntil([&] { return bullets->IsHidden(); });
  window_->Restore();
  user_.WaitUntil([&] { return bullets->IsVisible(); });
  EXPECT_EQ(offset(), start);

  window_->SetFullScreen(true);
  user_.RunUntilIdle();
  EXPECT_TRUE(IsAbove(bullets->GetHwnd(), window_->GetHwnd()));
  EXPECT_EQ(offset(), start);
  window_->SetFullScreen(false);
  user_.RunUntilIdle();
  EXPECT_FALSE(bullets->IsTopMost()) << "It would lie over other programs";
  EXPECT_TRUE(IsAbove(bullets->GetHwnd(), window_->GetHwnd()));
  EXPECT_EQ(offset(), start);
}

TEST_F(BulletsViewTest, ABulletStaysFiveSecondsThenFadesAndGoes) {
  // Taken before the first bullet arrives, so that the later comparisons show whether bullets
  // coming and going push the bar around.
  const RECT bar = user_.Find("HideBullteMsgPanel")->GetScreenRect();
  Receive(TextMessage("Ada", "Hello"));
  EXPECT_EQ(user_.Find("HideBullteMsgPanel")->GetScreenRect(), bar) << "The bar keeps its place";
  const hv::Ref<IHVFrame> item = Items().at(0);
  // Stops 50 ms before the first step of the fade; the next 100 ms cross it. Half a step of
  // distance keeps the checks off the exact moment of a tick.
  user_.Advance(BulletItem::kTickMs * (BulletItem::kWaitTicks + 1) - 50);
  EXPECT_EQ(item->GetOpacity(), 255);
  user_.Advance(100);
  EXPECT_EQ(item->GetOpacity(), 246);
  // Each step takes off 9: after the first 246 are left, and after 27 more 246 - 243 = 3. One
  // further step would go below zero, and there the bullet is removed.
  user_.Advance(100 * 27);
  EXPECT_EQ(item->GetOpacity(), 3);
  EXPECT_EQ(Items().size(), 1u);
  user_.Advance(100);
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_TRUE(window_.Find(L"EmojiPanel")->IsHidden());
  EXPECT_EQ(user_.Find("HideBullteMsgPanel")->GetScreenRect(), bar);

  // The next one takes the lowest place again, which the one that went has left, and as it goes
  // the panel hides again.
  Receive(TextMessage("Ada", "Again"));
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->GetMargin().bottom, 8);
  // The whole life in one go: the wait with the first step, then 29 more ticks, one beyond the
  // last that is needed.
  user_.Advance(BulletItem::kTickMs * (BulletItem::kWaitTicks + 1) + 100 * 29);
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_TRUE(window_.Find(L"EmojiPanel")->IsHidden());
}

TEST_F(BulletsViewTest, MessagesThatMakeNoBulletAreDropped) {
  // An unknown type, no type, an emoji with a negative index and no picture, and a text without
  // content. An empty content is a different matter: it does make a bullet.
  const Variant cases[] = {
      Variant::Object({{kMsgType, 4}, {kSender, "Ada"}, {kContent, "?"}}),
      Variant::Object({{kSender, "Ada"}, {kContent, "no type"}}),
      Variant::Object(
          {{kMsgType, static_cast<int>(MessageType::kEmoji)}, {kSender, "Ada"}, {kEmojiIndex, -1}}),
      Variant::Object({{kMsgType, static_cast<int>(MessageType::kText)}, {kSender, "Ada"}}),
  };
  for (const Variant& message : cases) {
    SCOPED_TRACE(testing::PrintToString(message));
    Receive(message);
    EXPECT_THAT(Items(), IsEmpty());
  }
}

TEST_F(BulletsViewTest, APrivateBulletNamesBothSides) {
  // Carries no sender: the receiver field holds the other party either way, and the flag decides
  // which side "You" stands on.
  const auto private_message = [](bool from_self) {
    return Variant::Object({{kMsgType, static_cast<int>(MessageType::kPrivateText)},
                            {kPrivateLabel, "Private"},
                            {kYouLabel, "You"},
                            {kReceiver, "Ada"},
                            {kFromSelf, from_self},
                            {kContent, "psst"}});
  };
  Receive(private_message(true));
  Receive(private_message(false));
  // A plain text bullet for contrast: its two private labels are hidden, while the empty text
  // still shows.
  Receive(TextMessage("Ada", ""));
  std::vector<std::vector<std::wstring>> shown;
  for (const auto& item : Items()) {
    shown.push_back({ItemText(item, L"nickName"), ItemText(item, L"PrivateChat"),
                     ItemText(item, L"PrivateChatObject"), ItemText(item, L"textMsg")});
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAre(
                         std::vector<std::wstring>{L"You", L"Private", L"Ada", L"psst"},
                         std::vector<std::wstring>{L"Ada", L"Private", L"You", L"psst"},
                         std::vector<std::wstring>{L"Ada", L"(hidden)", L"(hidden)", L""}));
}

// A first name and a surname, and "You", are shown whole; only a longer name ends in an ellipsis.
TEST_F(BulletsViewTest, AShortNameAndYouAreShownWhole) {
  Receive(TextMessage("Priya Raman", "hello"));
  Receive(Variant::Object({{kMsgType, static_cast<int>(MessageType::kPrivateText)},
                           {kPrivateLabel, "Private"},
                           {kYouLabel, "You"},
                           {kReceiver, "Tomas Reyes"},
                           {kFromSelf, true},
                           {kContent, "psst"}}));
  // Counts the labels that were really measured. Three are due, one from the plain bullet and two
  // from the private one; without the count, labels that are hidden or not found would let the
  // test pass unseen.
  int labels = 0;
  for (const auto& item : Items()) {
    for (const wchar_t* name : {L"nickName", L"PrivateChatObject"}) {
      const hv::Ref<IHVStatic> label = FindChildStatic(item, name);
      if (!label || label->IsHidden()) continue;
      ++labels;
      const RECT rect = label->GetRect();
      EXPECT_GE(rect.right - rect.left, label->GetTextSize().cx) << label->GetText();
    }
  }
  EXPECT_EQ(labels, 3);
}

TEST_F(BulletsViewTest, WhileFoldedNothingFloatsAndTheUnfoldButtonAsksToUnfold) {
  Show(false);
  // Dropped rather than kept back: the panel stays empty.
  Receive(TextMessage("Ada", "Hello"));
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_FALSE(user_.IsShown("QuickReplyPanel"));

  // The model's blink runs the unfold button through its cycle, back to opaque.
  model_->SendCommand(Property::kBlinkUnfold, true);
  std::vector<int> seen;
  // The blink has 25 steps, so 30 ticks see it to its end; 128 is its lowest point.
  for (int tick = 0; tick < 30; ++tick) {
    user_.Advance(EmojiFloatWndView::kTickMs);
    seen.push_back(Opacity(L"OpenBullteMsgPanel"));
  }
  EXPECT_THAT(seen, testing::Contains(128)) << testing::PrintToString(seen);
  EXPECT_EQ(seen.back(), 255);

  user_.Click("OpenBullteMsgPanel");
  // The action carries the state that is asked for: true to unfold, false to fold.
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kFold, true)));
  // The click before this changed nothing by itself. The model has to publish the new state before
  // the button that folds is there to be clicked.
  Show(true);
  user_.Click("HideBullteMsgPanel");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kFold, false)));
}

// Shown, the bullets come with the quick reply and the button that folds them, unless the meeting
// is immersive, where they float alone; folded, only the button that unfolds them shows.
TEST_F(BulletsViewTest, WhatShowsBesideTheBulletsFollowsTheFoldAndTheImmersiveMode) {
  const struct {
    bool shown;
    bool immersive;
    bool reply_and_fold;
    bool unfold;
  } cases[] = {
      {true, false, true, false},
      {true, true, false, false},
      {false, false, false, true},
      {false, true, false, true},
  };
  for (const auto& c : cases) {
    // Both flags travel in one object, so each row replaces the state that the row before it left.
    model_->Publish(Property::kShowPanel,
                    Variant::Object({{kShowPanel, c.shown}, {kImmersive, c.immersive}}));
    user_.RunUntilIdle();
    SCOPED_TRACE(testing::Message() << "shown " << c.shown << ", immersive " << c.immersive);
    EXPECT_EQ(user_.IsShown("QuickReplyPanel"), c.reply_and_fold);
    EXPECT_EQ(user_.IsShown("HideBullteMsgPanel"), c.reply_and_fold);
    EXPECT_EQ(user_.IsShown("OpenBullteMsgPanel"), c.unfold);
  }
}

// Each button of the bar tells what it does in the model's words.
TEST_F(BulletsViewTest, EachButtonsTipIsTheModels) {
  const struct {
    const char* key;
    const char* button;
  } tips[] = {
      {kReplyTextTips, "QuickReplyTextBtn"},
      {kReplyEmojiTips, "QuickReplyEmojiBtn"},
      {kFoldTips, "HideBullteMsgPanel"},
      {kUnfoldTips, "OpenBullteMsgPanel"},
  };
  Variant texts = Variant::Object();
  // Each text holds the name of its button, so two tips that were swapped would be noticed.
  for (const auto& tip : tips) texts.Set(tip.key, std::string("Tip of ") + tip.button);
  model_->Publish(Property::kTips, texts);
  for (const auto& tip : tips) {
    EXPECT_EQ(window_.Find(util::Utf8ToUtf16(tip.button))->GetToolTip(),
              util::Utf8ToUtf16(std::string("Tip of ") + tip.button));
  }
}

TEST_F(BulletsViewTest, EnterSendsAQuickReplyAndAClickElsewhereClosesTheInputOnce) {
  user_.Click("QuickReplyTextBtn");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kTextInputOpened)));
  // The input takes the place of the button that opened it.
  EXPECT_FALSE(user_.IsShown("QuickReplyTextBtn"));
  user_.Click("QuickReplyTextEdit");
  user_.Type(L"On my way");
  user_.Press(VK_RETURN);
  EXPECT_THAT(TakeActions(),
              ElementsAre(Sent(Action::kSendText, Variant::Object({{kMsgText, "On my way"}}))));
  // Sending empties the input and leaves it open for the next reply.
  EXPECT_EQ(window_.Find<IHVEdit>(L"QuickReplyTextEdit")->GetText(), L"");

  // A lone line break is no message: nothing is sent, but the input is cleared all the same.
  window_.Find<IHVEdit>(L"QuickReplyTextEdit")->SetText(L"\r");
  user_.Press(VK_RETURN);
  EXPECT_THAT(TakeActions(), IsEmpty());
  EXPECT_EQ(window_.Find<IHVEdit>(L"QuickReplyTextEdit")->GetText(), L"");

  // A click inside the input must not count as one elsewhere.
  user_.Click("QuickReplyTextEdit");
  EXPECT_THAT(TakeActions(), IsEmpty());
  const RECT window = window_->GetScreenRect();
  // The first click outside closes the input and reports it; the second finds it closed and must
  // not report again.
  user_.ClickAt({window.right - 40, window.top + 40});
  user_.ClickAt({window.right - 60, window.top + 40});
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kTextInputClosed)));
  EXPECT_TRUE(user_.IsShown("QuickReplyTextBtn"));
}

// Under a window manager Wine reports the program as losing the foreground for a moment when one
// of its own windows takes it, as the bullets' window does on its first click.
TEST_F(BulletsViewTest, AMomentsLossOfTheForegroundLeavesTheTextInputOpen) {
  user_.Click("QuickReplyTextBtn");
  // Drops the action for the opening, so that the check at the end covers just what follows the
  // message.
  model_->actions.Take();
  SendMessageW(Overlay("BulletMsgWnd")->GetHwnd(), WM_ACTIVATEAPP, FALSE, 0);
  // Gives a close that is merely delayed the time to happen before the checks.
  user_.Advance(1000);
  EXPECT_TRUE(user_.IsShown("QuickReplyTextEdit"));
  EXPECT_THAT(TakeActions(), IsEmpty());
}

// The bar fades while nothing floats and the pointer is away, and holds at half until a message
// comes: it does not pulse.
TEST_F(BulletsViewTest, TheQuickReplyBarFadesToHalfAndHoldsThereUntilAMessageComes) {
  user_.MoveAway();
  // The exact length of the fade: 64 steps of 2 lead from 255 to 127.
  user_.Advance(EmojiFloatWndView::kTickMs * 64);
  EXPECT_EQ(Opacity(L"QuickReplyPanel"), 127);
  EXPECT_EQ(Opacity(L"HideBullteMsgPanel"), 127);
  for (int tick = 0; tick < 10; ++tick) {
    user_.Advance(EmojiFloatWndView::kTickMs);
    EXPECT_EQ(Opacity(L"QuickReplyPanel"), 127);
  }

  Receive(TextMessage("Ada", "Hello"));
  // One tick is enough, because the way back to 255 is a jump and not a fade.
  user_.Advance(EmojiFloatWndView::kTickMs);
  EXPECT_EQ(Opacity(L"QuickReplyPanel"), 255);
}

// The bar stays whole while the pointer rests on its controls, and fades once it leaves them for
// the rest of the window; while the reply input is open it stays whole, wherever the pointer goes.
TEST_F(BulletsViewTest, TheQuickReplyBarFadesWhenThePointerLeavesItsControlsUnlessTheInputIsOpen) {
  const RECT window = window_->GetScreenRect();
  const POINT elsewhere = {window.right - 40, window.top + 40};
  // The closed case has to come first, as the second turn leaves the input open. Hovering at the
  // start of that turn brings the bar back from 127.
  for (const bool input_open : {false, true}) {
    SCOPED_TRACE(input_open ? "input open" : "input closed");
    user_.Hover("QuickReplyTextBtn");
    user_.Advance(EmojiFloatWndView::kTickMs * 64);
    EXPECT_EQ(Opacity(L"QuickReplyPanel"), 255);
    if (input_open) user_.Click("QuickReplyTextBtn");
    user_.MoveTo(elsewhere);
    user_.Advance(EmojiFloatWndView::kTickMs * 64);
    EXPECT_EQ(Opacity(L"QuickReplyPanel"), input_open ? 255 : 127);
  }
}

TEST_F(BulletsViewTest, OnlyTheHostMayBeWrittenToInPlaceOfTheInput) {
  model_->Publish(Property::kPermission,
                  Variant::Object({{kOnlyHost, true}, {kDisabledText, "Only the host may chat"}}));
  user_.Click("QuickReplyTextBtn");
  EXPECT_FALSE(user_.IsShown("QuickReplyTextEdit"));
  EXPECT_FALSE(user_.IsShown("memberListBtn"));
  EXPECT_EQ(user_.TextOf("QuickReplyTextTips"), L"Only the host may chat");
  // The permission changes while the input is open: the field and the receiver button take the
  // notice's place without another click.
  model_->Publish(Property::kPermission, Variant::Object({{kOnlyHost, false}}));
  user_.RunUntilIdle();
  EXPECT_TRUE(user_.IsShown("QuickReplyTextEdit"));
  EXPECT_TRUE(user_.IsShown("memberListBtn"));
}

// The receiver follows the model that the chat panel's receiver row shares.
TEST_F(BulletsViewTest, TheReceiverButtonOpensOnePopupOfReceiversAtATime) {
  namespace receivers = contract::chat_member_select;
  const auto model = runtime_.Model(receivers::kModelId);
  model->Publish(receivers::Property::kButtonText, "Priya Raman");
  model_->Publish(Property::kPermission, Variant::Object({{kOnlyHost, false}}));
  user_.Click("QuickReplyTextBtn");
  EXPECT_EQ(user_.TextOf("memberListBtn"), L"Priya Raman");

  // A receiver object without a user id, sent while no pop-up is open, must stay unanswered; the
  // same object draws an answer further down.
  model->Publish(receivers::Property::kReceiver, Variant::Object());
  user_.RunUntilIdle();
  EXPECT_THAT(model->actions.Take(), IsEmpty()) << "No pop-up is open";

  user_.Click("memberListBtn");
  const hv::Ref<IHVWin> first = user_.Find<IHVWin>("ChatMemberSelectWnd");
  const RECT text_input = user_.Find("QuickReplyTextPanel")->GetScreenRect();
  const hv::Insets band = first->GetBorderInsets();
  const RECT popup = first->GetScreenRect();
  // The pop-up's window has a border band around the part that one sees, so the insets are added
  // before comparing. The visible corner lies 1 right of the input's left edge and 1 below its
  // bottom.
  EXPECT_EQ(popup.left + band.left, text_input.left + 1);
  EXPECT_EQ(popup.top + band.top, text_input.bottom + 1);

  // The second click replaces it. Whether the new one outlives the press that hid the first is
  // up to the system's activation, which Wine delivers late at times.
  user_.Click("memberListBtn");
  EXPECT_TRUE(user_.WaitUntil([&] { return !first->IsVisible(); }));
  if (user_.IsShown("ChatMemberSelectWnd")) {
    EXPECT_NE(user_.Find<IHVWin>("ChatMemberSelectWnd").Get(), first.Get());
  }

  // Clears what opening the pop-ups sent, so that the next check starts from nothing.
  model->actions.Take();
  model->Publish(receivers::Property::kReceiver, Variant::Object({{receivers::kUserId, "u2"}}));
  user_.RunUntilIdle();
  EXPECT_THAT(
      model->actions.Take(),
      testing::Not(testing::Contains(Sent(receivers::Action::kEveryoneAgain, Variant::Object()))));
  // With "u2" the view did not ask for everyone; once the object names no user it does. The check
  // looks for that action among others, since more may be sent alongside.
  model->Publish(receivers::Property::kReceiver, Variant::Object());
  user_.RunUntilIdle();
  EXPECT_THAT(model->actions.Take(),
              testing::Contains(Sent(receivers::Action::kEveryoneAgain, Variant::Object())));
}

TEST_F(BulletsViewTest, TheEmojiPickerOpensOverItsButtonAndReportsItsClose) {
  user_.Click("QuickReplyEmojiBtn");
  // The click only reports itself; the picker opens on the model's command below.
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kEmojiButtonDown)));
  model_->SendCommand(Property::kEmojiPicker, true);
  user_.WaitUntilShown("OVBulletEmojiSelectWnd");
  const RECT picker = user_.Find("OVBulletEmojiSelectWnd")->GetScreenRect();
  const RECT button = user_.Find("QuickReplyEmojiBtn")->GetScreenRect();
  // The picker ends at the button's top edge or above it.
  EXPECT_LT(picker.bottom, button.top + 1);

  // A point right of the picker and a little above it, so the click lands outside and closes it.
  // The close must be reported exactly once.
  user_.ClickAt({picker.right + 200, picker.top - 10});
  user_.WaitUntilGone("OVBulletEmojiSelectWnd");
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kEmojiPickerDone)));
}

}  // namespace
