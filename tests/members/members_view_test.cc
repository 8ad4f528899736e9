/*
 * Tests the members panel in a window like the dock's, with a recording model in place of the real
 * one. Published properties decide what the panel shows: a member list brings up the tabs, a
 * search result replaces them with its sections, and the next member list ends the search. Clicks
 * are checked either by the actions the model receives or by its receiving none, where the panel
 * handles them itself. The layout functions are tested apart from any window, and the panel's
 * tests then find the same distances on the screen.
 */
#include "ui/inmeeting/view/members/members_view.h"

#include <gmock/gmock.h>

#include "contract/members.h"
#include "hv/edit.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/view/members/members_layout.h"
#include "uikit/element/element_helpers.h"

namespace {

using namespace contract::members;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// A window of the dock's width, whose frame takes the panel as the dock does.
class DockHost : public AppView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override {
    // The skin is registered from this text under a made-up file name, so it has to be added
    // before LoadSkin asks for that name.
    hv::AddSkinSource(L"platformxtml:DockHost.xml", R"(
        <skin><window name="DockHost" size="320 640"><frame name="dock" size="fill"/></window></skin>)");
    return LoadSkin(L"platformxtml:DockHost.xml|DockHost", host);
  }
};

// Makes one section of a search result. All count rows are put in the list even when max_count is
// smaller, because cutting it down is the panel's work; a section of 5 with a limit of 3 is what
// brings out the more button.
Variant Section(int count, int max_count, std::string_view title = "In the meeting") {
  auto list = Variant::Array();
  for (int i = 0; i < count; ++i) list.Append("member-" + std::to_string(i));
  return Variant::Object({{kSearchList, list},
                          {kMaxCount, max_count},
                          {kSectionDesc, std::string(title)},
                          {kShowMoreDesc, "Show all " + std::to_string(count)}});
}

// Either section may be given as a null Variant, which stands for a result without it.
Variant Result(Variant in_meeting, Variant waiting) {
  return Variant::Object({{kInMeetingSearch, in_meeting}, {kWaitingSearch, waiting}});
}

// The members' order matters: the panel is declared after the window that hosts it, so it is
// destroyed first.
class MembersViewTest : public testing::Test {
 protected:
  // The host has to be initialised before the panel, which is placed in the host's dock frame.
  MembersViewTest() {
    host_->Init({}, nullptr);
    host_->window()->Show(SW_SHOW);
    panel_->Init(host_.shared(), FindChild<IHVFrame>(host_->root_frame(), L"dock"));
    user_.MoveAway();
  }

  // Runs the message loop until it is idle after publishing, so that places and visibility are
  // settled when a test reads them.
  void Publish(Property property, Variant value) {
    model_->Publish(property, std::move(value));
    user_.RunUntilIdle();
  }
  // Makes the waiting room available, without which the switch stays hidden, and publishes a
  // member list, which also ends a search left from before.
  void ShowTabs() {
    Publish(Property::kWaitingRoomAvailable, true);
    Publish(Property::kMembers, Variant::Array({"member-0", "member-1"}));
  }
  // Where an element lies in the panel.
  RECT PlaceOf(std::wstring_view name) {
    RECT rect = Element(name)->GetRectInWindow();
    // The panel's own corner is subtracted, so the expected numbers do not depend on where the
    // window or the dock frame lies.
    const RECT panel = panel_->root_frame()->GetRectInWindow();
    OffsetRect(&rect, -panel.left, -panel.top);
    return rect;
  }
  hv::Ref<IHVFrame> Element(std::wstring_view name) {
    return FindChild<IHVFrame>(panel_->root_frame(), name);
  }
  // Both sections have a button of this name, so the path through the section's frame is needed to
  // tell them apart.
  std::wstring MoreTextOf(std::string_view section) {
    return user_.TextOf(std::string(section) + "/MoreBtn");
  }

  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<DockHost> host_ = std::make_shared<DockHost>();
  ViewHolder<MembersView> panel_ = MakeView<MembersView>(model_);
  test::Driver user_;
};

TEST(MembersLayoutTest, SplitsTheSwitchAndPlacesTheWaitingSection) {
  // Half of 201 is 100 in whole pixels, which leaves one pixel between the buttons: 0 to 100 and
  // 101 to 201.
  const auto buttons = members_layout::SplitTabButtons({0, 0, 201, 32});
  EXPECT_EQ(buttons.in_meeting, (RECT{0, 0, 100, 32}));
  EXPECT_EQ(buttons.waiting, (RECT{101, 0, 201, 32}));
  // The buttons lie inside the switch, wherever the switch lies.
  EXPECT_EQ(members_layout::SplitTabButtons({16, 8, 216, 40}).waiting, (RECT{101, 0, 201, 32}));

  // The header takes the top 80 pixels, and the content has the rest.
  EXPECT_EQ(members_layout::ContentRect({320, 640}), (RECT{0, 80, 320, 640}));

  struct Case {
    unsigned rows;
    int separator_top;
  };
  // Rows are 44 high under a title of 20, so two rows put the separator at 80 + 20 + 2 * 44 = 188.
  // Without rows the title goes as well, and the separator starts at the top of the content, 80.
  for (const Case& c : {Case{0, 80}, Case{1, 144}, Case{2, 188}}) {
    const auto place = members_layout::PlaceWaitingSection({0, 80, 320, 640}, c.rows);
    EXPECT_EQ(place.separator, (RECT{0, c.separator_top, 320, 640})) << c.rows;
    // The waiting panel starts 10 below the separator, whatever the number of rows.
    EXPECT_EQ(place.panel.top, c.separator_top + 10) << c.rows;
  }
}

TEST(MembersLayoutTest, AListThatCannotShowAllItsRowsShowsWholeOnes) {
  struct Case {
    int available;
    int rows;
    int height;
  };
  // A row is 52 high, so 123 has room for two whole ones, 104. With only 40 the height is still
  // one row, 52, which is more than there is. No rows count as fitting, and the list takes the
  // whole space.
  for (const Case& c : {Case{123, 2, 123},  // All fit: the list takes the space.
                        Case{123, 3, 104},  // Two whole rows, the third by scrolling.
                        Case{156, 3, 156},  // Exactly.
                        Case{40, 3, 52},    // One at least.
                        Case{123, 0, 123}}) {
    EXPECT_EQ(members_layout::WholeRowsHeight(c.available, 52, c.rows), c.height)
        << c.rows << " rows in " << c.available;
  }
}

// A row's name keeps its room: the remark gives way first, then the roles, and a text with too
// little room left for a letter and its ellipsis goes.
TEST(MembersLayoutTest, TheNameKeepsItsRoomAndTheRemarkThenTheRolesGiveWay) {
  using members_layout::NameLine;
  struct Case {
    int room;
    NameLine wanted;
    NameLine fitted;
  };
  // The gap is 4 and the least width 20.
  for (const Case& c : {
           // Each part that remains costs its width and a gap. In 200 the name and roles use 100 +
           // 4 + 50 + 4 = 158, which leaves 42 for the remark; in 150 the roles get 150 - 104 =
           // 46; without roles in 160 the remark gets 160 - 104 = 56.
           Case{300, {100, 80, 60}, {100, 80, 60}},  // All fit.
           Case{200, {100, 50, 60}, {100, 50, 42}},  // The remark is cut.
           Case{175, {100, 50, 60}, {100, 50, 0}},   // No room for the remark: 175 - 158 < 20.
           Case{150, {100, 50, 60}, {100, 46, 0}},   // Then the roles are cut.
           Case{120, {100, 50, 60}, {100, 0, 0}},    // Or go: 120 - 104 < 20.
           Case{90, {100, 50, 60}, {90, 0, 0}},      // Only the name is cut.
           Case{200, {100, 0, 60}, {100, 0, 60}},    // Without roles the remark follows the name,
           Case{160, {100, 0, 60}, {100, 0, 56}},    // one gap after it.
           Case{200, {100, 50, 0}, {100, 50, 0}},
           Case{0, {100, 50, 60}, {0, 0, 0}},
       }) {
    const NameLine fitted = members_layout::FitNameLine(c.room, /*gap=*/4, /*least=*/20, c.wanted);
    EXPECT_EQ(fitted.name, c.fitted.name) << c.room;
    EXPECT_EQ(fitted.roles, c.fitted.roles) << c.room;
    EXPECT_EQ(fitted.remark, c.fitted.remark) << c.room;
  }
}

TEST_F(MembersViewTest, TheTabsSwitchByClickAndByTheDock) {
  ShowTabs();
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));
  // The click switches at once, with nothing published in between.
  user_.Click("waitingMemberTabBtn");
  EXPECT_TRUE(user_.IsShown("waitingMemberViewFrame"));
  EXPECT_FALSE(user_.IsShown("inMeetingMemberViewFrame"));

  panel_->OnSwitchTab(0);
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));
  // There is no tab 2, and an empty value names none: both leave the tab in front as it is.
  panel_->OnSwitchTab(2);
  panel_->OnSwitchTab({});
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));
  panel_->OnSwitchTab(1);
  EXPECT_TRUE(user_.IsShown("waitingMemberViewFrame"));

  // A new member list keeps the tab in front; switching tabs tells the model nothing.
  Publish(Property::kMembers, Variant::Array({"member-0"}));
  EXPECT_TRUE(user_.IsShown("waitingMemberViewFrame"));
  // The choice of a tab stays inside the panel.
  EXPECT_EQ(model_->actions.Count(Action::kSearch), 0);
}

TEST_F(MembersViewTest, WithoutAWaitingRoomOnlyTheMeetingsTabShows) {
  ShowTabs();
  // The waiting tab is in front when the room goes, so the panel has to fall back to the meeting's
  // tab and not show an empty page.
  user_.Click("waitingMemberTabBtn");
  Publish(Property::kWaitingRoomAvailable, false);
  EXPECT_FALSE(user_.IsShown("memberSwitchPanel"));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));
  EXPECT_EQ(PlaceOf(L"innerMemberPanel").top, 80) << "The rows take the switch's band at once.";

  // When the room comes back, so does the switch, but the tab chosen earlier is not restored.
  Publish(Property::kWaitingRoomAvailable, true);
  EXPECT_TRUE(user_.IsShown("waitingMemberTabBtn"));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));

  // An empty waiting room has nobody to admit or remove.
  const auto enabled = [this](const char* button) {
    // The path names the waiting room's own frame, so that a button of the same name elsewhere
    // cannot be found instead.
    return user_.Find(std::string("waitingHostCtrlFrame/") + button)->IsEnabled();
  };
  Publish(Property::kWaitingMembers, Variant::Array());
  user_.Click("waitingMemberTabBtn");
  EXPECT_TRUE(user_.IsShown("NoWaitingMembersStatic"));
  EXPECT_FALSE(enabled("allowAllInButton"));
  EXPECT_FALSE(enabled("removeAllOutButton"));
  // One person waiting is enough to enable both buttons again and to take the notice away.
  Publish(Property::kWaitingMembers, Variant::Array({Variant::Object({{kUserId, "member-9"}})}));
  EXPECT_FALSE(user_.IsShown("NoWaitingMembersStatic"));
  EXPECT_TRUE(enabled("allowAllInButton"));
  EXPECT_TRUE(enabled("removeAllOutButton"));
}

TEST_F(MembersViewTest, EveryChangeOfTheSearchTextIsSent) {
  ShowTabs();
  user_.Click("SearchEdit");
  // Typed one letter at a time, since each change must send the whole text so far: "a", then "ab".
  user_.Type(L"a");
  user_.Type(L"b");
  EXPECT_TRUE(user_.IsShown("ClearBtn"));
  // Clearing sends an empty text, which is how the model learns that the search is over.
  user_.Click("ClearBtn");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kSearch, Variant::Object({{kSearchText, "a"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, "ab"}})),
                          Sent(Action::kSearch, Variant::Object({{kSearchText, ""}}))));
}

TEST_F(MembersViewTest, AMoreButtonOpensItsSectionAndClosesItAgain) {
  ShowTabs();
  // Five hits over a limit of three bring out the more button, and the waiting section, having
  // none, stays hidden.
  Publish(Property::kSearchResult, Result(Section(5, 3), Section(0, 3)));
  EXPECT_FALSE(user_.IsShown("memberSwitchPanel"));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberSearchFrame"));
  EXPECT_FALSE(user_.IsShown("WaitingMemberSearchFrame"));
  EXPECT_EQ(user_.TextOf("inMeetingMemberSearchFrame/MemberState"), L"In the meeting");
  EXPECT_EQ(MoreTextOf("inMeetingMemberSearchFrame"), L"Show all 5");

  // The button opens and closes its section within the panel, changing only its own text; the
  // model is not asked, as the count at the end confirms.
  user_.Click("inMeetingMemberSearchFrame/MoreBtn");
  EXPECT_EQ(MoreTextOf("inMeetingMemberSearchFrame"), L"Show less");
  user_.Click("inMeetingMemberSearchFrame/MoreBtn");
  EXPECT_EQ(MoreTextOf("inMeetingMemberSearchFrame"), L"Show all 5");
  // This is the waiting section's list. Closing the other section must not bring it up when it has
  // no rows.
  EXPECT_FALSE(user_.IsShown("searchPanel"));
  EXPECT_EQ(model_->actions.Count(Action::kSearch), 0);
}

// A result sets each section afresh: its more button, and whether it shows at all.
TEST_F(MembersViewTest, EachResultShowsOnlyItsOwnSections) {
  ShowTabs();
  Publish(Property::kSearchResult, Result(Section(5, 3), Section(4, 3)));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberSearchFrame/MoreBtn"));
  EXPECT_TRUE(user_.IsShown("WaitingMemberSearchFrame/MoreBtn"));
  // An open section has the content to itself; closed again, the other one comes back.
  user_.Click("inMeetingMemberSearchFrame/MoreBtn");
  EXPECT_FALSE(user_.IsShown("searchPanel"));
  user_.Click("inMeetingMemberSearchFrame/MoreBtn");
  EXPECT_TRUE(user_.IsShown("WaitingMemberSearchFrame"));
  // Here the waiting section is the open one, and its list moves up to the top of the content, 80.
  user_.Click("WaitingMemberSearchFrame/MoreBtn");
  EXPECT_FALSE(user_.IsShown("inMeetingMemberSearchFrame"));
  EXPECT_EQ(PlaceOf(L"searchPanel").top, 80);

  // The new result arrives while the waiting section is open and must close it, or the other
  // section would stay hidden. Three hits with a limit of three need no more button: it takes more
  // hits than the limit.
  Publish(Property::kSearchResult, Result(Section(2, 3), Section(3, 3)));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberSearchFrame"));
  EXPECT_FALSE(user_.IsShown("inMeetingMemberSearchFrame/MoreBtn"));
  EXPECT_FALSE(user_.IsShown("WaitingMemberSearchFrame/MoreBtn"));

  Publish(Property::kSearchResult, Result(Section(0, 3), Section(2, 3)));
  EXPECT_FALSE(user_.IsShown("inMeetingMemberSearchFrame"));
  EXPECT_TRUE(user_.IsShown("WaitingMemberSearchFrame"));
  // With no rows above it, the waiting section starts at the top of the content.
  EXPECT_EQ(PlaceOf(L"searchSeperator").top, 80);

  Publish(Property::kSearchResult, Result(Section(2, 3), Section(0, 3)));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberSearchFrame"));
  EXPECT_FALSE(user_.IsShown("WaitingMemberSearchFrame"));
  // A separator has no purpose with just one section above and nothing under it.
  EXPECT_FALSE(user_.IsShown("searchSeperator"));

  // An empty section and a missing one count alike, so nothing was found. The notice then stands
  // in place of both the rows and the tabs.
  Publish(Property::kSearchResult, Result(Section(0, 3), Variant()));
  EXPECT_TRUE(user_.IsShown("NotFoundStatic"));
  EXPECT_FALSE(user_.IsShown("innerMemberPanel"));
  EXPECT_FALSE(user_.IsShown("inMeetingTabBtn"));
}

// The waiting section lies under the in-meeting rows shown, whatever its own limit.
TEST_F(MembersViewTest, TheWaitingSectionFollowsTheRowsShownAboveIt) {
  ShowTabs();
  Publish(Property::kSearchResult, Result(Section(2, 3), Section(4, 3)));
  // Two rows above: 80 + 20 + 2 * 44 = 188, and the list lies 10 below that. These are the numbers
  // PlaceWaitingSection gives.
  EXPECT_EQ(PlaceOf(L"searchSeperator").top, 188);
  EXPECT_EQ(PlaceOf(L"searchPanel").top, 198);

  // All four in-meeting rows fit their limit of five. If the waiting section's limit of one were
  // used by mistake, the separator would stand at 144 and not at 276.
  Publish(Property::kSearchResult, Result(Section(4, 5), Section(4, 1)));
  EXPECT_EQ(PlaceOf(L"searchSeperator").top, 80 + 20 + 4 * 44);
}

// Who speaks shows beside the count, in the title bar: as the strip comes and goes, nothing under
// the header moves, whether the tabs or a search shows.
TEST_F(MembersViewTest, TheSpeakersStripShowsBesideTheCountAndMovesNothing) {
  const Variant speaking =
      Variant::Object({{kVisible, true}, {kText, "Speaking: Mei Lin"}, {kMembersText, "Mei Lin"}});
  const Variant silent = Variant::Object({{kVisible, false}, {kText, ""}});
  // The strip is measured against the title, so the title needs a text first.
  Publish(Property::kTitle, "Members (2)");
  for (const bool searching : {false, true}) {
    SCOPED_TRACE(searching ? "search" : "tabs");
    ShowTabs();
    if (searching) Publish(Property::kSearchResult, Result(Section(2, 3), Section(1, 3)));
    // The element nearest under the header differs between the two modes, and it would be the
    // first to move.
    const std::wstring_view below = searching ? L"searchSeperator" : L"inMeetingTabBtn";
    const RECT before = PlaceOf(below);
    Publish(Property::kSpeakers, speaking);
    ASSERT_TRUE(user_.IsShown("SpeakingMembers"));
    EXPECT_EQ(user_.TextOf("SpeakingMembers"), L"Speaking: Mei Lin");
    const RECT strip = PlaceOf(L"SpeakingMembers");
    const RECT title = PlaceOf(L"titleStatic");
    // The strip may touch the title's right edge but not overlap it, while the next two checks
    // make sure that they share some height.
    EXPECT_GT(strip.left, title.right - 1);
    EXPECT_LT(strip.top, title.bottom);
    EXPECT_GT(strip.bottom, title.top);
    EXPECT_EQ(PlaceOf(L"contentPanel").top, 80);
    // The whole rectangle is compared, so a change of size would be noticed as well as a shift.
    EXPECT_EQ(PlaceOf(below), before);

    Publish(Property::kSpeakers, silent);
    EXPECT_FALSE(user_.IsShown("SpeakingMembers"));
    EXPECT_EQ(PlaceOf(below), before);
  }
}

// The fault of old: after one search, the dock could never choose a tab again.
TEST_F(MembersViewTest, TheMemberListEndsTheSearchAndTheDockChoosesAgain) {
  ShowTabs();
  Publish(Property::kSearchResult, Result(Section(5, 3), Section(1, 3)));
  // A choice made by the dock during a search does not show, and it is not kept for later either:
  // once the search ends, the meeting's tab is in front.
  panel_->OnSwitchTab(1);
  EXPECT_FALSE(user_.IsShown("waitingMemberViewFrame"));

  // The member list is the signal that ends the search, so the panel must drop all of its search
  // elements here before the dock can choose again.
  Publish(Property::kMembers, Variant::Array({"member-0"}));
  EXPECT_TRUE(user_.IsShown("inMeetingMemberViewFrame"));
  EXPECT_TRUE(user_.IsShown("memberSwitchPanel"));
  EXPECT_FALSE(user_.IsShown("searchPanel"));
  EXPECT_FALSE(user_.IsShown("inMeetingMemberSearchFrame"));
  panel_->OnSwitchTab(1);
  EXPECT_TRUE(user_.IsShown("waitingMemberViewFrame"));
}

TEST_F(MembersViewTest, InTheDockTheMenuClosesOrPopsOut) {
  Publish(Property::kDocked, true);
  EXPECT_FALSE(user_.IsShown("sysButton"));
  // The same entry is chosen twice to show that the menu can be opened again after use. The
  // recording model does not answer with a new kDocked, so the panel stays in the dock.
  for (int i = 0; i < 2; ++i) {
    user_.Click("wndCtrlMenuBtn");
    user_.Click(test::Text(L"Pop out"));
  }
  user_.Click("wndCtrlMenuBtn");
  user_.Click(test::Text(L"Close"));
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kPopOut), Sent(Action::kPopOut), Sent(Action::kClose)));
}

TEST_F(MembersViewTest, InItsOwnWindowMinimisingClosesAsTheCloseButtonDoes) {
  Publish(Property::kDocked, false);
  EXPECT_FALSE(user_.IsShown("wndCtrlMenuBtn"));
  // Minimising must not reach the window itself: both buttons send kClose, and the window is
  // checked below not to be iconic.
  user_.Click("sysButton/minimizebutton");
  user_.Click("sysButton/closebutton");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kClose), Sent(Action::kClose)));
  EXPECT_FALSE(IsIconic(host_->window()->GetHwnd()));

  user_.Click("WndControlBtn");
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kDockIn)));
  // The button only asks to be docked. It goes when the model publishes the new state, which the
  // test does here in the model's place.
  Publish(Property::kDocked, true);
  EXPECT_FALSE(user_.IsShown("WndControlBtn"));
}

TEST_F(MembersViewTest, TheLockShowsWithItsTip) {
  Publish(Property::kLock, Variant::Object({{kFlag, true}, {kTips, "Locked for now"}}));
  EXPECT_TRUE(user_.IsShown("titleImageLockTip"));
  EXPECT_EQ(Element(L"titleImageLockTip")->GetToolTip(), L"Locked for now");
  // A value that is not an object still leaves the lock's element in the title, while an object
  // whose flag is false takes both elements away.
  Publish(Property::kLock, "not an object");
  EXPECT_TRUE(user_.IsShown("titleStaticLockTip"));
  Publish(Property::kLock, Variant::Object({{kFlag, false}}));
  EXPECT_FALSE(user_.IsShown("titleImageLockTip"));
  EXPECT_FALSE(user_.IsShown("titleStaticLockTip"));
}

}  // namespace
