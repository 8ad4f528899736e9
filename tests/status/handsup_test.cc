/*
 * Checks the list of raised hands and the badge that counts them, both fed by one recorded model.
 * A test publishes the hands and whether the user is the host, then reads the controls, the
 * actions sent to the model and the events that reached the parent. The order of the calls is part
 * of the tests, since hands, role, texts and toolbar changes may arrive in any sequence.
 */
#include "contract/handsup.h"

#include "contract/pages.h"
#include "hosted_view_test.h"
#include "support/pages/recording_pages.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/handsup/handsup_tips_view.h"
#include "ui/inmeeting/view/handsup/handsup_view.h"

namespace {

using namespace contract::handsup;
using in_meeting_event::Badge;
using in_meeting_event::Window;
using testing::ElementsAre;
using testing::IsEmpty;

class HandsupTest : public HostedViewTest {
 protected:
  void SetHands(std::initializer_list<const char*> ids) {
    auto hands = Variant::Array();
    for (const char* id : ids) hands.Append(Variant::Object({{kUserId, id}}));
    model_->Publish(Property::kHands, hands);
  }
  void SetHost(bool host) { model_->Publish(Property::kInfo, Variant::Object({{kHost, host}})); }

  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
};

class HandsupPage : public HandsupTest {
 protected:
  HandsupPage() { Host<HandsupView>(kModelId)->Show({}); }
};

TEST_F(HandsupPage, RowAnswersForTheMemberThatItShows) {
  SetHands({"ada"});
  SetHost(true);
  // Bob goes in front of ada after her row was built. Both buttons must answer for the member
  // whose name the row shows, not for a position in the list.
  SetHands({"bob", "ada"});
  EXPECT_EQ(user_.TextOf("nickName"), L"ada");
  user_.Click("acceptButton");
  user_.Click("rejectButton");
  const Variant ada = Variant::Object({{kUserId, "ada"}});
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kAgree, ada), Sent(Action::kReject, ada)));

  SetHands({"bob"});
  // Once ada's hand is gone, the next click on the button sends nothing, so bob gets no answer
  // that was aimed at ada.
  user_.Click("acceptButton");
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
}

TEST_F(HandsupPage, LateTextsReachTheRowsAndOnlyTheHostHasAny) {
  SetHands({"ada"});
  SetHost(true);
  // The texts come after the row exists, so they must reach rows already on screen and not just
  // new ones.
  model_->EnterState(State::kTexts, Variant::Object({{kAgreeText, "Yes"}, {kRejectText, "No"}}));
  EXPECT_EQ(user_.TextOf("acceptButton"), L"Yes");
  EXPECT_EQ(user_.TextOf("rejectButton"), L"No");
  SetHost(false);
  EXPECT_FALSE(user_.IsShown("nickName"));
}

class HandsupBadge : public HandsupTest {
 protected:
  HandsupBadge() {
    // The view takes the top bar when it is made and the bottom bar in Init. Each bar has its own
    // badge and members button, and the names ending in "Top" belong to the top one.
    view_ = MakeView<HandsupTipsView>(orvane::GetAppViewModel(kModelId), bars_.Find(L"top"));
    view_->Init(parent_, bars_.Find(L"bottom"));
  }

  void Tell(Badge event) { parent_->SendViewEventTo(view_.get(), event); }
  int CenterOf(const char* name) { return hv::CenterOf(user_.Find(name)->GetScreenRect()).x; }

  test::TestWindow bars_{R"(
      <window size="600 200" layout="column">
        <frame name="top" height="fill">
          <button name="memberButtonTop" size="50" margin="70 0 0 0"/>
          <use name="handsupButtonTop" skin="handsupControlWnd.xml|HandsupBadge" align="bottom-center"/>
        </frame>
        <frame name="bottom" height="fill">
          <button name="memberButton" size="50" align="bottom-right" margin="0 0 90 0"/>
          <use name="handsupButton" skin="handsupControlWnd.xml|HandsupBadge" align="top-center"/>
        </frame>
      </window>)"};
};

TEST_F(HandsupBadge, CountsOverTheMembersButtonAndOpensThePage) {
  test::RecordingPages pages({contract::page::kHandsup});
  SetHands({"ada"});
  // A raised hand alone shows no badge; the user must be the host as well.
  EXPECT_FALSE(user_.IsShown("handsupButton"));
  SetHost(true);
  SetHands({"ada", "bob"});
  // Saying the same again must not announce the badge again. Here and with the doubled
  // SetHost(false) below, the parent may hear of one showing and one going.
  SetHost(true);
  EXPECT_EQ(user_.TextOf("handsupButton"), L"2");
  EXPECT_NEAR(CenterOf("handsupButton"), CenterOf("memberButton"), 1);
  // The members button is aligned to the right edge, so widening the window from 600 to 800 moves
  // it, and the badge has to follow.
  bars_->SetWidth(800);
  user_.RunUntilIdle();
  EXPECT_NEAR(CenterOf("handsupButton"), CenterOf("memberButton"), 1);

  user_.Click("handsupButton");
  // The page is told the horizontal centre of the badge that opened it, within a pixel for
  // rounding.
  EXPECT_NEAR(pages.LastParams(contract::page::kHandsup).GetInt32(kPointerX),
              CenterOf("handsupButton"), 1);
  SetHost(false);
  SetHost(false);
  EXPECT_FALSE(user_.IsShown("handsupButton"));
  EXPECT_THAT(parent_->events.Take(),
              ElementsAre(Sent(Window::kBadgeShown), Sent(Window::kBadgeGone)));
}

TEST_F(HandsupBadge, WaitsForTheFullShareToolbarOnlyWhileHandsAreUp) {
  Tell(Badge::kShareModeEntered);
  // In both passes a hand goes up while the toolbar is small, so the badge has to wait. In the
  // first the user stops being host before the full toolbar comes, and nothing may show; in the
  // second the badge appears. The pass with true comes last because the check after the loop needs
  // a visible badge.
  for (const bool still_host : {false, true}) {
    Tell(Badge::kShareToolbarSmall);
    SetHands({"ada"});
    SetHost(true);
    EXPECT_FALSE(user_.IsShown("handsupButtonTop"));
    SetHost(still_host);
    Tell(Badge::kShareToolbarFull);
    EXPECT_EQ(user_.IsShown("handsupButtonTop"), still_host);
  }
  EXPECT_NEAR(CenterOf("handsupButtonTop"), CenterOf("memberButtonTop"), 1);
}

}  // namespace
