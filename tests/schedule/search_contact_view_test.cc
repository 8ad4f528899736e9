/*
 * Checks what the invitee and host boxes share: the table of chips for the chosen members, the
 * sizes of the table and of the pop-up, and the tool tip button. The size functions are tested on
 * plain numbers, without a window. The other tests open the form, publish members on the invitee
 * box's model and measure the frames laid out from them, while the tips are tested on the host
 * box. Removing a chip is only reported to the model, which owns the list and would publish it
 * anew.
 */
#include "ui/schedule/search/search_contact_view.h"

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/avatar.h"
#include "hv/animation.h"
#include "schedule/search_box_host.h"

namespace {

using namespace contract::schedule_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// From one row to eight the pop-up is 30 a row and 15 more: 3 members give 105 and 8 give 255. An
// empty or negative count is sized like one row, and nine stops at the limit with 253.
TEST(SearchContactSizesTest, TheTableHasThreeChipsARowAndThePopupEightRows) {
  const struct {
    int count;
    SIZE table;
    SIZE popup;
  } kCases[] = {
      {0, {330, 4}, {337, 45}},   {1, {330, 26}, {337, 45}},  {3, {330, 26}, {337, 105}},
      {4, {330, 52}, {337, 135}}, {8, {330, 78}, {337, 255}}, {9, {330, 78}, {337, 253}},
      {-1, {330, 4}, {337, 45}},
  };
  for (const auto& c : kCases) {
    // Chips as narrow as they come fit three to a row, as the form's box first has them.
    const std::vector<int> narrowest(std::max(c.count, 0), 104);
    EXPECT_EQ(SelectedTableSize(narrowest), c.table) << c.count;
    EXPECT_EQ(SuggestionPopupSize(c.count), c.popup) << c.count;
  }
}

// Gaps of 4 count towards the width. Chips of 60, 200 and 50 take 318 and fit in 330, but with 70
// at the end they take 338 and need a second row, unless the box is 372 wide. A chip wider than
// the box still takes one row, and the next goes below it.
TEST(SearchContactSizesTest, TheTableHasAsManyRowsAsItsChipsFlowInto) {
  const struct {
    std::vector<int> chips;
    int width;
    SIZE table;
  } kCases[] = {
      {{60, 200, 50}, 330, {330, 26}},
      {{60, 200, 70}, 330, {330, 52}},
      {{400, 40}, 330, {330, 52}},
      {{60, 200, 70}, 372, {372, 26}},
      {{}, 372, {372, 4}},
  };
  for (const auto& c : kCases) {
    // The pointer difference is the index of the case, which names it in a failure.
    EXPECT_EQ(SelectedTableSize(c.chips, c.width), c.table) << &c - kCases;
  }
}

class SearchContactViewTest : public SearchBoxTest {
 protected:
  SearchContactViewTest() {
    Open();
    // The first model is the invitee box's, as the form makes that box first.
    model_ = runtime_.Models(kModelId).at(0);
  }

  // Used both to publish a member and to state what a removal must send, so the two have the same
  // shape.
  static Variant Member(const char* user_id, const char* nickname) {
    return Variant::Object({{contract::avatar::kUserId, user_id}, {kNickname, nickname}});
  }

  test::RecordingAppRuntime runtime_;
  std::shared_ptr<test::RecordingViewModel> model_;
};

TEST_F(SearchContactViewTest, ChipsShowTheMembersAndTheOmittedOnesApart) {
  // Looks the table up anew at each call, so that no check relies on a table held from before a
  // publication.
  const auto table = [this] {
    const auto panel = FindChildFrame(
        FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame"), L"SelectedTable");
    return ATL::QueryAs<IOVTableView>(panel->GetChildren().at(0).Get());
  };
  const auto box_width = [this] {
    return hv::Width(FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame")->GetRect());
  };
  // A value that is not a list counts as an empty one: the table keeps the box's width and the
  // height of 4 that no chips give.
  model_->Publish(Property::kSelectedMembers, "not a list");
  EXPECT_EQ(hv::SizeOf(table()->GetRect()), (SIZE{box_width(), hv::dpi::Scale(4)}));

  // The omitted members are one entry that has the flag and no name; it gets a chip of its own,
  // marked "More…".
  const Variant omitted = Variant::Object({{kIsOmit, true}});
  model_->Publish(Property::kSelectedMembers,
                  Variant::Array({Member("u1", "Mei Lin"), Member("u2", "Dana Whitfield"),
                                  Member("u3", "Diego Alvarez"), omitted}));
  EXPECT_EQ(hv::SizeOf(table()->GetRect()), (SIZE{box_width(), hv::dpi::Scale(52)}));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Dana Whitfield")));
  EXPECT_TRUE(user_.IsShown(test::Text(L"More…")));

  model_->actions.Take();
  user_.Click(FindChildFrame(table()->GetVisibleItem(1), L"CloseBtn"));
  // Index 3 is still the omitted entry after the first click, because a chip goes only when the
  // model publishes a new list.
  user_.Click(FindChildFrame(table()->GetVisibleItem(3), L"CloseBtn"));
  // Each removal sends back the entry just as it was published, the omitted one included.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kRemove, Member("u2", "Dana Whitfield")),
                          Sent(Action::kRemove, omitted)));
}

// Three chips share the box's width, so that a name of two short words is never cut while the box
// has room.
TEST_F(SearchContactViewTest, ChipsTakeTheBoxsWidthAndShowShortNamesWhole) {
  model_->Publish(Property::kSelectedMembers,
                  Variant::Array({Member("u1", "Priya Raman"), Member("u2", "Mei Lin"),
                                  Member("u3", "Sofia Mart")}));
  // The chips' widths are measured after the layout has settled.
  user_.RunUntilIdle();
  const auto panel = FindChildFrame(
      FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame"), L"SelectedTable");
  const auto box = FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame");
  const auto table = ATL::QueryAs<IOVTableView>(panel->GetChildren().at(0).Get());
  EXPECT_EQ(hv::Width(table->GetRect()), hv::Width(box->GetRect()));
  for (const wchar_t* name : {L"Priya Raman", L"Sofia Mart"}) {
    const auto text = user_.Find<IHVStatic>(test::Text(name));
    // The text is whole when its own width is no more than that of its frame.
    EXPECT_LE(text->GetTextSize().cx, hv::Width(text->GetRect())) << name;
  }
}

// Each chip is as wide as its name, and the next goes on in the same row while it has room: a name
// is cut only when its chip alone would be wider than the box.
TEST_F(SearchContactViewTest, ChipsTakeTheWidthOfTheirNamesAndFlowIntoRows) {
  // Sixty wide letters are certain to exceed the box, which has 372 units: the form's 420 less a
  // padding of 24 on both sides.
  const std::string longest_name(60, 'W');
  const std::wstring longest(longest_name.begin(), longest_name.end());
  model_->Publish(Property::kSelectedMembers,
                  Variant::Array({Member("u1", "Mei Lin"), Member("u2", "Daniela Constantinescu"),
                                  Member("u3", "Bo"), Member("u4", longest_name.c_str())}));
  user_.RunUntilIdle();
  const auto box = FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame");
  const auto chip_of = [&](const std::wstring& name) {
    // Starts at the name's own frame and climbs to the nearest one that contains a close button,
    // which is the chip.
    hv::Ref<IHVFrame> frame = user_.Find(test::Text(name));
    while (frame && !FindOptionalChild<IHVFrame>(frame, L"CloseBtn")) frame = frame->GetParent();
    return frame;
  };
  for (const wchar_t* name : {L"Mei Lin", L"Daniela Constantinescu", L"Bo"}) {
    const auto text = user_.Find<IHVStatic>(test::Text(name));
    EXPECT_LE(text->GetTextSize().cx, hv::Width(text->GetRect())) << name;
  }
  const RECT mei = chip_of(L"Mei Lin")->GetRect();
  const RECT daniela = chip_of(L"Daniela Constantinescu")->GetRect();
  const RECT bo = chip_of(L"Bo")->GetRect();
  EXPECT_LT(hv::Width(mei), hv::Width(daniela));
  EXPECT_LT(hv::Width(bo), hv::Width(mei));
  EXPECT_EQ(daniela.top, mei.top) << "a second chip that fits goes in the first row";
  // The gap between two chips of a row is the same 4 that the size function counts.
  EXPECT_EQ(daniela.left, mei.right + hv::dpi::Scale(4));
  // The longest takes a row of its own, as wide as the box, and is cut there.
  const RECT long_chip = chip_of(longest)->GetRect();
  EXPECT_GT(long_chip.top, bo.top);
  EXPECT_LE(hv::Width(long_chip), hv::Width(box->GetRect()));
  const auto long_text = user_.Find<IHVStatic>(test::Text(longest));
  // Here the text is wider than its frame, so it is cut, although its chip has the row to itself.
  EXPECT_GT(long_text->GetTextSize().cx, hv::Width(long_text->GetRect()));
}

TEST_F(SearchContactViewTest, TheToolTipButtonShowsItsBubbleOnlyWithAText) {
  host_->hosts->SetToolTipText("");
  user_.Hover("HostSearchContactFrame/ToolTipBtn");
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("TipsBubble"));
  // The pointer has to leave the button, so that the hover after the text is set counts as a new
  // entry.
  user_.Hover("Elsewhere");
  host_->hosts->SetToolTipText("Hosts can start the meeting without you");
  user_.Hover("HostSearchContactFrame/ToolTipBtn");
  user_.WaitUntilShown("TipsBubble");
  EXPECT_TRUE(user_.IsShown(test::Text(L"Hosts can start the meeting without you")));
  // Whatever else the system does with the activation meanwhile, the tip takes none of it.
  const HWND tip = user_.Find("TipsBubble")->GetHwnd();
  EXPECT_NE(GetActiveWindow(), tip) << "The tip took the activation";
  EXPECT_NE(GetForegroundWindow(), tip) << "The tip took the activation";
  user_.Hover("Elsewhere");
  user_.WaitUntilGone("TipsBubble");
}

TEST_F(SearchContactViewTest, TheToolTipButtonShowsItsBubbleWhileTheKeyboardIsOnIt) {
  host_->hosts->SetToolTipText("Hosts can start the meeting without you");
  // The button comes just before the edit in the tab order, so Shift+Tab from the edit reaches it
  // by keyboard, and Tab leads back and ends the tip.
  user_.Find("HostSearchContactFrame/SearchEdit")->SetFocus();
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("HostSearchContactFrame/ToolTipBtn")->ShowsKeyboardFocus());
  user_.WaitUntilShown("TipsBubble");
  EXPECT_TRUE(user_.IsShown(test::Text(L"Hosts can start the meeting without you")));
  user_.Press(VK_TAB);
  user_.WaitUntilGone("TipsBubble");
}

// A tip that the monitor's edge pushed over its button would take the pointer from it, and go and
// come back for as long as the pointer rests there.
TEST_F(SearchContactViewTest, TheToolTipButtonAtTheTopOfTheScreenHasItsBubbleBelowIt) {
  // The test moves the time itself, so the step past the animation further down needs no real
  // waiting.
  const basalt::ManualClock clock;
  host_->hosts->SetToolTipText("Hosts can start the meeting without you");
  const RECT window = host_->window()->GetScreenRect();
  const RECT button = user_.Find("HostSearchContactFrame/ToolTipBtn")->GetScreenRect();
  // Shifts the window so that the button's top lands at 10 on the screen. With the window at 100
  // and the button at 300, the window goes to -190. That leaves no room for a bubble above the
  // button.
  host_->window()->SetPosition({window.left, window.top - button.top + 10});
  user_.Hover("HostSearchContactFrame/ToolTipBtn");
  user_.WaitUntilShown("TipsBubbleUp");
  // The rectangle read earlier is out of date after the move, so the button is measured again.
  const RECT moved = user_.Find("HostSearchContactFrame/ToolTipBtn")->GetScreenRect();
  EXPECT_GE(user_.Find("TipsBubbleArrow")->GetScreenRect().top, moved.bottom);
  // Goes 20 ms beyond the animation, by when a bubble that had taken the pointer from its button
  // would have started to go.
  user_.Advance(hv::kAnimationDurationMs + 20);
  EXPECT_TRUE(user_.IsShown("TipsBubbleUp"));
}

}  // namespace
