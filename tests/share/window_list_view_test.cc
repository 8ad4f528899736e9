/*
 * Drives the share picker's view against a recording view model. Data goes in as published
 * properties and commands, the driver adds pointer and keyboard input, and the tests check both
 * the elements on screen and the actions that the view sends back. The fixture opens the picker
 * and empties the record of actions, so a test normally starts by publishing its lists and then
 * sees just the actions that it caused itself.
 */
#include "ui/inmeeting/menu/screen_share_menu/window_list_view.h"

#include <gmock/gmock.h>

#include "share/test_windows.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/menu/screen_share_menu/screen_share_menu_view.h"
#include "ui/inmeeting/menu/screen_share_menu/window_exe_ico_item.h"
#include "ui/inmeeting/menu/screen_share_menu/window_item.h"

namespace {

using namespace contract::share_picker;
using framework::Variant;
using test::Sent;
using test::Text;

// Holds the fields that screens, windows and the sound entry share. The type travels as an
// integer, and the bounds are a fixed 320 by 180.
Variant Entry(EntryType type, std::string name) {
  return Variant::Object({{kType, static_cast<int>(type)},
                          {kWindowName, std::move(name)},
                          {kLeft, 0},
                          {kTop, 0},
                          {kRight, 320},
                          {kBottom, 180}});
}

// Screens are numbered from 1 in names and monitor ids, but the picker reports them by index from
// 0, so "Screen 2" comes back as 1.
Variant Screen(int number) {
  return Entry(EntryType::kScreen, "Screen " + std::to_string(number))
      .Set(kMonitorId, "DISPLAY" + std::to_string(number));
}

// Windows share one process path unless a caller passes another.
Variant Window(uint64_t id, std::string name, std::string path = "C:\\apps\\editor.exe") {
  return Entry(EntryType::kWindow, std::move(name))
      .Set(kWindowId, id)
      .Set(kProcessPath, std::move(path));
}

// The full kChoose message for a chosen entry. The index counts from 0 within the entry's own
// list, screens or windows, not across the grid.
Variant Choice(int index, const char* type, bool is_double_click = false) {
  return Variant::Object({{kShareAudioOn, false},
                          {kSelectIndex, index},
                          {kSelectType, type},
                          {kOperatesDwm, false},
                          {kDoubleClick, is_double_click}});
}

class WindowListViewTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = MakeView<ScreenShareMenuView>(nullptr, model_);
    host_->Init({}, nullptr);
    host_->Show(true);
    // A pointer that happens to rest over the picker would select a tile, so it is moved off
    // first.
    user_.MoveAway();
    // Drops what opening the picker has sent, so that later checks and counts start from nothing.
    model_->actions.Take();
  }

  // Two screens and the sound, then the test windows.
  void PublishLists(int window_count = 2) {
    auto windows = Variant::Array();
    for (int i = 0; i < window_count; ++i) {
      windows.Append(Window(windows_.id(i % 2), i % 2 ? "Budget 2027" : "Quarterly report"));
      // From the third window on the name is replaced, while the ids go on alternating between the
      // two real windows: entry 2 is "Window 2" with the id of "Quarterly report".
      if (i >= 2) windows.MutableArray().back().Set(kWindowName, "Window " + std::to_string(i));
    }
    PublishLists(Variant::Array({Screen(1), Screen(2), Entry(EntryType::kComputerAudio, "Sound")}),
                 windows);
  }

  void PublishLists(Variant screens, Variant windows) {
    model_->Publish(Property::kLists,
                    Variant::Object({{kMonitorList, screens}, {kWindowList, windows}}));
    // Lets the view work through the new lists, so that callers can look for tiles as soon as this
    // returns.
    user_.RunUntilIdle();
  }

  // Icon i stands for the path app<i>.exe and is found as icon_<i>; the list title becomes the
  // label of the head icon.
  void PublishIcons(int count) {
    auto icons = Variant::Array();
    for (int i = 0; i < count; ++i) {
      icons.Append(Variant::Object({{kProcessPath, "C:\\apps\\app" + std::to_string(i) + ".exe"},
                                    {kMajorName, "App " + std::to_string(i)}}));
    }
    model_->Publish(
        Property::kAppIcons,
        Variant::Object({{kIconList, icons}, {kFiltered, false}, {kIconListTitle, "All"}}));
    user_.RunUntilIdle();
  }

  WindowListView& picker() { return *host_->picker(); }
  // Climbs from the text to the nearest ancestor that is a tile. The result is null when the name
  // is not on screen, so tests that use it directly must have the tile shown.
  ATL::CComPtr<IZRWindowItem> TileOf(const wchar_t* name) {
    for (hv::Ref<IHVFrame> frame = user_.Find(Text(name)); frame; frame = frame->GetParent()) {
      if (const auto tile = ATL::QueryAs<IZRWindowItem>(frame)) return tile;
    }
    return nullptr;
  }
  hv::Ref<IHVCheckButton> AudioSwitch() {
    return user_.Find<IHVCheckButton>("shareAudioButtonSwitch");
  }

  // Declared first and so destroyed last: the windows outlive the view that takes pictures of
  // them.
  test::TestWindows windows_{
      {{L"Quarterly report", RGB(230, 240, 255)}, {L"Budget 2027", RGB(235, 250, 235)}}};
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<ScreenShareMenuView> host_;
  test::Driver user_;
};

TEST_F(WindowListViewTest, AsksForTheListsAndSharesThePointedWindow) {
  PublishLists();
  PublishIcons(1);
  user_.Hover(Text(L"Budget 2027"));
  EXPECT_EQ(
      model_->actions.Last(Action::kPointed),
      Variant::Object({{kSelectType, kWindow}, {kWindowId, static_cast<int64_t>(windows_.id(1))}}));
  EXPECT_TRUE(TileOf(L"Budget 2027")->IsSelected());

  user_.Hover(Text(L"Screen 2"));
  // For a screen the kWindowId field carries its index in the list, here 1, and not a window
  // handle.
  EXPECT_EQ(model_->actions.Last(Action::kPointed),
            Variant::Object({{kSelectType, kMonitor}, {kWindowId, 1}}));
  EXPECT_FALSE(TileOf(L"Budget 2027")->IsSelected());

  user_.Hover(Text(L"Budget 2027"));
  // The pointer leaves the tile on its way to the button, so the choice below also shows that the
  // selection outlasts the hover.
  user_.Click("screenShareButton");
  // Three screen-section entries pad to a row of four, so the second window has grid index 5.
  EXPECT_EQ(model_->actions.Last(Action::kChoose), Choice(1, kWindow));
  // The window manager draws no live thumbnails here, so the window was captured.
  const auto still = user_.Find<IHVImage>(TileOf(L"Quarterly report")->FindChild(L"thumnail"));
  EXPECT_GT(still->GetSize().cx, 0);
  EXPECT_LE(still->GetSize().cx, 142);
}

// At 150 % a still picture fills its tile as it does at 100 %.
class WindowListViewAtScaleTest : public WindowListViewTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which creates the view, so that the picker is built at
    // 150 %.
    hv::dpi::SetDPIScale(1.5f);
    WindowListViewTest::SetUp();
  }
  // The scale is set for the whole process, so later tests would run at 150 % if it were not put
  // back.
  void TearDown() override { hv::dpi::SetDPIScale(1.0f); }
};

TEST_F(WindowListViewAtScaleTest, StillPicturesGrowWithTheScale) {
  PublishLists();
  const auto still = user_.Find<IHVImage>(TileOf(L"Quarterly report")->FindChild(L"thumnail"));
  // The limits below are in device pixels: 142 * 1.5 = 213 wide and 80 * 1.5 = 120 high. A picture
  // that had not grown would be at most 80 high and fail the first check.
  const CDPIScaleIgnoreHelper device_pixels;
  EXPECT_GT(still->GetSize().cy, 80);
  EXPECT_LE(still->GetSize().cx, 213);
  EXPECT_LE(still->GetSize().cy, 120);
}

TEST_F(WindowListViewTest, ActivationAsksForListsThenOptions) {
  const auto model = runtime_.Model(kModelId);
  ViewHolder<ScreenShareMenuView> second = MakeView<ScreenShareMenuView>(nullptr, model);
  second->Init({}, nullptr);
  // ElementsAre checks order and number, so the lists must be asked for first and nothing else may
  // be sent.
  EXPECT_THAT(model->actions.Take(),
              testing::ElementsAre(Sent(Action::kRefreshLists), Sent(Action::kRefreshOptions)));
}

TEST_F(WindowListViewTest, WithoutASelectionTheChoiceCarriesNoEntry) {
  PublishLists();
  user_.Click("screenShareButton");
  // Nothing was pointed at or tracked, so the index, the type and the sound flag are left out
  // altogether rather than sent with default values.
  EXPECT_EQ(model_->actions.Last(Action::kChoose),
            Variant::Object({{kOperatesDwm, false}, {kDoubleClick, false}}));
}

TEST_F(WindowListViewTest, ADoubleClickOnATileShares) {
  PublishLists();
  user_.DoubleClick(Text(L"Screen 2"));
  EXPECT_EQ(model_->actions.Last(Action::kChoose), Choice(1, kMonitor, /*is_double_click=*/true));
  // A double click also contains single clicks, which must not add a choice of their own.
  EXPECT_EQ(model_->actions.Count(Action::kChoose), 1);
}

TEST_F(WindowListViewTest, TheSoundTileTurnsTheSoundSwitchOff) {
  model_->Publish(Property::kShareAudioShown, true);
  // The model starts the switch on, so that the sound tile has something to turn off.
  model_->Publish(
      Property::kShareAudio,
      Variant::Object({{kToolTips, "Others hear it"}, {kTitle, "Share sound"}, {kSwitchOn, true}}));
  PublishLists();
  EXPECT_EQ(user_.TextOf("shareAudioButtonSwitch"), L"Share sound");
  EXPECT_TRUE(AudioSwitch()->IsChecked());

  // Pointing at the sound tile selects it. The switch must then be off and disabled, and the model
  // must be told.
  user_.Hover(Text(L"Sound"));
  EXPECT_FALSE(AudioSwitch()->IsChecked());
  EXPECT_FALSE(AudioSwitch()->IsEnabled());
  EXPECT_EQ(model_->actions.Last(Action::kShareAudio), Variant::Object({{kSwitchOn, false}}));

  // Leaving the sound tile enables the switch again but does not turn it back on; that takes a
  // click by the user.
  user_.Hover(Text(L"Quarterly report"));
  EXPECT_TRUE(AudioSwitch()->IsEnabled());
  EXPECT_FALSE(AudioSwitch()->IsChecked());
  user_.Click("shareAudioButtonSwitch");
  EXPECT_EQ(model_->actions.Last(Action::kShareAudio), Variant::Object({{kSwitchOn, true}}));
  user_.Click("screenShareButton");
  EXPECT_TRUE(model_->actions.Last(Action::kChoose).GetBool(kShareAudioOn));
}

TEST_F(WindowListViewTest, TheVideoOptionShowsOnlyWhenTheModelSays) {
  model_->Publish(Property::kVideoQuality,
                  Variant::Object({{kShown, true}, {kOn, true}, {kVideoQualityTips, "Smooth"}}));
  user_.Click("shareVideoQualityButtonSwitch");
  // The click turns the option from on to off and reports the new state as a bare boolean, not as
  // an object.
  EXPECT_EQ(model_->actions.Last(Action::kVideoQuality), Variant(false));

  // kShown decides alone: the option is still on here, yet both the switch and its tips button
  // must go.
  model_->Publish(Property::kVideoQuality, Variant::Object({{kShown, false}, {kOn, true}}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("shareVideoQualityButtonSwitch"));
  EXPECT_FALSE(user_.IsShown("shareVideoQualityTipsButton"));
}

TEST_F(WindowListViewTest, TheGuideKeepsTheTipsAwayUntilItCloses) {
  model_->Publish(Property::kShareAudioShown, true);
  model_->Publish(Property::kShareAudio,
                  Variant::Object({{kToolTips, "Others hear it"}, {kTitle, "Share sound"}}));
  // First shows that the tip does appear on this button, so that its absence later is due to the
  // guide.
  user_.Hover("shareAudioTipsButton");
  user_.WaitUntilShown(Text(L"Others hear it"));
  EXPECT_EQ(GetForegroundWindow(), host_->window()->GetHwnd()) << "The tip took the activation";
  user_.MoveAway();
  user_.WaitUntilGone(Text(L"Others hear it"));

  model_->SendCommand(Property::kGuideTips, Variant::Object({{kGuideTips, "New: share sound"}}));
  user_.WaitUntilShown(Text(L"New: share sound"));
  user_.Hover("shareAudioTipsButton");
  // Pending work runs first, so a tip that was about to open would be seen by the check below.
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown(Text(L"Others hear it")));
  EXPECT_TRUE(user_.IsShown(Text(L"New: share sound")));
}

TEST_F(WindowListViewTest, ATrackedEntrySelectsItsTileAndStaysChosenOutOfView) {
  PublishLists(/*window_count=*/30);
  // The model can select an entry without the pointer; the index counts within the window list.
  model_->Publish(Property::kTracked, Variant::Object({{kType, kWindow}, {kIndex, 1}}));
  user_.RunUntilIdle();
  EXPECT_TRUE(TileOf(L"Budget 2027")->IsSelected());

  // Its row lies far below, so it has no tile yet; the choice is still of that window.
  model_->Publish(Property::kTracked, Variant::Object({{kType, kWindow}, {kIndex, 25}}));
  user_.RunUntilIdle();
  EXPECT_FALSE(TileOf(L"Budget 2027")->IsSelected());
  user_.Click("screenShareButton");
  EXPECT_EQ(model_->actions.Last(Action::kChoose), Choice(25, kWindow));

  // An index of -1 clears the selection, even though the type named here is a screen and the entry
  // chosen before was a window.
  model_->Publish(Property::kTrackedAgain, Variant::Object({{kType, kMonitor}, {kIndex, -1}}));
  user_.Click("screenShareButton");
  EXPECT_FALSE(model_->actions.Last(Action::kChoose).Has(kSelectIndex));
}

TEST_F(WindowListViewTest, ARowThatGrowsGetsAllItsTiles) {
  PublishLists(/*window_count=*/1);
  EXPECT_FALSE(user_.IsShown(Text(L"Budget 2027")));
  // The grid is four wide, so going from one window to four widens the same row instead of adding
  // another, and the tiles missing from that row must be created.
  PublishLists(/*window_count=*/4);
  EXPECT_TRUE(user_.IsShown(Text(L"Budget 2027")));
  EXPECT_TRUE(user_.IsShown(Text(L"Window 2")));
  EXPECT_TRUE(user_.IsShown(Text(L"Window 3")));

  // With no windows left the title band goes as well as the tiles.
  PublishLists(/*window_count=*/0);
  EXPECT_FALSE(user_.IsShown(Text(L"Quarterly report")));
  EXPECT_FALSE(user_.IsShown("ListTitleFrame"));
}

TEST_F(WindowListViewTest, AnApplicationIconFiltersOnceAndTheHeadIconShowsAll) {
  PublishLists();
  PublishIcons(2);
  // The head icon, which stands for all applications, has the fixed number 999 and is selected
  // from the start.
  EXPECT_TRUE(user_.Find<IZRWindowExeIcoItem>("icon_999")->IsSelected());
  EXPECT_TRUE(user_.IsShown("icon_999/" + std::string("iconTitle")));
  EXPECT_EQ(user_.TextOf("icon_999/iconTitle"), L"All");
  // Clicking an icon that is already selected must not ask the model to filter again; the second
  // click on icon_1 below checks the same for an application.
  user_.Click("icon_999");
  EXPECT_EQ(model_->actions.Count(Action::kFilter), 0);

  user_.Click("icon_1");
  EXPECT_EQ(model_->actions.Last(Action::kFilter),
            Variant::Object({{kFilterId, "C:\\apps\\app1.exe"}}));
  EXPECT_FALSE(user_.Find<IZRWindowExeIcoItem>("icon_999")->IsSelected());
  user_.Click("icon_1");
  EXPECT_EQ(model_->actions.Count(Action::kFilter), 1);
  user_.Click("icon_999");
  EXPECT_EQ(model_->actions.Last(Action::kFilter),
            Variant::Object({{kFilterId, kAllApplications}}));
}

TEST_F(WindowListViewTest, TheTitleBandHoldsEveryRowOfIcons) {
  PublishLists();
  // The counts grow and then shrink on the same view, so the band has to follow in both
  // directions.
  for (const int count : {13, 25, 3}) {
    SCOPED_TRACE(count);
    PublishIcons(count);
    const RECT band = user_.Find("ListTitleFrame")->GetScreenRect();
    // Icons are numbered from 0, so the last of 13 is icon_12. If it lies within the band from top
    // to bottom, the band is tall enough.
    const RECT last = user_.Find("icon_" + std::to_string(count - 1))->GetScreenRect();
    EXPECT_LE(last.bottom, band.bottom);
    EXPECT_GE(last.top, band.top);
  }
  // After the last round just icon_0 to icon_2 may remain; icons from the longer lists must be
  // gone.
  EXPECT_FALSE(user_.IsShown("icon_3"));
}

TEST_F(WindowListViewTest, NumbersEachScreenOnceUntilToldToStop) {
  const auto record = [](const char* id, int left) {
    return Variant::Object({{kMonitorId, id}, {kLeft, left}, {kTop, 0}});
  };
  // "A" comes twice, so three records make two number windows, and the second position given for
  // "A" adds no third.
  model_->SendCommand(Property::kMonitorIndex,
                      Variant::Array({record("A", 0), record("B", 400), record("A", 800)}));
  user_.RunUntilIdle();
  EXPECT_EQ(picker().monitor_index_window_count(), 2u);
  EXPECT_TRUE(user_.IsShown(Text(L"1")));
  EXPECT_TRUE(user_.IsShown(Text(L"2")));
  EXPECT_FALSE(user_.IsShown(Text(L"3")));
  const RECT second = user_.Find(Text(L"2"))->GetWindow()->GetScreenRect();
  // The number stands 20 in from the screen's corner: 400 + 20 = 420 across and 0 + 20 = 20 down.
  EXPECT_EQ(second.left, 420);
  EXPECT_EQ(second.top, 20);

  // A new list replaces the numbers on show instead of adding to them, which leaves one window and
  // not three.
  model_->SendCommand(Property::kMonitorIndex, Variant::Array({record("C", 0)}));
  EXPECT_EQ(picker().monitor_index_window_count(), 1u);
  model_->SendCommand(Property::kHideMonitorIndex);
  EXPECT_EQ(picker().monitor_index_window_count(), 0u);
  EXPECT_FALSE(user_.IsShown(Text(L"1")));
}

TEST_F(WindowListViewTest, EscapePutsThePickerAway) {
  PublishLists();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("screenShareMenuWnd");
  EXPECT_EQ(model_->actions.Count(Action::kChoose), 0);
}

TEST_F(WindowListViewTest, TheModelClosesThePickerWhenSharingStarts) {
  PublishLists();
  model_->SendCommand(Property::kClose);
  user_.WaitUntilGone("screenShareMenuWnd");
  // Closing also takes down the view's frames, so the holder has no root frame any more.
  EXPECT_FALSE(host_->root_frame());
}

}  // namespace
