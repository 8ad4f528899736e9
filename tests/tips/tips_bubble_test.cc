/*
 * Tests the bubble that points at an anchor: its place, what ends it, and its callbacks. Tips go
 * up either through the host, where a new one replaces the last, or as views that a test makes and
 * holds itself. Time stands still until a test advances the manual clock, so time-outs and fades
 * can be checked to the millisecond. Ending a tip starts a fade, and the close callback comes
 * after it, which is why many checks first let a fade pass. Monitors are replaced by made-up ones
 * where the room around the anchor matters.
 */
#include "uikit/tips/tips_bubble.h"

#include "host_view.h"
#include "hv/inspect.h"
#include "support/gui/screenshots.h"
#include "support/shell/recording_shell.h"
#include "ui/tips/link_tips_bubble.h"
#include "uikit/helper/monitors.h"

namespace {

// A little longer than the animation, so that a fade that has begun is surely over.
constexpr int kFadeMs = hv::kAnimationDurationMs + 20;

class TipsBubbleTest : public HostTest {
 protected:
  // Overwrites on_click and on_close in the given options; a test that needs its own callbacks has
  // to call the host directly, as the one with the next tip does.
  void ShowTip(TipsOptions options = {}) {
    options.on_click = [this] { ++clicks_; };
    options.on_close = [this] { ++closings_; };
    host_->ShowTipsBubble(L"Invite people to this meeting", anchor(), std::move(options));
  }

  // Moves the clock, so it is more than a query: a tip that was fading is gone afterwards, and
  // running time-outs have come nearer.
  bool SurvivesAFade() {
    user_.Advance(kFadeMs);
    return user_.IsShown("innerframe");
  }

  basalt::ManualClock clock_;
  int clicks_ = 0;
  int closings_ = 0;
};

TEST_F(TipsBubbleTest, PointsAtItsAnchorFromEitherSideAndReplacesTheLastOne) {
  const RECT target = anchor()->GetScreenRect();
  ShowTip();
  // The arrow keeps 3 px from the anchor. With up false the bubble lies above and points down;
  // with up true it lies below.
  EXPECT_EQ(RectOf("TipsBubbleArrow").bottom, target.top - 3);
  EXPECT_NEAR(hv::CenterOf(RectOf("TipsBubbleArrow")).x, hv::CenterOf(target).x, 1);
  const SIZE text = user_.Find("Content")->GetSize();
  EXPECT_EQ(user_.Find("innerframe")->GetSize(), (SIZE{text.cx + 30, text.cy + 25}));

  ShowTip({.up = true});
  EXPECT_EQ(RectOf("TipsBubbleArrow").top, target.bottom + 3);
  EXPECT_FALSE(user_.IsShown("TipsBubble"));
  EXPECT_EQ(closings_, 1);
}

TEST_F(TipsBubbleTest, StaysOnTheMonitorOfItsAnchor) {
  // The border runs 10 px left of the anchor's centre, which puts that centre on the second
  // monitor. A centred bubble would reach across, so it is pushed right until its edge meets the
  // border.
  const LONG border = hv::CenterOf(anchor()->GetScreenRect()).x - 10;
  const RECT first = {0, 0, border, 2000};
  const RECT second = {border, 0, 4000, 2000};
  const hv::helper::ScopedMonitors monitors(
      {{sizeof(MONITORINFO), first, first, MONITORINFOF_PRIMARY},
       {sizeof(MONITORINFO), second, second, 0}});
  ShowTip();
  EXPECT_EQ(RectOf("innerframe").left, border);
}

TEST_F(TipsBubbleTest, TurnsToTheOtherSideWhereItsOwnHasNoRoom) {
  const RECT target = anchor()->GetScreenRect();
  for (const bool up : {false, true}) {
    // Leaves 10 px on the side the tip asks for, too little for a bubble, and plenty on the other.
    const RECT monitor = {0, up ? 0 : target.top - 10, 4000, up ? target.bottom + 10 : 2000};
    const hv::helper::ScopedMonitors monitors({{sizeof(MONITORINFO), monitor, monitor, 1}});
    ShowTip({.up = up});
    const RECT arrow = RectOf("TipsBubbleArrow");
    if (up) EXPECT_EQ(arrow.bottom, target.top - 3);
    if (!up) EXPECT_EQ(arrow.top, target.bottom + 3);
  }
  EXPECT_EQ(closings_, 1);  // Only the first tip, which the second replaced.
}

// However long its text, a tip leaves its anchor free: it would take the pointer from an anchor
// that shows it on hover, and go and come back for as long as the pointer rests there.
TEST_F(TipsBubbleTest, ATextTooTallForEitherSideKeepsTheLinesThatFitOnTheRoomierOne) {
  const RECT target = anchor()->GetScreenRect();
  const struct {
    bool up;
    int above, below;  // The monitor's room on either side of the anchor.
    bool lies_below;
  } kCases[] = {{false, 60, 120, true}, {true, 120, 60, false}, {false, 120, 60, false}};
  for (const auto& [up, above, below, lies_below] : kCases) {
    const RECT monitor = {0, target.top - above, 4000, target.bottom + below};
    const hv::helper::ScopedMonitors monitors({{sizeof(MONITORINFO), monitor, monitor, 1}});
    host_->ShowTipsBubble(std::wstring(3000, L'W'), anchor(), {.up = up});
    const RECT bubble = RectOf("innerframe");
    // The space between the bubble and the monitor's edge. Below 0 the bubble would stick out; 20
    // or more would mean that it gave up room its text could use.
    const int free = lies_below ? monitor.bottom - bubble.bottom : bubble.top - monitor.top;
    EXPECT_EQ(lies_below ? bubble.top : bubble.bottom,
              lies_below ? target.bottom + 3 : target.top - 3)
        << above;
    EXPECT_THAT(free, testing::AllOf(testing::Ge(0), testing::Lt(20))) << above;
    EXPECT_FALSE(hv::inspect::HasClippedText(user_.Find("Content"))) << above;
  }
}

TEST_F(TipsBubbleTest, AClickOnItOrInItsHostEndsIt) {
  ShowTip();
  user_.Click("Content");
  // The click only starts the fade, so the close callback has not run yet.
  EXPECT_EQ(closings_, 0);
  EXPECT_FALSE(SurvivesAFade());

  ShowTip();
  user_.Click("Other");
  EXPECT_FALSE(SurvivesAFade());
  // The click on the host closes the second tip without counting as a click on it.
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(closings_, 2);
}

TEST_F(TipsBubbleTest, LosingTheFocusEndsItOnlyAfterTheGraceTime) {
  // Up to and including 2000 ms a loss of focus is ignored; one millisecond later it ends the tip.
  for (const int shown_ms : {2000, 2001}) {
    ShowTip({.activate = true});  // Only a tip that takes the focus can lose it.
    user_.Advance(shown_ms);
    host_->window()->BringToTop();
    // Lets the change of focus arrive before the clock moves on; otherwise it could be judged at a
    // later time than shown_ms.
    user_.RunUntilIdle();
    EXPECT_EQ(SurvivesAFade(), shown_ms == 2000);
  }
}

TEST_F(TipsBubbleTest, ShowingAgainStopsTheFadeAndRestartsTheTimeOut) {
  ViewHolder<TipsBubble> bubble = Make<TipsBubble>();
  bubble->SetContent(L"Saved");
  bubble->SetAutoHideTimeout(1000);
  bubble->ShowAt(anchor());
  user_.Advance(1100);
  EXPECT_LT(bubble->window()->GetOpacity(), 255);

  // Comes 100 ms into the fade. The bubble must be opaque again and get its full 1000 ms: it still
  // stands after 900, and is gone after another 100 and a fade.
  bubble->Show(/*topmost=*/false);
  user_.Advance(900);
  EXPECT_EQ(bubble->window()->GetOpacity(), 255);
  user_.Advance(100 + kFadeMs);
  EXPECT_FALSE(bubble.HasFrame());
}

TEST_F(TipsBubbleTest, LeavesATopmostHostTopmost) {
  host_->window()->SetTopMost(true);
  ViewHolder<TipsBubble> bubble = Make<TipsBubble>();
  // In Windows, taking the topmost state from an owned window takes it from its owner too, so a
  // bubble shown as not topmost could pull its host down.
  bubble->Show(/*topmost=*/false);
  EXPECT_TRUE(host_->window()->IsTopMost());
}

TEST_F(TipsBubbleTest, AMinimisedWindowShowsNone) {
  host_->window()->Show(SW_MINIMIZE);
  ShowTip();
  EXPECT_FALSE(user_.IsShown("innerframe"));
}

TEST_F(TipsBubbleTest, AClickCallbackMayShowTheNextTip) {
  // The second tip is shown while the click on the first is still being handled. The closing that
  // this click causes must hit the first tip only, or the second would fade with it.
  host_->ShowTipsBubble(L"First", anchor(),
                        {.on_click = [this] { host_->ShowTipsBubble(L"Second", anchor()); }});
  user_.Click("Content");
  EXPECT_TRUE(SurvivesAFade());
  EXPECT_EQ(user_.TextOf("Content"), L"Second");
}

TEST_F(TipsBubbleTest, ALinkOpensItsAddressAndTheBubbleCanBeShownAgain) {
  test::RecordingShell shell;
  std::vector<bool> hovers;
  const auto bubble = Make<LinkTipsBubble>();
  bubble->SetMouseHoverCallback([&](bool inside) { hovers.push_back(inside); });
  bubble->SetCloseCallback([this] { ++closings_; });
  bubble->SetContent(L"Needs a faster processor.");
  bubble->SetLinkText(L"Learn more");
  bubble->SetLinkUrl("https://example.com/ü");
  bubble->ShowAt(anchor());
  EXPECT_EQ(RectOf("innerframe").bottom, anchor()->GetScreenRect().top - 3);

  user_.Hover("Content");
  user_.Click("Link");
  user_.MoveAway();
  user_.WaitUntil([&] { return hovers.size() > 1; });
  // Going from the text to the link stays inside the bubble, so no leaving is reported in between.
  EXPECT_THAT(hovers, testing::ElementsAre(true, false));
  ASSERT_EQ(shell.opened.size(), 1u);
  // The address went in as a narrow string and has to reach the shell with its umlaut intact.
  EXPECT_EQ(shell.opened[0].target, L"https://example.com/ü");
  EXPECT_FALSE(SurvivesAFade());
  EXPECT_EQ(closings_, 1);

  // The view outlives its closed window: it can be shown again with the same content and
  // callbacks, and the second closing is reported as well.
  bubble->ShowAt(anchor());
  EXPECT_TRUE(SurvivesAFade());
  bubble->Hide();
  EXPECT_FALSE(SurvivesAFade());
  EXPECT_EQ(closings_, 2);
}

using TipsGallery = HostTest;

TEST_F(TipsGallery, Bubbles) {
  const hv::Ref<IHVFrame> other = FindChildFrame(host_->root_frame(), L"Other");
  host_->ShowTipsBubble(test::InRunLanguage(L"Invite people to this meeting", L"邀请他人加入会议"),
                        anchor());

  // Views made here do not replace each other as the host's tips do. This one lies below its
  // anchor and the link bubble above the same anchor, so both fit into one picture.
  ViewHolder<TipsBubble> guide = Make<TipsBubble>(TipsBubble::MakeParams(/*up=*/true));
  guide->SetStyle(TipsStyle::kGuide);
  guide->SetContent(
      test::InRunLanguage(L"New: recordings now come with a transcript that everybody can search.",
                          L"新功能：录制现在附带文字记录，所有人都可以搜索。"));
  guide->ShowAt(other);

  const auto link = Make<LinkTipsBubble>();
  link->SetContent(test::InRunLanguage(L"Cloud recording needs a license.", L"云录制需要许可证。"));
  link->SetLinkText(test::InRunLanguage(L"Learn more", L"了解更多"));
  link->ShowAt(other);
  user_.Shoot("tips_bubbles");
}

}  // namespace
