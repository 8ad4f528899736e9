/*
 * Drives the view that docks and floats the meeting's panels, with a recording model in place of a
 * real one. Publish hands the view window descriptions and runs the message loop until it is idle;
 * the tests then read widths, containers and windows from a test window, and the view's answers
 * from the model's record of actions. The panels come from a factory that the fixture passes in,
 * which notes each build, so a test can tell a moved panel from a new one. Take empties the
 * record, so tests call it just before the step whose actions they want to see alone.
 */
#include "ui/inmeeting/im/dock_wnd_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hv/factory.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/im/dock_geometry.h"
#include "uikit/helper/monitors.h"

namespace {

namespace key = contract::dock;
using contract::dock::Action;
using contract::dock::MembersTab;
using contract::dock::Property;
using contract::dock::WndState;
using contract::dock::WndType;
using framework::Variant;
using test::Sent;
using testing::Contains;
using testing::ElementsAre;

// A panel of the dock: a frame that fills what it lies in, and the tabs that it was asked for.
class PanelStandIn : public AppView {
 public:
  // Filled by the fixture's switch_tab callback, in the order in which the dock hands tabs on.
  std::vector<Variant> tabs;

 private:
  // The skin comes from the source that the fixture's constructor registers, so that has to happen
  // before any panel is built.
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    return LoadSkin(L"platformxtml:DockTestPanel.xml|panelStandIn", host);
  }
};

// Builds the description of a shown window: the caller's keys plus the type, the state and the
// least sizes that both states carry. The window comes forward unless keys says otherwise. The
// least widths fit the usual dock, as 960 + 340 = 1300. To try another least size, set it on the
// result, since the values here are written after the caller's.
Variant Describe(WndType type, WndState state, Variant keys = Variant::Object()) {
  return keys.Set(key::kShow, true)
      .Set(key::kWndType, type)
      .Set(key::kWndState, state)
      .Set(key::kForceActivate, keys.GetBool(key::kForceActivate, true))
      .Set(key::kInMeetingMinWidth, 960)
      .Set(key::kInMeetingMinHeight, 640)
      .Set(key::kInMeetingDockMinWidth, 1300)
      .Set(key::kInMeetingDockMinHeight, 640);
}

// The splitter position is the share of the dock's height that the member list gets, so 0.25 asks
// for the top quarter. It matters once both panels are docked.
Variant Docked(WndType type, double splitter_pos = 0.5) {
  return Describe(
      type, WndState::kDocked,
      Variant::Object(
          {{key::kSplitterPos, splitter_pos}, {key::kDockWidth, 340}, {key::kDockMaxWidth, 442}}));
}

// x and y place the window's centre as fractions of the monitor, so 0.5 and 0.5 mean its middle.
// The least size of 230 by 50 lies below every size that the tests pass here, so it does not
// change them.
Variant Floating(WndType type, double x, double y, SIZE size = {380, 430},
                 bool come_forward = true) {
  return Describe(type, WndState::kFloating,
                  Variant::Object({{key::kCenterX, x},
                                   {key::kCenterY, y},
                                   {key::kWidth, size.cx},
                                   {key::kHeight, size.cy},
                                   {key::kMinWidth, 230},
                                   {key::kMinHeight, 50},
                                   {key::kForceActivate, come_forward}}));
}

// Carries neither size nor state, so the view has to find and close the panel by its type alone.
Variant Hidden(WndType type) {
  return Variant::Object({{key::kShow, false}, {key::kWndType, type}});
}

class DockWndViewTest : public testing::Test {
 protected:
  DockWndViewTest() {
    hv::AddSkinSource(
        L"platformxtml:DockTestPanel.xml",
        R"(<skin><frame name="panelStandIn" size="fill" background="panel"/></skin>)");
    dock_ = MakeView<DockWndView>(
        model_,
        DockWndView::Panels{
            .make = [this](AppBaseView& /*dock*/, WndType type, IHVFrame* container,
                           const Variant& params) { return MakePanel(type, container, params); },
            .switch_tab =
                [](AppBaseView& panel, const Variant& tab) {
                  // The cast holds because MakePanel builds nothing but PanelStandIn.
                  static_cast<PanelStandIn&>(panel).tabs.push_back(tab);
                },
        });
    // These params are the ones that the dock hands on to the member panel; the first test looks
    // for "from" there.
    dock_->Init({}, window_.get(), Variant::Object({{"from", "test"}}));
    // Read before anything is docked, so this is the width that closing the dock has to give back.
    width_ = window_->GetWidth();
  }

  // Builds the panel in the container that the dock chose and keeps it by type, so that tests can
  // look inside. Every type but the chat lands in members_, so a third window type would replace
  // the member list's panel there.
  std::shared_ptr<AppBaseView> MakePanel(WndType type, IHVFrame* container, const Variant& params) {
    auto panel = MakeView<PanelStandIn>(nullptr);
    panel->Init({}, container, params);
    (type == WndType::kChat ? chat_ : members_) = panel;
    made_.push_back({type, params});
    return panel;
  }

  // A window that the list leaves out keeps its state: publishing the chat alone leaves a docked
  // member list docked. The loop has to run before a test looks, so that work posted by the view
  // is done.
  void Publish(std::initializer_list<Variant> descriptions) {
    model_->Publish(Property::kWndInfo, Variant::Array(descriptions));
    user_.RunUntilIdle();
  }

  // Tells the upper place in the dock from the lower by the name of the frame around the panel.
  // The panel must be open, as a closed one has no root frame to ask.
  std::wstring ContainerOf(const std::shared_ptr<PanelStandIn>& panel) const {
    IHVFrame* const parent = panel->root_frame()->GetParent();
    return parent ? parent->GetName() : L"";
  }

  bool DockShown() const { return !window_.Find(L"dockView")->IsHidden(); }

  // Takes the whole record and keeps the saved places, so other actions sent since the last Take
  // are lost with it. A test that needs those too has to call Take itself.
  std::vector<Variant> SavedPlaces() {
    std::vector<Variant> places;
    for (const Sent& sent : model_->actions.Take()) {
      if (sent.id == static_cast<int>(Action::kSaveWndPos)) places.push_back(sent.argument);
    }
    return places;
  }

  struct Made {
    WndType type;
    Variant params;
  };

  // The order matters when the fixture ends: dock_ is declared after the window, the model and the
  // panels, so it is released while they all still exist. Its closing sends actions to the model
  // and closes frames in the window.
  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{L"platformxtml:InMeetingWnd.xml|InMeetingWnd"};
  test::Driver user_;
  std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(contract::dock::kModelId);
  std::vector<Made> made_;
  std::shared_ptr<PanelStandIn> members_;
  std::shared_ptr<PanelStandIn> chat_;
  ViewHolder<DockWndView> dock_;
  int width_ = 0;
};

TEST_F(DockWndViewTest, DockingWidensTheWindowAndClosingGivesTheWidthBack) {
  Publish({Docked(WndType::kMemberList)});
  ASSERT_TRUE(members_);
  EXPECT_EQ(window_->GetWidth(), width_ + 340);
  EXPECT_TRUE(DockShown());
  EXPECT_FALSE(window_.Find(L"inMeetingMainSplitter")->IsHidden());
  EXPECT_EQ(window_.Find(L"dockView")->GetWidth(), 340);
  EXPECT_EQ(ContainerOf(members_), L"containerTop");
  EXPECT_EQ(members_->root_frame()->GetHeight(), window_.Find(L"dockView")->GetHeight());
  EXPECT_EQ(made_.at(0).params["from"], "test") << "the member panel gets the dock's params";

  Publish({Hidden(WndType::kMemberList)});
  EXPECT_EQ(window_->GetWidth(), width_);
  EXPECT_FALSE(DockShown());
  // members_ still holds the panel itself; what goes with the close is its frame.
  EXPECT_FALSE(members_->root_frame());
  // The width is reported as the dock closes, which lets the model put it into later descriptions.
  EXPECT_THAT(model_->actions.Take(), Contains(Sent(Action::kSaveDockWidth, 340.0)));
}

TEST_F(DockWndViewTest, APoppedOutPanelComesBackWhereItStood) {
  Publish({Docked(WndType::kMemberList)});
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, {380, 500})});
  // Held by a reference of its own, so that IsDestroyed can still be asked after the dock has
  // closed the window.
  const hv::Ref<IHVWin> floating = members_->window();
  ASSERT_TRUE(floating);
  EXPECT_NE(floating.Get(), window_.get());
  EXPECT_EQ(floating->GetSize().cx, 380);
  EXPECT_EQ(floating->GetSize().cy, 500);
  EXPECT_EQ(members_->root_frame()->GetWidth(), 380) << "the panel fills its window";
  EXPECT_FALSE(DockShown());
  EXPECT_EQ(window_->GetWidth(), width_);

  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::CenterOf(window_->GetScreenRect()));
  {
    // The monitor's edges are in device pixels, so within this scope SetPosition must not scale
    // them. The scope ends before the next Publish, which leaves the view's own sizes scaled as
    // usual.
    const CDPIScaleIgnoreHelper device_pixels;
    // Clear of the meeting window, where the user put it.
    floating->SetPosition({monitor.right - 400, monitor.top + 120});
  }
  // Drops what was sent up to here, so that the one saved place below comes from docking again.
  model_->actions.Take();
  Publish({Docked(WndType::kMemberList)});
  const std::vector<Variant> places = SavedPlaces();
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0][key::kWndType], WndType::kMemberList);
  EXPECT_EQ(places[0][key::kWidth], 380.0);
  EXPECT_EQ(places[0][key::kHeight], 500.0);
  EXPECT_TRUE(floating->IsDestroyed());
  EXPECT_EQ(ContainerOf(members_), L"containerTop");
  EXPECT_EQ(made_.size(), 1u) << "the same panel moves";

  // The saved fractions go back in unchanged, and the window has to land on the very pixel it
  // left. A rounding error in either direction would make it creep each time it is docked and
  // popped out.
  Publish({Floating(WndType::kMemberList, places[0].GetDouble(key::kCenterX),
                    places[0].GetDouble(key::kCenterY), {380, 500})});
  const RECT back = members_->window()->GetScreenRect();
  EXPECT_EQ(back.left, monitor.right - 400);
  EXPECT_EQ(back.top, monitor.top + 120);
}

// Popped out from the middle of the monitor, where the video is, the panels open beside the
// meeting window, the second beside the first.
TEST_F(DockWndViewTest, PoppedOutPanelsOpenBesideTheMeetingWindow) {
  const RECT monitor = hv::helper::GetMonitorRectFromPoint(hv::CenterOf(window_->GetScreenRect()));
  const SIZE panel = {300, 400};
  window_->SetSize({640, 480});
  {
    const CDPIScaleIgnoreHelper device_pixels;
    // This leaves 400 pixels free on the left. At a scale of 1 the chat needs 380 for itself and 8
    // for the gap, 388 in all, so it fits there when the right side is taken.
    window_->SetPosition({monitor.left + 400, monitor.top + 50});
  }
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, panel)});
  // The member list is open already and stands on the right, so this list has one new window to
  // place.
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, panel),
           Floating(WndType::kChat, 0.5, 0.5, {380, 400})});
  const RECT meeting = window_->GetScreenRect();
  const RECT members = members_->window()->GetScreenRect();
  const RECT chat = chat_->window()->GetScreenRect();
  EXPECT_EQ(members.left, meeting.right + hv::dpi::Scaled(8));
  EXPECT_EQ(members.top, meeting.top);
  EXPECT_EQ(chat.right, meeting.left - hv::dpi::Scaled(8)) << "on the left, as the right is taken";
  for (const RECT& popped : {members, chat}) {
    EXPECT_TRUE(hv::IsEmpty(hv::Intersect(popped, meeting)));
    // An intersection equal to the window itself means that no part of it lies off the monitor.
    EXPECT_EQ(hv::Intersect(popped, monitor), popped);
  }
}

TEST_F(DockWndViewTest, TheMemberListAboveTheChatShareTheDock) {
  Publish({Docked(WndType::kMemberList)});
  Publish({Docked(WndType::kChat, /*splitter_pos=*/0.25)});
  EXPECT_EQ(window_->GetWidth(), width_ + 340) << "the dock opens once";
  EXPECT_EQ(ContainerOf(chat_), L"containerBottom");
  EXPECT_FALSE(window_.Find(L"meetingSplitter")->IsHidden());
  // A quarter would leave the member list less than its least height.
  const int height = window_.Find(L"meetingDockPannel")->GetHeight();
  // Makes sure that the case is the one meant: if a quarter of this height were enough for the
  // member list, its least height would not come into play and the sizes below would differ.
  ASSERT_LT(height / 4, dock::kLeastMemberListHeight);
  // The two heights add up to the dock's height less 2, which is the room the splitter takes, one
  // pixel from each panel.
  EXPECT_EQ(members_->root_frame()->GetHeight(), dock::kLeastMemberListHeight - 1);
  EXPECT_EQ(chat_->root_frame()->GetHeight(), height - dock::kLeastMemberListHeight - 1);
  EXPECT_EQ(made_.at(1).params[key::kCanDockWnd], false);

  window_->SetHeight(window_->GetHeight() + 100);
  user_.RunUntilIdle();
  const int taller = window_.Find(L"meetingDockPannel")->GetHeight();
  ASSERT_EQ(taller, height + 100);
  // For a height of 700 that is 349 for each panel, with 2 left for the splitter. The earlier
  // quarter no longer counts.
  EXPECT_EQ(members_->root_frame()->GetHeight(), taller / 2 - 1) << "a new size shares it alike";
  EXPECT_EQ(chat_->root_frame()->GetHeight(), taller / 2 - 1);

  model_->actions.Take();
  Publish({Hidden(WndType::kChat)});
  // The share is worked out from the member list's real height, not from the 0.5 it stands for: at
  // a height of 700 it is 349 / 700, about 0.4986. The 1.0 makes the last division one of doubles.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kSaveSplitterPos, (taller / 2 - 1.0) / taller)));
  EXPECT_TRUE(DockShown());
  EXPECT_TRUE(window_.Find(L"meetingSplitter")->IsHidden());
  // With the chat gone the member list also gets back the pixels that the splitter took.
  EXPECT_EQ(members_->root_frame()->GetHeight(), taller);
}

// A maximised or minimised window has no place of its own to keep, but the other window may.
TEST_F(DockWndViewTest, SavingPlacesSkipsOnlyAWindowThatIsMaximisedOrMinimised) {
  const auto maximise = [](IHVWin* window) { window->Maximize(); };
  const auto minimise = [](IHVWin* window) { window->Minimize(); };
  // The plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not share one list.
  for (const auto& change : {+maximise, +minimise}) {
    Publish({Floating(WndType::kChat, 0.3, 0.5), Floating(WndType::kMemberList, 0.7, 0.5)});
    change(chat_->window());
    user_.RunUntilIdle();
    // The rest means something only if the chat has really left its restored state, so the test
    // stops here if it has not.
    ASSERT_NE(chat_->window()->GetWindowState(), hv::WindowState::kRestored);
    model_->actions.Take();

    Publish({Docked(WndType::kMemberList)});
    const std::vector<Variant> places = SavedPlaces();
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0][key::kWndType], WndType::kMemberList);
    // Closes both, so that the second round starts with no panel open.
    Publish({Hidden(WndType::kChat), Hidden(WndType::kMemberList)});
  }
}

TEST_F(DockWndViewTest, AWindowTooLowToUseIsNotSaved) {
  // A height of 100 is above the description's own least height of 50 and still too low to be
  // worth saving, while windows 430 and 500 high are saved in the tests above.
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, {300, 100})});
  Publish({Hidden(WndType::kMemberList)});
  EXPECT_THAT(SavedPlaces(), testing::IsEmpty());
}

TEST_F(DockWndViewTest, AnOpenWindowIsLeftAsItIsUnlessItIsToComeForward) {
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, {380, 430})});
  // The new size comes without the wish to come forward, so the open window must ignore it and
  // stay 430 high.
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, {500, 600}, /*come_forward=*/false)});
  EXPECT_EQ(members_->window()->GetSize().cy, 430);

  // The same description with the flag left at true now applies the size, and to the same panel,
  // as nothing new is built.
  Publish({Floating(WndType::kMemberList, 0.5, 0.5, {500, 600})});
  EXPECT_EQ(members_->window()->GetSize().cy, 600);
  EXPECT_EQ(made_.size(), 1u);
}

TEST_F(DockWndViewTest, AMaximisedWindowKeepsItsSizeAndMakesRoomForTheDock) {
  window_->Maximize();
  user_.RunUntilIdle();
  const int maximised_width = window_->GetWidth();
  Publish({Docked(WndType::kMemberList)});
  EXPECT_EQ(window_->GetWidth(), maximised_width);
  EXPECT_EQ(window_->GetWindowState(), hv::WindowState::kMaximized);
  EXPECT_TRUE(DockShown());

  Publish({Hidden(WndType::kMemberList)});
  EXPECT_EQ(window_->GetWidth(), maximised_width);
  EXPECT_FALSE(DockShown());

  // Opened while maximised, the dock took no width that closing it could give back: the window
  // comes back at least as wide as the dock's least size asks, and stays so.
  Publish({Docked(WndType::kMemberList)});
  window_->Restore();
  user_.RunUntilIdle();
  const int restored_width = window_->GetWidth();
  // 1300 is the least width with the dock that Describe gives. Had the view counted 340 as taken,
  // hiding the dock would now shrink the window to 960.
  ASSERT_EQ(restored_width, 1300);
  Publish({Hidden(WndType::kMemberList)});
  EXPECT_EQ(window_->GetWidth(), restored_width);
}

// On a monitor narrower than the dock's least size the window takes the monitor's width.
TEST_F(DockWndViewTest, TheWidenedWindowFitsANarrowMonitor) {
  // The monitor is 1280 wide and the least width with the dock is 1300, so the two rules clash by
  // 20 and the monitor has to win.
  const hv::helper::ScopedMonitors monitors({{.cbSize = sizeof(MONITORINFO),
                                              .rcMonitor = {0, 0, 1280, 1024},
                                              .rcWork = {0, 0, 1280, 984},
                                              .dwFlags = MONITORINFOF_PRIMARY}});
  Publish({Docked(WndType::kMemberList)});
  EXPECT_EQ(window_->GetWidth(), 1280);
  EXPECT_TRUE(DockShown());
}

// A window that the dock's width takes just to the monitor's right edge stays where it is; one
// that it would take a pixel past comes back onto the monitor.
TEST_F(DockWndViewTest, AWindowWidenedToTheMonitorsRightEdgeStaysAndOnePastItComesBack) {
  const hv::helper::ScopedMonitors monitors({{.cbSize = sizeof(MONITORINFO),
                                              .rcMonitor = {0, 0, 1920, 1080},
                                              .rcWork = {0, 0, 1920, 1040},
                                              .dwFlags = MONITORINFOF_PRIMARY}});
  for (const int past : {0, 1}) {
    const RECT before = window_->GetScreenRect();
    // Puts the right edge, once the dock has added its 340, at 1920 + past. A window 1000 wide
    // starts at 580 and ends at 580 + 1340 = 1920, or at 1921 in the second round.
    window_->SetPosition({1920 - (hv::Width(before) + 340) + past, 100});
    // Read back after the move, so that the comparison rests on where the window really stands.
    const RECT placed = window_->GetScreenRect();
    Publish({Docked(WndType::kMemberList)});
    const RECT widened = window_->GetScreenRect();
    EXPECT_EQ(hv::Width(widened), hv::Width(placed) + 340) << past;
    EXPECT_LE(widened.right, 1920) << past;
    if (past == 0) EXPECT_EQ(widened.left, placed.left) << "the window moved";
    // Moving back by just the one pixel of excess would not pass, as the left edge has to shift by
    // more than 1.
    if (past == 1) EXPECT_LT(widened.left, placed.left - 1) << "the window stays past the edge";
    // Closing the dock takes the 340 off again, so that the second round starts from the undocked
    // width.
    Publish({Hidden(WndType::kMemberList)});
  }
}

// Sizes past any screen, or below nothing, are the model's fault; the window stays no wider than
// the monitor.
TEST_F(DockWndViewTest, SizesPastAnyScreenLeaveTheWindowOnTheMonitor) {
  // The system gives device pixels while the window's width is compared unscaled, so the value is
  // converted first.
  const int monitor_width = hv::dpi::Unscale(GetSystemMetrics(SM_CXSCREEN));
  // Both lie far outside a 32 bit int, which ends near 2.1e9. Converting such a double to int is
  // undefined in C++, so the sizes have to be bounded before they are converted.
  for (const double size : {1e12, -1e12}) {
    Variant docked = Docked(WndType::kMemberList);
    Variant floating = Floating(WndType::kChat, 0.5, 0.5);
    for (const char* name :
         {key::kInMeetingMinWidth, key::kInMeetingMinHeight, key::kInMeetingDockMinWidth,
          key::kInMeetingDockMinHeight, key::kDockWidth, key::kDockMaxWidth}) {
      docked.Set(name, size);
    }
    for (const char* name : {key::kWidth, key::kHeight, key::kMinWidth, key::kMinHeight}) {
      floating.Set(name, size);
    }
    Publish({docked, floating});
    EXPECT_LE(window_->GetWidth(), monitor_width) << size;
    Publish({Hidden(WndType::kMemberList), Hidden(WndType::kChat)});
  }
}

TEST_F(DockWndViewTest, TellsTheModelWhenTheMeetingFillsTheScreenAndWhenItComesBack) {
  window_->Maximize();
  // The loop runs after each change, so that each new state is seen by itself and not merged with
  // the next one.
  user_.RunUntilIdle();
  window_->Restore();
  user_.RunUntilIdle();
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kMeetingFilled), Sent(Action::kMeetingRestored)));

  // From the task bar a minimised window returns to maximised, which is no restore.
  window_->Maximize();
  user_.RunUntilIdle();
  window_->Minimize();
  user_.RunUntilIdle();
  window_->Restore();
  user_.RunUntilIdle();
  // Three changes bring one report: minimising is no restore, and coming back to maximised does
  // not count as filling the screen anew.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kMeetingFilled)));

  // The window is still maximised from the step above, yet entering and leaving full screen are
  // each reported.
  dock_->OnFullScreenChanged(true);
  dock_->OnFullScreenChanged(false);
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kMeetingFilled), Sent(Action::kMeetingRestored)));
}

TEST_F(DockWndViewTest, HandsTheTabOnToTheMemberPanel) {
  // No member panel exists yet, so this tab reaches nobody and is not kept for later. The single
  // entry below comes from the second command.
  model_->SendCommand(Property::kMembersTab, MembersTab::kWaitingRoom);
  Publish({Docked(WndType::kMemberList)});
  model_->SendCommand(Property::kMembersTab, MembersTab::kWaitingRoom);
  EXPECT_THAT(members_->tabs, ElementsAre(MembersTab::kWaitingRoom));
}

TEST_F(DockWndViewTest, TellsWhichPanelsItLetsGoOfAsItGoes) {
  Publish({Docked(WndType::kMemberList), Floating(WndType::kChat, 0.5, 0.5)});
  const hv::Ref<IHVWin> chat_window = chat_->window();
  model_->actions.Take();

  // Releasing the holder ends the view, and what it sends on its way out is what the test looks
  // at.
  dock_.Reset();
  const std::vector<Sent> sent = model_->actions.Take();
  // The docked member list sends its release alone. The floating chat first saves its place and
  // then sends its release, which makes three, and no dock width is among them.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Sent(Action::kPanelDeactivated, WndType::kMemberList));
  EXPECT_EQ(sent[1].id, static_cast<int>(Action::kSaveWndPos)) << "the window's place is kept";
  EXPECT_EQ(sent[2], Sent(Action::kPanelDeactivated, WndType::kChat));
  EXPECT_TRUE(chat_window->IsDestroyed());
}

// A panel that was docked and then closed is not let go of a second time.
TEST_F(DockWndViewTest, APanelClosedBeforeTheDockGoesIsNotToldAgain) {
  Publish({Docked(WndType::kMemberList), Docked(WndType::kChat)});
  Publish({Hidden(WndType::kMemberList)});
  // Drops what the close itself reported, so that a second release of the member list would show
  // up below.
  model_->actions.Take();

  dock_.Reset();
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kPanelDeactivated, WndType::kChat)));
}

TEST_F(DockWndViewTest, AStateOfNoKindChangesNothing) {
  constexpr auto kNoState = static_cast<WndState>(7);  // Neither docked nor floating.
  // Apart from its state the description is complete and asks to be shown, so it is the unknown
  // state alone that keeps the panel from being built.
  Publish({Describe(WndType::kMemberList, kNoState)});
  EXPECT_TRUE(made_.empty());
  EXPECT_FALSE(DockShown());
  EXPECT_THAT(runtime_.TakeLog(), Contains(testing::HasSubstr("Show Member List Wnd Error!!!")));
}

}  // namespace
