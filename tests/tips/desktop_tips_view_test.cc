/*
 * Takes the tip through its exchange with the model: the view asks to be shown, the model sends a
 * tip, the view asks for a place, and the model answers with a rectangle. The recording model
 * plays the other side, and the tests read its log of those requests.
 */
#include "ui/tips/desktop/desktop_tips_view.h"

#include "contract/desktop_tips.h"
#include "host_view.h"
#include "support/demo_resources.h"

namespace {

using namespace contract::desktop_tips;
using test::Sent;
using testing::ElementsAre;

class DesktopTipsViewTest : public HostTest {
 protected:
  // The tip shows the demo's banner.
  DesktopTipsViewTest() { test::UseDemoResources(); }

  ViewHolder<DesktopTipsView> view_ = Make<DesktopTipsView>();
};

TEST_F(DesktopTipsViewTest, AppearsOnlyWithATipAndWhereTheModelPutsIt) {
  // Set before the tip is sent, since the view asks for its place while it takes the tip in. The
  // answer is 334 wide and 240 high, the height that the view asks for below.
  model_->WhenDoAction(Action::kPlacementNeeded, [this](Variant&) {
    model_->SendCommand(
        Property::kWindowRect,
        Variant::Object(
            {{Edge::kLeft, 20}, {Edge::kTop, 30}, {Edge::kRight, 354}, {Edge::kBottom, 270}}));
  });
  view_->Show(Variant::Object({{kCursorX, 700},
                               {kCursorY, 500},
                               {kImagePath, "platformres:app\\DesktopTips\\demo_banner.png"}}));
  EXPECT_EQ(model_->do_actions.Last(Action::kShowRequested)[kImageHeight], 180);
  // Asking is not yet showing: the window waits for the tip.
  EXPECT_FALSE(user_.IsShown("DesktopTipsWnd"));

  model_->SendCommand(Property::kTip,
                      Variant::Object({{Tip::kType, TipType::kText}, {Tip::kHasSwitch, true}}));
  const Variant placement = model_->do_actions.Last(Action::kPlacementNeeded);
  // The cursor came with Show, so the view has to keep it until it asks for a place.
  EXPECT_EQ(placement[Placement::kCursorX], 700);
  EXPECT_EQ(placement[Placement::kWindowHeight], 240);
  EXPECT_EQ(RectOf("DesktopTipsWnd"), (RECT{20, 30, 354, 270}));

  model_->do_actions.Take();
  user_.Click("switch_check_button");
  user_.Click("detail_button");
  user_.MoveAway();
  // The first report is the pointer coming in; the second, that it left, may take a while.
  user_.WaitUntil([this] { return model_->do_actions.Count(Action::kPointerInside) > 1; });
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kPointerInside, true), Sent(Action::kSwitchChanged, false),
                          Sent(Action::kOpenDetails), Sent(Action::kPointerInside, false)));
  // None of the clicks took the activation from the host.
  EXPECT_EQ(GetActiveWindow(), host_->window()->GetHwnd());
}

TEST_F(DesktopTipsViewTest, APictureThatCannotBeReadIsLogged) {
  model_->SendCommand(Property::kTip, Variant::Object({{Tip::kType, TipType::kPicture},
                                                       {Tip::kPicturePath, "C:\\missing.png"}}));
  user_.RunUntilIdle();
  EXPECT_THAT(runtime_.TakeLog(), testing::Contains("get image size fail"));
}

}  // namespace
