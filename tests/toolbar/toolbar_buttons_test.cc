/*
 * Tests the toolbar's buttons in both directions, along with two pure helpers that need no window.
 * A click must end as an action on the recording toolbar model, while a published property must
 * change a button, the small bar or a separate page. Commands to pages such as the share tracker
 * are recorded in pages_, apart from the model's actions. Both records are emptied by taking them,
 * so a test takes what earlier steps left behind before it compares the next step.
 */
#include "contract/share_tracker.h"
#include "toolbar/toolbar_test.h"
#include "ui/inmeeting/view/toolbar/toolbar_badges.h"
#include "ui/inmeeting/view/toolbar/top_bar_status.h"

namespace {

namespace command = contract::command;
namespace page = contract::page;
namespace toolbar = contract::toolbar;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
using Command = test::RecordingPages::Command;

TEST(ToolbarLogic, BadgeCounts) {
  // The cases sit on the edges: 99 is the last count written as a number, and 100 already becomes
  // 99+.
  const std::pair<int, const wchar_t*> cases[] = {
      {-1, L""}, {0, L""}, {1, L"1"}, {99, L"99"}, {100, L"99+"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(FormatBadgeCount(count), text);
}

TEST(ToolbarLogic, SmallBarColours) {
  // The alpha is cut off, not rounded: 0.5 * 255 = 127.5 gives 0x7F, where rounding would give
  // 0x80.
  EXPECT_EQ(ParseSmallBarColor("#3A3A3A", 0.5), 0x7F3A3A3Au);
  // An alpha out of range is clamped and doesn't spoil the colour: 7 counts as 1 and gives 0xFF,
  // -1 counts as 0 and gives 0x00.
  EXPECT_EQ(ParseSmallBarColor("#000001", 7), 0xFF000001u);
  EXPECT_EQ(ParseSmallBarColor("#000001", -1), 0x00000001u);
  // A colour needs the # and exactly six hex digits. "#12345G" and "#-12345" have the right
  // length, so they catch a parser that stops at a bad digit or accepts a sign.
  for (const char* bad : {"", "#", "#12345", "#12345G", "#-12345", "#12345678"}) {
    EXPECT_FALSE(ParseSmallBarColor(bad, 1)) << bad;
  }
}

TEST_F(ToolbarTest, EachBottomButtonSendsItsAction) {
  const std::pair<const char*, Action> cases[] = {
      {"micButton", Action::kToggleMic},      {"cameraButton", Action::kToggleCamera},
      {"screenButton", Action::kShareScreen}, {"inviteButton", Action::kInvite},
      {"chatButton", Action::kChat},          {"documentButton", Action::kDocuments},
      {"meetingLiveButton", Action::kLive},   {"settingButton", Action::kSettings},
      {"memberButton", Action::kMembers}};
  for (const auto& [button, action] : cases) {
    user_.Click(button);
    // Taking empties the record, so a button is compared with its own action alone, and a second
    // action from the same click would fail too.
    EXPECT_THAT(TakeActions(), ElementsAre(Sent(action))) << button;
  }
}

TEST_F(ToolbarTest, EachTopButtonSendsItsAction) {
  // The annotation button and the unread count have to be there before the clicks: the count of 12
  // comes back as text in the request for the more menu.
  Publish(Property::kAnnotationShown, true);
  Publish(Property::kUnreadMessages,
          Variant::Object({{toolbar::kUnreadCount, 12}, {toolbar::kUnreadVisible, true}}));
  StartSharing();
  const std::pair<const char*, Sent> cases[] = {
      {"micButtonTop", Sent(Action::kToggleMic)},
      {"cameraButtonTop", Sent(Action::kToggleCamera)},
      {"shareRestartButtonTop", Sent(Action::kShareAnew)},
      {"annotationButtonTop", Sent(Action::kAnnotate)},
      {"moreButtonTop",
       Sent(Action::kRequestMoreMenu,
            Variant::Object({{toolbar::kMenuType, 1}, {toolbar::kUnreadText, "12"}}))},
      {"stopScreenShareButton",
       Sent(Action::kSetScreenShare,
            Variant::Object({{toolbar::kEnabled, false}, {toolbar::kFloating, false}}))}};
  for (const auto& [button, sent] : cases) {
    user_.Click(button);
    EXPECT_THAT(TakeActions(), ElementsAre(sent)) << button;
  }
}

// Two reasons follow each other because the button's own tip must be remembered from before the
// first one. If it were saved again at the second publish, "First" would come back instead of
// "Own".
TEST_F(ToolbarTest, AButtonThatIsEnabledAgainGetsItsOwnToolTipBack) {
  const auto chat = user_.Find("chatButton");
  chat->SetToolTip(L"Own");
  for (const char* reason : {"First", "Second"}) {
    Publish(Property::kEnabledButtons,
            Variant::Object({{toolbar::EnabledKey(toolbar::feature::kChat), false},
                             {toolbar::DisabledTipsKey(toolbar::feature::kChat), reason}}));
  }
  EXPECT_NE(user_.ObstacleTo("chatButton"), "");
  EXPECT_EQ(chat->GetToolTip(), L"Second");

  // A button without a key in the object counts as enabled, so an empty object enables the chat
  // button again.
  Publish(Property::kEnabledButtons, Variant::Object());
  EXPECT_EQ(user_.ObstacleTo("chatButton"), "");
  EXPECT_EQ(chat->GetToolTip(), L"Own");
}

TEST_F(ToolbarTest, ButtonsFollowTheirArrowsAndTexts) {
  EXPECT_EQ(user_.Find("screenButton")->GetWidth(), 56);
  // Without its arrow the button grows from 56 to 68; automatic width then brings it back to 56
  // although the arrow is still hidden.
  Publish(Property::kShareArrow, false);
  EXPECT_EQ(user_.Find("screenButton")->GetWidth(), 68);
  EXPECT_FALSE(user_.IsShown("shareMoreBtn"));

  // The published object replaces the earlier set of shown buttons as a whole. It doesn't name the
  // chat button, which therefore disappears.
  Publish(Property::kShownButtons, Variant::Object({{toolbar::kAutoWidth, true}}));
  EXPECT_EQ(user_.Find("screenButton")->GetWidth(), 56);
  EXPECT_FALSE(user_.IsShown("chatButton"));

  Publish(Property::kLeaveText, Variant::Object());
  EXPECT_EQ(user_.TextOf("leaveButton"), L"Leave");
}

// A picture that is missing fails the test by itself.
TEST_F(ToolbarTest, EveryStateHasItsPictures) {
  StartSharing();
  for (const bool on : {true, false}) {
    Publish(Property::kCamera,
            Variant::Object({{toolbar::kCameraOn, on}, {toolbar::kText, "Video"}}));
    Publish(Property::kLocked, on);
    Publish(Property::kShareAvailable, on);
    Publish(Property::kLive,
            Variant::Object({{toolbar::kLiveOn, on}, {toolbar::kLiveText, "On air"}}));
    EXPECT_EQ(user_.IsShown(test::Text(L"On air")), on);
  }
  // States 1 to 4 have an icon; 5 and 0 lie just outside that range on either side and hide it.
  for (const int state : {1, 2, 3, 4, 5, 0}) {
    Publish(Property::kNetworkState, Variant::Object({{toolbar::kNetworkDisplayState, state}}));
    EXPECT_EQ(user_.IsShown("networkQualityIcon"), state >= 1 && state <= 4);
  }
}

TEST_F(ToolbarTest, ResumingAPausedShareFirstBringsItsWindowBack) {
  pages_.Add(page::kShareTracker);
  // Drops whatever adding the page recorded, so that the first comparison sees the pause click
  // alone.
  pages_.Take();
  StartSharing();
  user_.Click("sharePauseButtonTop");
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kShareTracker, command::kShow)));

  Publish(Property::kSharePause,
          Variant::Object({{toolbar::kPaused, true}, {toolbar::kTitle, "Resume"}}));
  // The button is found by the title just published, which shows that the pause state reached the
  // bar.
  user_.Click(test::Text(L"Resume"));
  EXPECT_THAT(pages_.Take(), ElementsAre(Command(page::kShareTracker,
                                                 contract::share_tracker::kEnsureWindowVisible)));
  // Pausing and resuming send the same toggle action; only the command to the share tracker
  // differs.
  EXPECT_EQ(toolbar()->actions.Count(Action::kToggleSharePause), 2);
}

TEST_F(ToolbarTest, AnnotationIsShownOnceUntilItIsClosed) {
  pages_.Add(page::kAnnotation);
  // Publishes one annotation state and returns the names of the commands that this state alone
  // sent to the pages. The take at the start discards older ones.
  const auto annotate = [this](bool on, bool shown, int type) {
    pages_.Take();
    Publish(Property::kAnnotation, Variant::Object({{toolbar::kAnnotating, on},
                                                    {toolbar::kAnnotationToolsShown, shown},
                                                    {toolbar::kAnnotationType, type}}));
    std::vector<std::string> commands;
    for (const Command& command : pages_.Take()) commands.push_back(command.second);
    return commands;
  };
  constexpr int kOtherType = 1;
  // The first state that is on shows the page and then its tools. With the top bar as owner, the
  // parameters also carry that bar's window.
  EXPECT_THAT(annotate(true, true, toolbar::kOwnedByTopBar),
              ElementsAre(command::kShow, toolbar::kShowToolbar));
  EXPECT_NE(pages_.LastParams(page::kAnnotation).GetInt64(toolbar::kTopBarWindow), 0);
  // The page is already shown, so no second show command is sent, and another type carries no top
  // bar window.
  EXPECT_THAT(annotate(true, true, kOtherType), ElementsAre(toolbar::kShowToolbar));
  EXPECT_FALSE(pages_.LastParams(page::kAnnotation).Has(toolbar::kTopBarWindow));
  // Switching off closes the page even though the tools are still marked as shown. The next state
  // that is on must therefore show the page anew.
  EXPECT_THAT(annotate(false, true, kOtherType), ElementsAre(command::kClose));
  EXPECT_THAT(annotate(true, false, kOtherType), ElementsAre(command::kShow, command::kHide));
}

TEST_F(ToolbarTest, TheSmallBarFitsWhatItShowsAndKeepsItsColourForABadOne) {
  StartSharing();
  model()->Publish(contract::meeting_window::Property::kToolbarsHidden, true);
  const auto describe = [](const char* color, bool audio) {
    return Variant::Object({{toolbar::kSmallBarText, "Sharing"},
                            {toolbar::kSmallBarColor, color},
                            {toolbar::kSmallBarAlpha, 1.0},
                            {toolbar::kSmallBarAudio, audio}});
  };
  Publish(Property::kSmallBar, describe("#3A3A3A", false));
  const auto bar = user_.Find("toolbarSmallTop");
  const int width = bar->GetWidth();
  // Holding a reference keeps the drawing alive, so equal pointers below mean the same object and
  // not a new one at the old address.
  const ATL::CComPtr<IHVDrawing> background = bar->GetBackground();

  Publish(Property::kSmallBar, describe("", true));
  EXPECT_EQ(bar->GetBackground(), background.Get());
  EXPECT_GT(bar->GetWidth(), width);
  Publish(Property::kSmallBar, describe("", false));
  EXPECT_EQ(bar->GetWidth(), width);
}

// The strip is as wide as its dot's room of 40 at 96 dpi, its text with the text's margins, and the
// network and audio icons that show, each with its margins; the dot sits 6 after the network icon,
// or 2 in from the edge without it.
TEST_F(ToolbarTest, TheSmallBarIsAsWideAsItsDotTextAndIcons) {
  StartSharing();
  model()->Publish(contract::meeting_window::Property::kToolbarsHidden, true);
  const auto bar = user_.Find("toolbarSmallTop");
  const auto text = user_.Find<IHVStatic>("toolbarSmallTop/tipsSmallTop");
  const hv::Ref<IHVFrame> network = bar->FindChild(L"tipsNetworkQualityIconSmallTop");
  const hv::Ref<IHVFrame> audio = bar->FindChild(L"tipsAudioIconSmall");
  const hv::Ref<IHVFrame> dot = bar->FindChild(L"tipsIconSmallTop");
  struct Case {
    // The four cases are neither icon, the network icon alone, the audio icon alone and both, so a
    // width wrongly tied to the other icon shows up.
    int network_state;
    bool audio;
  } const cases[] = {{0, false}, {3, false}, {0, true}, {3, true}};
  for (const auto& [network_state, with_audio] : cases) {
    Publish(Property::kNetworkState,
            Variant::Object({{toolbar::kNetworkDisplayState, network_state}}));
    Publish(Property::kSmallBar, Variant::Object({{toolbar::kSmallBarText, "Sharing"},
                                                  {toolbar::kSmallBarColor, "#3A3A3A"},
                                                  {toolbar::kSmallBarAlpha, 1.0},
                                                  {toolbar::kSmallBarAudio, with_audio}}));
    int width = 40 + text->GetMargin().Width() + text->GetTextSize().cx;
    // For the network icon only the left margin is added, while the audio icon below brings the
    // margins of both its sides.
    if (network_state != 0) width += network->GetMargin().left + network->GetWidth();
    if (with_audio) width += audio->GetMargin().Width() + audio->GetWidth();
    EXPECT_NEAR(bar->GetWidth(), width, 1) << network_state << with_audio;
    EXPECT_EQ(dot->GetMargin().left, network_state != 0 ? 6 : 2);
  }
}

TEST_F(ToolbarTest, TheWindowClosesOnlyWhenTheModelSaysTrue) {
  // The property's arrival is not enough: with false, neither the window's model nor the toolbar's
  // records anything.
  Publish(Property::kCloseWindow, false);
  EXPECT_THAT(model()->actions.Count(contract::in_meeting::Action::kClosing), 0);
  EXPECT_THAT(TakeActions(), IsEmpty());
  Publish(Property::kCloseWindow, true);
  user_.WaitUntilGone("InMeetingWnd");
}

}  // namespace
