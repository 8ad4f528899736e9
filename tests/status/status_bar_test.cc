/*
 * Checks the simple and the full status bar of a meeting through the models behind them. A test
 * publishes properties, drives the mouse and compares the controls with the actions recorded at
 * the models and the events recorded at the parent. Several tests publish twice in a row, because
 * controls that stay in place must not keep traces of the earlier state.
 */
#include "contract/status_bar.h"

#include "contract/network_details.h"
#include "contract/no_video_members.h"
#include "contract/status_tips.h"
#include "hosted_view_test.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_simple_status_view.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_view.h"

namespace {

namespace bar = contract::status_bar;
namespace no_video = contract::no_video_members;
namespace tips = contract::status_tips;
using in_meeting_event::Window;
using testing::ElementsAre;
using testing::EndsWith;

using SimpleStatusBar = HostedViewTest;

TEST_F(SimpleStatusBar, PassesTheTitleOnAndFollowsFullScreen) {
  Host<InMeetingSimpleStatusView>(bar::kSimpleModelId);
  runtime_.Model(bar::kSimpleModelId)->Publish(bar::Property::kTitle, "Review");
  // The empty title is not passed on: the parent hears of "Review" alone, and the same title still
  // appears in full screen below.
  runtime_.Model(bar::kSimpleModelId)->Publish(bar::Property::kTitle, {});
  user_.Click("fullScreenButton");
  EXPECT_THAT(parent_->events.Take(),
              ElementsAre(Sent(Window::kTitle, "Review"), Sent(Window::kToggleFullScreen)));

  parent_->SendViewEventTo(view_.get(), in_meeting_event::StatusBar::kFullScreen, true);
  EXPECT_EQ(user_.TextOf("toolbarTopTitle"), L"Review");
  parent_->SendViewEventTo(view_.get(), in_meeting_event::StatusBar::kFullScreen, false);
  EXPECT_FALSE(user_.IsShown("toolbarTopTitle"));
  EXPECT_FALSE(user_.Find<IHVButton>("fullScreenButton")->IsToggled());
}

class StatusBar : public HostedViewTest {
 protected:
  StatusBar() { Host<InMeetingStatusView>(bar::kModelId); }

  std::wstring PictureOf(const char* button) {
    // The picture's source path names the look that the button has at the moment, such as
    // "bad_hover.png", so the tests can tell hover from normal.
    return ATL::QueryAs<IHVImageDrawing>(user_.Find<IHVButton>(button)->GetIcon())->GetSource();
  }
  void SetCards(std::initializer_list<Variant> cards) {
    runtime_.Model(tips::kModelId)->Publish(tips::Property::kCards, Variant::Array(cards));
  }

  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(bar::kModelId);
};

TEST_F(StatusBar, NetworkIconKeepsItsHoverLookWhileTheBubbleIsOpen) {
  namespace details = contract::network_details;
  const auto set_state = [&](int state) {
    model_->Publish(bar::Property::kNetwork, Variant::Object({{bar::kNetworkState, state}}));
  };
  const auto set_bubble = [&](bool visible, const char* rtt) {
    model_->Publish(bar::Property::kNetworkDetails,
                    Variant::Object({{details::kVisible, visible}, {details::kRtt, rtt}}));
  };
  // With the pointer away from the icon, a hover look can come only from the open bubble.
  user_.MoveAway();
  for (const int unknown : {-1, 0, 5}) {
    // State 2 brings the icon back before each unknown value, so each of -1, 0 and 5 has to hide
    // it by itself.
    set_state(2);
    set_state(unknown);
    EXPECT_FALSE(user_.IsShown("networkQualityIcon")) << unknown;
  }
  set_state(1);
  set_bubble(true, "9 ms");
  set_bubble(true, "80 ms");
  // The state changes while the bubble is open. The icon must take the new picture and keep the
  // hover variant, hence "bad_hover.png"; it turns to "bad_normal.png" once the bubble has closed.
  set_state(3);
  EXPECT_THAT(PictureOf("networkQualityIcon"), EndsWith(L"bad_hover.png"));

  // The bubble shows the second value, 80 ms. Hovering it is reported with kFromIcon false, which
  // lets the model tell it from hovering the icon.
  user_.Hover(test::Text(L"80 ms"));
  EXPECT_EQ(model_->actions.Last(bar::Action::kNetworkHover),
            Variant::Object({{bar::kHovered, true}, {bar::kFromIcon, false}}));
  set_bubble(false, "");
  user_.WaitUntilGone(test::Text(L"80 ms"));
  EXPECT_THAT(PictureOf("networkQualityIcon"), EndsWith(L"bad_normal.png"));
}

TEST_F(StatusBar, SharedAudioLeavesNothingBehind) {
  const auto share = [&](bool sharing, bool sender) {
    model_->Publish(bar::Property::kSharedAudio,
                    Variant::Object({{bar::kSharingAudio, sharing}, {bar::kIsSender, sender}}));
    // Each call checks both controls, so a leftover from the step before shows up. The button
    // belongs to the sender and the icon to the others; the last call, a sender without sharing,
    // must show neither.
    EXPECT_EQ(user_.IsShown("stopShareScreenAudioButton"), sharing && sender);
    EXPECT_EQ(user_.IsShown("shareScreenAudioIcon"), sharing && !sender);
  };
  share(true, true);
  user_.Click("stopShareScreenAudioButton");
  EXPECT_EQ(model_->actions.Count(bar::Action::kStopSharedAudio), 1);
  share(false, false);
  share(true, false);
  share(false, true);
}

TEST_F(StatusBar, HiddenTimeStillReachesTheWindow) {
  const Variant time = Variant::Object({{bar::kTime, "00:07"}, {bar::kVisible, false}});
  model_->Publish(bar::Property::kTime, time);
  EXPECT_FALSE(user_.IsShown("timeTitleFrame"));
  // The bar hides its own time, but the parent still gets the whole object, including the flag
  // that says it is hidden.
  EXPECT_EQ(parent_->events.Last(Window::kTime), time);
}

TEST_F(StatusBar, CardsSendTheirOwnActionsEvenWhenThatRemovesThem) {
  // The model numbers its cards' actions itself.
  constexpr framework::Id kButton{41};
  constexpr framework::Id kDismiss{42};
  Variant card = Variant::Object({{tips::kCellType, tips::CellType::kWithData},
                                  {tips::kHint, "Five minutes left"},
                                  {tips::kButtonText, "Upgrade"},
                                  {tips::kButtonVisible, true},
                                  {tips::kDismissVisible, true},
                                  {tips::kButtonAction, kButton.value},
                                  {tips::kDismissAction, kDismiss.value},
                                  {tips::kExtraData, "plan"}});
  const auto cards = runtime_.Model(tips::kModelId);
  // The handler empties the card list while the click on "close" is still being handled, so the
  // card goes away in the middle of sending its own action.
  cards->WhenAction(kDismiss, [&](Variant&) { SetCards({}); });
  SetCards({card});
  user_.Click("action");
  user_.Click("close");
  EXPECT_FALSE(user_.IsShown("statusPanelItem"));

  // Set changes the type in the same card, so kButtonVisible is still true, yet an icon-only card
  // shows no button. A click on its icon sends the button's action, this time without the extra
  // data "plan".
  SetCards({card.Set(tips::kCellType, tips::CellType::kIconOnly)});
  EXPECT_FALSE(user_.IsShown("action"));
  user_.Click("icon");
  EXPECT_THAT(
      cards->actions.Take(),
      ElementsAre(Sent(kButton, "plan"), Sent(kDismiss, tips::kDismissedByUser), Sent(kButton)));
}

TEST_F(StatusBar, CardThatWasABadgeForgetsItsSizeAndToolTip) {
  SetCards({Variant::Object({{tips::kCellType, tips::CellType::kBadge},
                             {tips::kIcon, tips::Icon::kLive},
                             {tips::kHoverTip, "On air"}})});
  // The same control is checked before and after the second card, so the size and the tool tip of
  // the badge have to be taken back from it. The second card names no icon and gets the default
  // picture.
  const auto icon = user_.Find("icon");
  EXPECT_EQ(icon->GetSize(), (SIZE{29, 10}));
  EXPECT_EQ(icon->GetToolTip(), L"On air");

  SetCards({Variant::Object({{tips::kCellType, tips::CellType::kIconOnly}})});
  EXPECT_GT(icon->GetHeight(), 10);
  EXPECT_EQ(icon->GetToolTip(), L"");
  EXPECT_THAT(PictureOf("icon"), EndsWith(L"icon_member-1.png"));
}

TEST_F(StatusBar, NoVideoMenuReportsEachClosingOnce) {
  using no_video::Action;
  const auto members = runtime_.Model(no_video::kModelId);
  members->Publish(no_video::Property::kButton,
                   Variant::Object({{no_video::kShown, true}, {no_video::kContent, "3"}}));
  // The click by itself only reports kButtonClicked. The menu opens when the model answers with
  // kOpenMenu, which this handler does as the model would.
  members->WhenAction(Action::kButtonClicked,
                      [&](Variant&) { members->SendCommand(no_video::Property::kOpenMenu); });
  user_.Click("nonVideoMemberButton");
  const auto button = user_.Find<IHVButton>("nonVideoMemberButton");
  EXPECT_TRUE(button->IsToggled());
  // The menu hangs directly below the button, with its left edge 155 to the left of the button's
  // right edge.
  EXPECT_EQ(hv::OriginOf(user_.Find("NonMeetingMembersFrame")->GetScreenRect()),
            (POINT{button->GetScreenRect().right - 155, button->GetScreenRect().bottom}));
  user_.Click("ManageMembersBtn");
  EXPECT_FALSE(button->IsToggled());

  // The menu closes first through a choice in it and now through a click outside. Both ways must
  // report kMenuClosed exactly once, which makes five actions in all.
  user_.Click(button);
  user_.Click("elsewhere");
  user_.WaitUntilGone("NonMeetingMembersFrame");
  EXPECT_THAT(members->actions.Take(),
              ElementsAre(Sent(Action::kButtonClicked), Sent(Action::kManageMembers),
                          Sent(Action::kMenuClosed), Sent(Action::kButtonClicked),
                          Sent(Action::kMenuClosed)));
}

}  // namespace
