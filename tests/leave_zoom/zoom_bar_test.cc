/*
 * Drives the zoom status bar through a recording model: the tests publish properties and send
 * commands as the model would, then read the widgets and the actions the bar sent back. The
 * fixture opens the meeting window and shows the bar first, so a test body starts with the bar
 * visible. Showing, hiding and tips wait for 100 on the hand-driven clock after the last change,
 * so a test must advance the clock to see them. Taking the recorded actions empties the record,
 * and a check therefore covers what was sent since the last taking.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/screen_zoom.h"
#include "meeting/meeting_window_test.h"
#include "ui/inmeeting/zoom/screen_zoom_status_bar_view.h"

namespace {

using namespace contract::screen_zoom;
using framework::Variant;
using test::Sent;
using test::Text;
using testing::ElementsAre;

TEST(ScreenZoomTitleMargin, MakesRoomBesideTheIconAndTheButton) {
  // The left 1 and right 3 match no expected value below, so a result that merely kept them would
  // fail. Top 2 and bottom 4 must come through unchanged.
  const hv::Insets current = {.left = 1, .top = 2, .right = 3, .bottom = 4};
  struct Case {
    bool audio_shown;
    bool ratio_hidden;
    int left;
    int right;
  };
  // The flags act on one side each: a shown audio icon gives left 4 instead of 8, a hidden ratio
  // gives right 12 instead of 8. With all four combinations listed, a flag that touched the other
  // side would be noticed.
  for (const Case& one : {Case{true, true, 4, 12}, Case{false, false, 8, 8},
                          Case{true, false, 4, 8}, Case{false, true, 8, 12}}) {
    const hv::Insets margin = ScreenZoomTitleMargin(current, one.audio_shown, one.ratio_hidden);
    EXPECT_EQ(margin, (hv::Insets{one.left, 2, one.right, 4}))
        << one.audio_shown << " " << one.ratio_hidden;
  }
}

Variant Entry(int id, EntryType type, const char* text) {
  return Variant::Object({{kEntryId, id},
                          {kEntryType, type},
                          {kEntryEnabled, true},
                          {kEntryPresent, true},
                          {kEntryText, text}});
}

// The bar of the real main meeting window, on a recording model.
class ZoomBarTest : public MeetingWindowTest {
 protected:
  ZoomBarTest() {
    Open();
    ShowBar(true);
  }

  test::RecordingRuntime::ModelPtr bar() { return runtime_.Model(kModelId); }
  // Running until idle handles what the change set off, but leaves the clock alone: an effect that
  // waits still needs Advance.
  void Publish(Property property, Variant value) {
    bar()->Publish(property, std::move(value));
    user_.RunUntilIdle();
  }

  // Without those that only tell where the pointer is.
  std::vector<Sent> TakeChoices() {
    // Pointer reports are dropped because a click on the bar also moves the pointer there, which
    // would mix them in with the choices.
    std::vector<Sent> sent = bar()->do_actions.Take();
    std::erase_if(sent, [](const Sent& one) {
      return one.id == static_cast<int>(Action::kPointerEntered) ||
             one.id == static_cast<int>(Action::kPointerLeft);
    });
    return sent;
  }

  void ShowBar(bool shown) {
    Publish(Property::kBarShown, shown);
    user_.Advance(100);
  }

  void OpenMenu(Variant entries) {
    // The click only asks for the menu; it appears once the entries come as a command. The exact
    // match also fails if an earlier action was left over, so this step checks what came before it
    // too.
    user_.Click("StatusBarRatioOption");
    EXPECT_THAT(TakeChoices(), ElementsAre(Sent(Action::kOpenMenu)));
    bar()->SendCommand(Property::kMenu, std::move(entries));
    user_.WaitUntilShown("ScreenZoomMenu");
  }

  bool IsBarShown() { return !FindChildFrame(window_, L"StatusBarFrame")->IsHidden(); }

  basalt::ManualClock clock_;
};

TEST_F(ZoomBarTest, OfABurstOfShowsOnlyTheLastCounts) {
  EXPECT_TRUE(IsBarShown());
  // Hiding would be due at 100, but the show at 50 replaces it, so the bar is still there at 100.
  Publish(Property::kBarShown, false);
  user_.Advance(50);
  Publish(Property::kBarShown, true);
  user_.Advance(50);
  EXPECT_TRUE(IsBarShown());
  // This last change gets a full wait of its own: still shown after 99, hidden after 100.
  Publish(Property::kBarShown, false);
  user_.Advance(99);
  EXPECT_TRUE(IsBarShown());
  user_.Advance(1);
  EXPECT_FALSE(IsBarShown());
}

TEST_F(ZoomBarTest, ShowsTheTitleWithItsIconsAndTip) {
  Publish(Property::kTitle,
          Variant::Object(
              {{kTitleText, "Ada's screen"}, {kTitleToolTip, "All of it"}, {kHasToolTip, true}}));
  Publish(Property::kIcons, Variant::Object({{kAudioShown, true}, {kRatioHidden, true}}));
  EXPECT_EQ(user_.TextOf("StatusBarTitle"), L"Ada's screen");
  EXPECT_EQ(user_.Find("StatusBarTitle")->GetToolTip(), L"All of it");
  EXPECT_TRUE(user_.IsShown("StatusBarAudio"));
  EXPECT_FALSE(user_.IsShown("StatusBarRatioOption"));
  // The same 12 as in the margin table for a hidden ratio.
  EXPECT_EQ(user_.Find("StatusBarTitle")->GetMargin().right, 12);

  // This alone brings the button back, although the last icons said that the ratio is hidden.
  Publish(Property::kRatioShown, true);
  EXPECT_TRUE(user_.IsShown("StatusBarRatioOption"));
  // The tip's text stays the same; the flag alone clears it.
  Publish(Property::kTitle,
          Variant::Object(
              {{kTitleText, "Ada's screen"}, {kTitleToolTip, "All of it"}, {kHasToolTip, false}}));
  EXPECT_EQ(user_.Find("StatusBarTitle")->GetToolTip(), L"");
}

TEST_F(ZoomBarTest, TheMenuOffersWhatTheModelSaysAndSendsTheChoice) {
  Variant disabled = Entry(300, EntryType::kChoice, "300%");
  disabled.Set(kEntryEnabled, false).Set(kEntryChecked, true).Set(kEntryDisabledTip, "Too much");
  Variant absent = Entry(7, EntryType::kChoice, "Hidden");
  absent.Set(kEntryPresent, false);
  // Seven entries go in and five items are counted. Among them are one marked as not present and
  // one whose type is a bare 5.
  OpenMenu(Variant::Array({Entry(-1, EntryType::kHeader, "Zoom ratio"), absent,
                           Entry(0, EntryType::kChoice, "Fit").Set(kEntryChecked, true),
                           Entry(0, EntryType::kSeparator, ""), disabled,
                           Entry(9, static_cast<EntryType>(5), "Odd"),
                           Entry(15, EntryType::kChoice, "150%")}));
  const auto menu = user_.Find<IHVMenu>("ScreenZoomMenu");
  EXPECT_EQ(menu->GetItemCount(), 5);
  EXPECT_FALSE(user_.IsShown(Text(L"Hidden")));
  // Items are looked up by their id as text. The separator has the id 0 too, yet the lookup must
  // give the checked choice.
  EXPECT_TRUE(menu->FindItem(L"0")->IsChecked());
  EXPECT_FALSE(menu->FindItem(L"300")->IsEnabled());
  EXPECT_EQ(menu->FindItem(L"300")->GetToolTip(), L"Too much");
  EXPECT_EQ(menu->FindItem(L"0")->GetToolTip(), L"");
  EXPECT_GT(user_.Find(Text(L"Zoom ratio"))->GetScreenRect().top,
            user_.Find("StatusBarRatioOption")->GetScreenRect().bottom);

  user_.Click(Text(L"150%"));
  user_.WaitUntilGone("ScreenZoomMenu");
  // The choice carries the entry's id, 15, and not its label, and it is sent before the closing.
  EXPECT_THAT(TakeChoices(), ElementsAre(Sent(Action::kChoose, Variant::Object({{kChosenId, 15}})),
                                         Sent(Action::kMenuClosed)));
  EXPECT_TRUE(bar()->actions.Take().empty());
}

TEST_F(ZoomBarTest, AHeaderCannotBeChosen) {
  OpenMenu(Variant::Array(
      {Entry(-1, EntryType::kHeader, "Zoom ratio"), Entry(100, EntryType::kChoice, "100%")}));
  user_.Click(Text(L"Zoom ratio"));
  EXPECT_TRUE(user_.IsShown("ScreenZoomMenu"));
  EXPECT_TRUE(TakeChoices().empty());
}

TEST_F(ZoomBarTest, TheModelHearsThePointerOnlyWhileTheMenuIsClosed) {
  // Parks the pointer elsewhere and empties the record, so that the next move counts as entering.
  user_.Hover("micButton");
  bar()->do_actions.Take();
  user_.Hover("StatusBarRatioOption");
  user_.Hover("micButton");
  EXPECT_THAT(bar()->do_actions.Take(),
              ElementsAre(Sent(Action::kPointerEntered), Sent(Action::kPointerLeft)));

  // The click in here brings the pointer back to the button; taking the choices removes that
  // report, so the last check sees only moves made under the open menu.
  OpenMenu(Variant::Array({Entry(100, EntryType::kChoice, "100%")}));
  user_.Hover("micButton");
  user_.Hover("StatusBarRatioOption");
  EXPECT_TRUE(bar()->do_actions.Take().empty());
}

TEST_F(ZoomBarTest, TheModelClosesTheMenuWithoutHearingOfIt) {
  OpenMenu(Variant::Array({Entry(100, EntryType::kChoice, "100%")}));
  bar()->SendCommand(Property::kCloseMenu, true);
  user_.WaitUntilGone("ScreenZoomMenu");

  // Opening again also proves that the first closing was not reported: a leftover kMenuClosed
  // would break the exact match in OpenMenu.
  OpenMenu(Variant::Array({Entry(100, EntryType::kChoice, "100%")}));
  ShowBar(false);
  user_.WaitUntilGone("ScreenZoomMenu");
  EXPECT_TRUE(TakeChoices().empty());
}

TEST_F(ZoomBarTest, ATipWaitsForTheBurstAndGoesWithTheBar) {
  Publish(Property::kTips, Variant::Object({{kTipsShown, true}, {kTipsText, "First"}}));
  Publish(Property::kTips, Variant::Object({{kTipsShown, true}, {kTipsText, "Zoom here"}}));
  EXPECT_FALSE(user_.IsShown(Text(L"Zoom here")));
  user_.Advance(100);
  user_.WaitUntilShown(Text(L"Zoom here"));
  EXPECT_FALSE(user_.IsShown(Text(L"First")));
  EXPECT_GT(user_.Find(Text(L"Zoom here"))->GetScreenRect().top,
            user_.Find("StatusBarRatioOption")->GetScreenRect().top);

  // A tip published as not shown does not take down the one on screen; hiding the bar does that.
  Publish(Property::kTips, Variant::Object({{kTipsShown, false}, {kTipsText, "Gone"}}));
  user_.Advance(100);
  EXPECT_TRUE(user_.IsShown(Text(L"Zoom here")));

  ShowBar(false);
  user_.Advance(1000);  // It fades.
  user_.WaitUntilGone(Text(L"Zoom here"));
}

}  // namespace
