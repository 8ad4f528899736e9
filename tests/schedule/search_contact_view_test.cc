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
    EXPECT_EQ(SelectedTableSize(c.count), c.table) << c.count;
    EXPECT_EQ(SuggestionPopupSize(c.count), c.popup) << c.count;
  }
}

TEST(SearchContactSizesTest, ChipsShareTheTablesWidthThreeToARow) {
  const struct {
    int table_width;
    int cell_width;
  } kCases[] = {{0, 104}, {300, 104}, {330, 106}, {372, 120}, {600, 196}};
  for (const auto& c : kCases) {
    EXPECT_EQ(SelectedCellWidth(c.table_width), c.cell_width) << c.table_width;
    EXPECT_LE(3 * (SelectedCellWidth(c.table_width) + 4), std::max(c.table_width, 330) + 4)
        << c.table_width;
  }
  EXPECT_EQ(SelectedTableSize(3, 372).cx, 372);
}

class SearchContactViewTest : public SearchBoxTest {
 protected:
  SearchContactViewTest() {
    Open();
    model_ = runtime_.Models(kModelId).at(0);
  }

  static Variant Member(const char* user_id, const char* nickname) {
    return Variant::Object({{contract::avatar::kUserId, user_id}, {kNickname, nickname}});
  }

  test::RecordingAppRuntime runtime_;
  std::shared_ptr<test::RecordingViewModel> model_;
};

TEST_F(SearchContactViewTest, ChipsShowTheMembersAndTheOmittedOnesApart) {
  const auto table = [this] {
    const auto panel = FindChildFrame(
        FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame"), L"SelectedTable");
    return ATL::QueryAs<IOVTableView>(panel->GetChildren().at(0).Get());
  };
  const auto box_width = [this] {
    return hv::Width(FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame")->GetRect());
  };
  model_->Publish(Property::kSelectedMembers, "not a list");
  EXPECT_EQ(hv::SizeOf(table()->GetRect()), (SIZE{box_width(), hv::dpi::Scale(4)}));

  const Variant omitted = Variant::Object({{kIsOmit, true}});
  model_->Publish(Property::kSelectedMembers,
                  Variant::Array({Member("u1", "Mei Lin"), Member("u2", "Dana Whitfield"),
                                  Member("u3", "Diego Alvarez"), omitted}));
  EXPECT_EQ(hv::SizeOf(table()->GetRect()), (SIZE{box_width(), hv::dpi::Scale(52)}));
  EXPECT_TRUE(user_.IsShown(test::Text(L"Dana Whitfield")));
  EXPECT_TRUE(user_.IsShown(test::Text(L"More…")));

  model_->actions.Take();
  user_.Click(FindChildFrame(table()->GetVisibleItem(1), L"CloseBtn"));
  user_.Click(FindChildFrame(table()->GetVisibleItem(3), L"CloseBtn"));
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
  user_.RunUntilIdle();
  const auto panel = FindChildFrame(
      FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame"), L"SelectedTable");
  const auto box = FindChildFrame(host_->root_frame(), L"InviteeSearchContactFrame");
  const auto table = ATL::QueryAs<IOVTableView>(panel->GetChildren().at(0).Get());
  EXPECT_EQ(hv::Width(table->GetRect()), hv::Width(box->GetRect()));
  for (const wchar_t* name : {L"Priya Raman", L"Sofia Mart"}) {
    const auto text = user_.Find<IHVStatic>(test::Text(name));
    EXPECT_LE(text->GetTextSize().cx, hv::Width(text->GetRect())) << name;
  }
}

TEST_F(SearchContactViewTest, TheToolTipButtonShowsItsBubbleOnlyWithAText) {
  host_->hosts->SetToolTipText("");
  user_.Hover("HostSearchContactFrame/ToolTipBtn");
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("TipsBubble"));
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

// A tip that the monitor's edge pushed over its button would take the pointer from it, and go and
// come back for as long as the pointer rests there.
TEST_F(SearchContactViewTest, TheToolTipButtonAtTheTopOfTheScreenHasItsBubbleBelowIt) {
  const basalt::ManualClock clock;
  host_->hosts->SetToolTipText("Hosts can start the meeting without you");
  const RECT window = host_->window()->GetScreenRect();
  const RECT button = user_.Find("HostSearchContactFrame/ToolTipBtn")->GetScreenRect();
  host_->window()->SetPosition({window.left, window.top - button.top + 10});
  user_.Hover("HostSearchContactFrame/ToolTipBtn");
  user_.WaitUntilShown("TipsBubbleUp");
  const RECT moved = user_.Find("HostSearchContactFrame/ToolTipBtn")->GetScreenRect();
  EXPECT_GE(user_.Find("TipsBubbleArrow")->GetScreenRect().top, moved.bottom);
  user_.Advance(hv::kAnimationDurationMs + 20);
  EXPECT_TRUE(user_.IsShown("TipsBubbleUp"));
}

}  // namespace
