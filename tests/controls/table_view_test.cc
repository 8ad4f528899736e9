#include <gmock/gmock.h>

#include "controls/item_owner.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/control/ov_table_view.h"

namespace {

using namespace uikit::table_event;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using uikit::kNoItem;
using uikit::TableCells;

TEST(TableMetricsTest, PlacesCells) {
  const TableCells plain = {.size = {100, 100}};
  const TableCells centered = {.size = {100, 100}, .centered = true};
  const struct {
    TableCells cells;
    int count;
    float scale;
    int index;
    RECT expected;
  } cases[] = {
      {plain, 10, 1, 4, {100, 100, 200, 200}},
      {centered, 10, 1, 0, {25, 0, 125, 100}},
      {centered, 10, 1, 9, {125, 300, 225, 400}},
      {centered, 2, 1, 0, {75, 150, 175, 250}},
      {{.size = {37, 20}}, 10, 1.5f, 1, {55, 0, 110, 30}},
      {{.size = {TableCells::kFullWidth, 20}, .row_space = 4, .column_space = 9},
       10,
       1,
       1,
       {0, 24, 350, 48}},
      {{.size = {500, 20}, .centered = true}, 40, 1, 1, {0, 20, 500, 40}},
  };
  for (const auto& c : cases) {
    const auto metrics = uikit::CalcLayoutMetrics(c.cells, c.count, {350, 400}, c.scale);
    EXPECT_EQ(metrics.CellRect(c.index), c.expected) << "case " << &c - cases;
  }
}

// Cells of their own widths fill a row left to right, a gap apart, and go on in the next when the
// row is full; one wider than the view takes the view's width alone.
TEST(TableMetricsTest, FlowsCellsOfTheirOwnWidths) {
  const TableCells cells = {
      .size = {0, 20}, .row_space = 4, .column_space = 4, .widths = {60, 200, 90, 400, 30}};
  const struct {
    float scale;
    int index;
    RECT expected;
  } cases[] = {
      {1, 0, {0, 0, 60, 24}},       {1, 1, {64, 0, 264, 24}}, {1, 2, {0, 24, 90, 48}},
      {1, 3, {0, 48, 350, 72}},     {1, 4, {0, 72, 30, 96}},  {1.5f, 1, {0, 36, 300, 72}},
      {1.5f, 2, {0, 72, 135, 108}},
  };
  for (const auto& c : cases) {
    const auto metrics = uikit::CalcLayoutMetrics(cells, 5, {350, 400}, c.scale);
    EXPECT_EQ(metrics.CellRect(c.index), c.expected) << "case " << &c - cases;
  }
  EXPECT_EQ(uikit::CalcLayoutMetrics(cells, 5, {350, 400}, 1).rows, 4);
  EXPECT_EQ(uikit::CalcLayoutMetrics(cells, 5, {350, 400}, 1).content.cy, 96);
}

class TableViewTest : public testing::Test {
 protected:
  TableViewTest() {
    user_.MoveAway();
    table_->SetFillParent();
    table_->SetItemSize(60, 50, 0, 0);
  }

  // Three columns and exactly two rows.
  test::TestWindow window_{R"(<window size="200 100"/>)"};
  hv::Ref<IOVTableView> table_ = CreateElement<COVTableView>(window_.get());
  ItemOwner owner_{10'000};
  test::Driver user_;
};

TEST_F(TableViewTest, BuildsOnlyTheVisibleRowsAndReusesTheirFrames) {
  owner_.Attach(table_);
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(0, 1, 2, 3, 4, 5));
  table_->SetScrollPos({0, 50});
  EXPECT_THAT(owner_.filled, ElementsAre(6, 7, 8));
  EXPECT_EQ(table_->EnsureItemVisible(8), S_FALSE);
  EXPECT_EQ(table_->EnsureItemVisible(10'000), E_FAIL);
  EXPECT_EQ(table_->EnsureItemVisible(9'999), S_OK);
  EXPECT_TRUE(user_.IsShown("item9999"));
  EXPECT_EQ(owner_.frames_made, 6);
  EXPECT_THAT(owner_.TakeEvents({kBottomReached}), testing::SizeIs(1));
}

TEST_F(TableViewTest, ColumnsFollowTheWidthAndTheWheelScrolls) {
  owner_.Attach(table_);
  window_->SetWidth(250);
  user_.RunUntilIdle();
  EXPECT_EQ(table_->GetVisibleItem(4)->GetRect(), (RECT{0, 50, 60, 100}));
  user_.Wheel(table_, -5);
  EXPECT_FALSE(user_.IsShown("item0"));
  user_.Wheel(table_, 6);
  EXPECT_TRUE(user_.IsShown("item0"));
}

TEST_F(TableViewTest, HoversSelectsAndMovesByKeys) {
  const std::set<int> watched = {kItemSelected, kItemDeselected, kLeftUp};
  owner_.headers = {5};
  table_->SetItemBackgrounds(nullptr, nullptr, nullptr);
  owner_.Attach(table_);

  user_.Hover("item0");
  user_.Hover("item4");
  EXPECT_THAT(owner_.TakeEvents({kItemEntered, kItemLeft}),
              ElementsAre(Pair(kItemEntered, 0), Pair(kItemLeft, 0), Pair(kItemEntered, 4)));
  user_.Click("item4");
  user_.ClickAt(hv::OriginOf(table_->GetScreenRect()) + POINT{184, 20});
  user_.Click("item4");
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kItemSelected, 4), Pair(kLeftUp, 4),
                                                      Pair(kLeftUp, kNoItem), Pair(kLeftUp, 4)));
  user_.Press(VK_DOWN);
  EXPECT_THAT(owner_.TakeEvents(watched),
              ElementsAre(Pair(kItemDeselected, 4), Pair(kItemSelected, 6)));
  EXPECT_TRUE(user_.IsShown("item6"));
}

TEST_F(TableViewTest, RefillsOneItemInPlaceOrAllInView) {
  owner_.frameless = {1};
  owner_.Attach(table_);
  owner_.filled.clear();
  const ATL::CComPtr<IHVFrame> frame = table_->GetVisibleItem(2);
  EXPECT_TRUE(table_->OnItemUpdated(2));
  EXPECT_FALSE(table_->OnItemUpdated(6));
  EXPECT_EQ(table_->GetVisibleItem(2), frame);
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(2));
  table_->OnItemUpdated(kNoItem);
  EXPECT_THAT(owner_.filled, ElementsAre(0, 2, 3, 4, 5));
}

TEST_F(TableViewTest, HasNothingToScrollWithoutAPitchAnAreaOrAFullView) {
  table_->SetItemSize(0, 0, 0, 0);
  owner_.Attach(table_);
  EXPECT_EQ(table_->ScrollToItem(5), S_FALSE);
  EXPECT_FALSE(user_.IsShown("item0"));

  table_->SetItemSize(60, 50, 0, 0);
  table_->SetSize({0, 0});
  EXPECT_EQ(table_->ScrollToItem(5), S_FALSE);

  owner_.count = 2;
  table_->SetFillParent();
  table_->SetCenterAlign(true);
  table_->OnItemDeleted();
  EXPECT_EQ(table_->ScrollToItem(1), S_FALSE);
  EXPECT_EQ(table_->GetVisibleItem(0)->GetRect(), (RECT{40, 25, 100, 75}));
}

TEST_F(TableViewTest, IsNeverTakenForAListAndIsDullWhenMissing) {
  EXPECT_EQ(ATL::QueryAs<IOVListView>(table_), nullptr);
  EXPECT_EQ(hv::Ref<IOVTableView>()->GetSelectedIndex(), kNoItem);
}

}  // namespace
