/*
 * Drives a real list view with the mouse, the wheel and the keyboard, and checks the rows it
 * builds, the events it sends and the backgrounds it shows. The fixture puts the list in a window;
 * ItemOwner is its adapter and also records what the list asks and tells. Attach loads the rows at
 * once, so a test sets the owner's count, headers and sizes before it. Unless a test says
 * otherwise, rows are 30 high in a view of 100, which gives the numbers for scrolling. TakeEvents
 * empties the record, so each check covers only what came since the last one.
 */
#include <gmock/gmock.h>

#include "controls/item_owner.h"
#include "hv/button.h"
#include "support/gui/driver.h"
#include "support/gui/screen.h"
#include "support/gui/test_window.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/message_listener_helper.h"

namespace {

using namespace uikit::list_event;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using uikit::kNoItem;

class ListViewTest : public testing::Test {
 protected:
  // A pointer left over the list by an earlier test would hover a row as soon as rows appear.
  ListViewTest() { user_.MoveAway(); }

  void UseBackgrounds() { list_->SetItemBackgrounds(nullptr, hover_, selected_); }
  // Works only for a row in view, as GetVisibleItem gives null for others. The rectangle is within
  // the scrolled content, so scrolling does not change it.
  RECT RectOf(int index) { return hv::Ref<IHVFrame>(list_->GetVisibleItem(index))->GetRect(); }
  IHVDrawing* BackgroundOf(int index) { return list_->GetVisibleItem(index)->GetBackground(); }
  POINT PointAt(POINT in_list) { return hv::OriginOf(list_->GetScreenRect()) + in_list; }

  // Three rows and a third are in view, and the list does not fill the window.
  test::TestWindow window_{R"(<window size="200 160">
      <list-view name="list" width="fill" height="100"/></window>)"};
  hv::Ref<IOVListView> list_ = FindChildListView(window_.get(), L"list");
  // Declared after the list, so the adapter goes first at the end of a test while the list still
  // lives.
  ItemOwner owner_{20};
  ATL::CComPtr<IHVDrawing> hover_ = hv::MakeColorDrawing(0xFFEEEEEE);
  ATL::CComPtr<IHVDrawing> selected_ = hv::MakeColorDrawing(0xFFCCDDFF);
  test::Driver user_;
};

TEST_F(ListViewTest, PlacesRowsByTheirOwnHeightsAndFollowsAResize) {
  owner_.count = 3;
  owner_.size_of = [](int index) { return SIZE{60, 10 * (index + 1)}; };
  list_->SetItemSpacing(5);
  owner_.Attach(list_);
  // The heights are 10, 20 and 30 with gaps of 5: row 1 runs from 10 + 5 = 15 to 35 and row 2 from
  // 40 to 70. The content is 75 long, because the last row has its gap too.
  EXPECT_EQ(RectOf(1), (RECT{0, 15, 200, 35}));
  EXPECT_EQ(RectOf(2), (RECT{0, 40, 200, 70}));
  EXPECT_EQ(list_->FindChild(L"proxy_content_view")->GetSize(), (SIZE{200, 75}));

  list_->SetSize({120, 30});
  // The view now shows 15 to 45, so row 0 has left it and row 2, which starts at 40, is still in
  // it.
  list_->ScrollToItem(1);
  EXPECT_EQ(list_->GetVisibleItem(0), nullptr);
  EXPECT_EQ(RectOf(2), (RECT{0, 40, 120, 70}));
}

TEST_F(ListViewTest, TheAdapterMaySetTheGapBelowEachRowAsItHandsItOut) {
  owner_.count = 3;
  owner_.on_frame = [this](int index) { list_->SetItemSpacing(index == 0 ? 7 : 0); };
  owner_.Attach(list_);
  EXPECT_EQ(RectOf(1).top, RectOf(0).bottom + 7);
  EXPECT_EQ(RectOf(2).top, RectOf(1).bottom);
}

TEST_F(ListViewTest, AWindowThatADoubleClickOpenedKeepsTheActivation) {
  std::unique_ptr<test::TestWindow> opened;
  // The window opens while the list is still handling the click; if the list took the focus after
  // its event, the new window would lose the activation.
  owner_.on_event = [&](int id, IZRData*) {
    if (id == kDoubleClick && !opened) {
      opened = std::make_unique<test::TestWindow>(R"(<window name="opened" size="100 100"/>)");
    }
  };
  owner_.Attach(list_);
  user_.DoubleClick("item1");
  ASSERT_TRUE(opened);
  EXPECT_EQ(GetActiveWindow(), opened->get()->GetHwnd());
}

TEST_F(ListViewTest, BuildsOnlyTheVisibleRowsOfTenThousandAndFillsOnlyThoseThatEnter) {
  owner_.count = 10'000;
  owner_.Attach(list_);
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(0, 1, 2, 3));

  // At 10 the view still touches rows 0 to 3, so nothing is filled. At 60 it shows rows 2 to 5 and
  // only 4 and 5 are new; back at 0, rows 2 and 3 are kept and 0 and 1 are filled again.
  list_->SetScrollPos({0, 10});
  EXPECT_THAT(owner_.filled, IsEmpty());
  list_->SetScrollPos({0, 60});
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(4, 5));
  list_->SetScrollPos({0, 0});
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(0, 1));
  // The farthest scroll starts on a row, with a blank of less than a row after the last one.
  list_->ScrollToItem(9'999);
  EXPECT_THAT(owner_.filled, ElementsAre(9'997, 9'998, 9'999));
  // The count includes frames made for measuring, so four frames serve both that and all the
  // scrolling.
  EXPECT_EQ(owner_.frames_made, 4);
  EXPECT_TRUE(user_.IsShown("item9999"));
}

// Rows are measured across the list: one that only grows or shrinks keeps its rows and fills those
// that come into view, and one that changes its width measures them all again.
TEST_F(ListViewTest, OnlyAChangeOfWidthMeasuresTheRowsAgain) {
  owner_.count = 1'000;
  owner_.Attach(list_);
  owner_.filled.clear();
  owner_.measured = 0;

  // At 40 high only rows 0 and 1 stay in view; at 130 rows 2, 3 and 4 come in and are filled, with
  // none measured.
  list_->SetSize({200, 40});
  EXPECT_EQ(list_->GetRect(), (RECT{0, 0, 200, 40}));
  EXPECT_THAT(std::exchange(owner_.filled, {}), IsEmpty());
  list_->SetSize({200, 130});
  EXPECT_EQ(list_->GetRect(), (RECT{0, 0, 200, 130}));
  EXPECT_THAT(std::exchange(owner_.filled, {}), ElementsAre(2, 3, 4));
  EXPECT_EQ(owner_.measured, 0);

  list_->SetSize({150, 130});
  EXPECT_EQ(list_->GetRect(), (RECT{0, 0, 150, 130}));
  EXPECT_EQ(RectOf(4), (RECT{0, 120, 150, 150}));
  EXPECT_EQ(owner_.measured, 1'000);
}

TEST_F(ListViewTest, ScrollsByWheelAndBarAndReportsTheEnds) {
  owner_.Attach(list_);
  // Far more notches than the list needs, yet its end is reported once.
  user_.Wheel(list_, -30);
  EXPECT_TRUE(user_.IsShown("item19"));
  EXPECT_THAT(owner_.TakeEvents({kTopReached, kBottomReached}),
              ElementsAre(Pair(kBottomReached, kNoItem)));

  // Drags the scroll bar at the right edge from the bottom to the top. The events taken below
  // include selection and left-up, to show that a drag on the bar is not a click on the row beside
  // it.
  user_.MoveTo(PointAt({196, 92}));
  user_.MouseDown();
  user_.MoveTo(PointAt({196, 2}));
  user_.MouseUp();
  EXPECT_TRUE(user_.IsShown("item0"));
  EXPECT_THAT(owner_.TakeEvents({kTopReached, kItemSelected, kLeftUp}),
              ElementsAre(Pair(kTopReached, kNoItem)));
}

TEST_F(ListViewTest, HoverFollowsThePointerButNotOntoHeadersOrBeyondTheView) {
  owner_.headers = {2};
  UseBackgrounds();
  owner_.Attach(list_);
  user_.Hover("item0");
  EXPECT_EQ(BackgroundOf(0), hover_);
  user_.Hover("item1");
  user_.Hover("item2");
  // Moving onto the header leaves row 1 but enters nothing.
  EXPECT_THAT(owner_.TakeEvents({kItemEntered, kItemLeft}),
              ElementsAre(Pair(kItemEntered, 0), Pair(kItemLeft, 0), Pair(kItemEntered, 1),
                          Pair(kItemLeft, 1)));

  user_.MoveTo(PointAt({50, 95}));
  user_.MoveTo(PointAt({50, 110}));  // Row 3 reaches here, but the list does not.
  EXPECT_THAT(owner_.TakeEvents({kItemEntered, kItemLeft}),
              ElementsAre(Pair(kItemEntered, 3), Pair(kItemLeft, 3)));
  EXPECT_EQ(BackgroundOf(3), nullptr);
}

TEST_F(ListViewTest, TheRowUnderARestingPointerIsHoveredAfterAScrollOrAReload) {
  UseBackgrounds();
  owner_.Attach(list_);
  user_.Hover("item1");
  // A scroll by 300 is ten rows, so row 11 comes under the pointer where row 1 was. The pointer
  // itself has not moved, so the list must find the new row on its own, once the queue has run.
  list_->SetScrollPos({0, 300});
  user_.RunUntilIdle();
  EXPECT_EQ(BackgroundOf(11), hover_);
  list_->OnDataSetChanged(/*reset=*/false);
  user_.RunUntilIdle();
  EXPECT_EQ(BackgroundOf(11), hover_);
  user_.MoveAway();
  user_.WaitUntil([this] { return !BackgroundOf(11); });
}

TEST_F(ListViewTest, NothingIsHoveredThroughAnotherWindow) {
  const test::TestWindow cover(R"(<window name="cover" size="300 300" topmost="true"/>)");
  // The pointer is over the place of row 1 before the rows exist, but the window on top owns that
  // point.
  user_.MoveTo(PointAt({50, 45}));
  owner_.Attach(list_);
  EXPECT_THAT(owner_.TakeEvents({kItemEntered}), IsEmpty());
}

TEST_F(ListViewTest, TheHoverGoesWhenAWindowComesOverTheRowAndThePointerLeavesByIt) {
  // As a menu that a click opens beside the pointer, and the pointer goes on to it.
  std::unique_ptr<test::TestWindow> cover;
  owner_.on_event = [&](int id, IZRData*) {
    // Only the first click opens the cover, which is shown without activation and placed under the
    // resting pointer.
    if (id != kLeftUp || cover) return;
    cover = std::make_unique<test::TestWindow>(
        R"(<popup name="cover" size="120 120" topmost="true"/>)", SW_SHOWNA);
    cover->get()->SetPosition(PointAt({40, 0}));
  };
  UseBackgrounds();
  owner_.Attach(list_);
  user_.Click("item1");
  ASSERT_TRUE(cover);
  user_.MoveTo(PointAt({60, 30}));
  // The pointer leaves from the cover to a point outside the window, so the list sees no move of
  // it beyond the row; the hover must go all the same.
  user_.MoveTo(PointAt({300, 30}));
  cover.reset();
  user_.RunUntilIdle();
  EXPECT_EQ(BackgroundOf(1), selected_);
  EXPECT_FALSE(list_->IsHovered());
}

TEST_F(ListViewTest, AClickOnAButtonOfARowIsTheButtonsButACheckBoxChoosesTheRow) {
  UseBackgrounds();
  owner_.Attach(list_);
  const struct {
    int row;
    const wchar_t* control;
    bool chooses;
  } cases[] = {{1, L"more", false}, {2, L"box", true}};
  for (const auto& [row, name, chooses] : cases) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const hv::Ref<IHVFrame> control =
        hv::Ref<IHVFrame>(list_->GetVisibleItem(row))->FindChild(name);
    // The button and the check box start hidden; the queue runs before the click so that the
    // layout has given the control its place.
    control->SetHidden(false);
    int clicks = 0;
    CHVEventListenerHelper<ListViewTest> listeners(this);
    listeners.AddEventHandler(control, hv::event::kClick, [&] { ++clicks; });
    user_.RunUntilIdle();

    user_.ClickAt(hv::CenterOf(control->GetScreenRect()));
    // The hover has to be gone first, or its background would stand where the test looks for the
    // selected one.
    user_.MoveAway();
    user_.WaitUntil([&] { return !list_->IsHovered(); });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list_->IsItemSelected(row), chooses);
    EXPECT_EQ(BackgroundOf(row), chooses ? selected_.Get() : nullptr);
  }
  user_.Click("item1");  // The row itself is still chosen by a click beside its button.
  EXPECT_TRUE(list_->IsItemSelected(1));
}

TEST_F(ListViewTest, ClicksSelectReselectAndClearOnAHeader) {
  const std::set<int> watched = {kItemSelected, kItemDeselected, kLeftUp};
  owner_.headers = {0};
  list_->SetItemSpacing(6);
  UseBackgrounds();
  owner_.Attach(list_);

  user_.Click("item1");
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kItemSelected, 1), Pair(kLeftUp, 1)));
  EXPECT_EQ(BackgroundOf(1), selected_);
  // Rows are 30 high with gaps of 6, so y = 33 falls between rows 0 and 1: the click has no item
  // and leaves the selection alone.
  user_.ClickAt(PointAt({50, 33}));
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kLeftUp, kNoItem)));
  // A click on the selected row reports the selection again, while SetSelectedIndex with the same
  // index only returns false.
  user_.Click("item1");
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kItemSelected, 1), Pair(kLeftUp, 1)));
  EXPECT_FALSE(list_->SetSelectedIndex(1));
  user_.Click("item0");
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kItemDeselected, 1), Pair(kLeftUp, 0)));
}

TEST_F(ListViewTest, RowsKeepTheirOwnBackgroundUnlessTheListHasSome) {
  owner_.Attach(list_);
  list_->GetVisibleItem(1)->SetBackground(hover_);
  user_.Click("item1");
  EXPECT_EQ(BackgroundOf(1), hover_);
  // In a list without item backgrounds Down does not move the selection, so the tests that select
  // with the arrows call UseBackgrounds first.
  user_.Press(VK_DOWN);
  EXPECT_EQ(list_->GetSelectedIndex(), 1);
}

TEST_F(ListViewTest, ArrowKeysSkipHeadersAndBringTheSelectionIntoView) {
  owner_.headers = {2};
  list_->SetHeight(90);  // Row 3 starts exactly at the edge.
  UseBackgrounds();
  owner_.Attach(list_);
  user_.Click("item1");
  user_.Press(VK_DOWN);
  EXPECT_TRUE(list_->IsItemSelected(3));
  EXPECT_EQ(list_->GetScrollPos().y, 30);  // By the least scroll: the row ends at the edge.
  // Up passes over header 2 to row 1, which starts at 30 and is therefore in view already: no
  // scroll is needed.
  user_.Press(VK_UP);
  EXPECT_TRUE(list_->IsItemSelected(1));
  EXPECT_EQ(list_->GetScrollPos().y, 30);
  user_.Press(VK_UP);
  EXPECT_TRUE(list_->IsItemSelected(0));
  EXPECT_EQ(list_->GetScrollPos().y, 0);
}

// Three rows and a third are in view: neither a key nor the wheel leaves the top row cut.
TEST_F(ListViewTest, KeysAndTheWheelScrollByWholeRows) {
  UseBackgrounds();
  owner_.Attach(list_);
  user_.Click("item0");
  // Row 3 ends at 120, and a scroll of 20 would do but cut row 0, so it becomes 30. Row 4 ends at
  // 150 and needs 60 for the same reason, and the last row gives 510. Row 18 is then in view, so
  // Up does not scroll.
  const struct {
    UINT key;
    int selected;
    int scroll;
  } kKeys[] = {{VK_DOWN, 1, 0},   {VK_DOWN, 2, 0},  {VK_DOWN, 3, 30}, {VK_DOWN, 4, 60},
               {VK_END, 19, 510}, {VK_UP, 18, 510}, {VK_HOME, 0, 0}};
  for (const auto& [key, selected, scroll] : kKeys) {
    user_.Press(key);
    EXPECT_EQ(list_->GetSelectedIndex(), selected);
    EXPECT_EQ(list_->GetScrollPos().y, scroll) << "to " << selected;
  }
  for (const int notches : {-1, -30, 1}) {
    user_.Wheel(list_, notches);
    EXPECT_EQ(list_->GetScrollPos().y % 30, 0) << notches;
  }
  EXPECT_EQ(list_->GetScrollPos().y, 420);  // The farthest, 510, less three rows.
}

// Only a list that asks for it is a stop of Tab, as a list of the system is.
TEST_F(ListViewTest, AListReachedByKeyboardTakesTabAndTheMenuKey) {
  const std::set<int> watched = {kItemSelected, kRightClick};
  owner_.headers = {0};
  UseBackgrounds();
  owner_.Attach(list_);
  // Gives the window the keyboard without touching the list, so that Tab starts from outside.
  user_.ClickAt(PointAt({50, 130}));  // Below the list, in the window.
  user_.Press(VK_TAB);
  user_.Press(VK_APPS);
  EXPECT_THAT(owner_.TakeEvents(watched), IsEmpty());

  list_->ReachByKeyboard();
  user_.Press(VK_TAB);
  // Row 0 is a header, so arriving by Tab selects row 1. The menu key and Shift+F10 both arrive as
  // a right click on the selected row.
  EXPECT_THAT(owner_.TakeEvents(watched), ElementsAre(Pair(kItemSelected, 1)));
  user_.Press(VK_DOWN);
  user_.Press(VK_APPS);
  user_.Press({VK_SHIFT, VK_F10});
  EXPECT_THAT(owner_.TakeEvents(watched),
              ElementsAre(Pair(kItemSelected, 2), Pair(kRightClick, 2), Pair(kRightClick, 2)));
  // A list that gets the keyboard back keeps its row.
  user_.Press(VK_TAB);
  user_.Press(VK_TAB);
  EXPECT_THAT(owner_.TakeEvents(watched), IsEmpty());
  EXPECT_EQ(list_->GetSelectedIndex(), 2);
}

// The chosen row wears a ring while the keyboard is on the rows; a click chooses without one,
// and the arrow that moves on from the clicked row brings the ring back, as in a list of the
// system.
TEST_F(ListViewTest, TheChosenRowIsRingedWhileTheKeyboardIsOnTheRows) {
  UseBackgrounds();
  owner_.Attach(list_);
  list_->ReachByKeyboard();
  // Reads one pixel, just inside the row's left edge at half its height, where the ring is drawn.
  // The queue runs first so that the last change has been painted.
  const auto left_edge = [this](int index) {
    user_.RunUntilIdle();
    const RECT row = hv::Ref<IHVFrame>(list_->GetVisibleItem(index))->GetScreenRect();
    return test::CaptureScreen(hv::MakeRect({row.left + 1, (row.top + row.bottom) / 2}, {1, 1}))
        ->PixelAt(0, 0);
  };
  user_.Press(VK_TAB);
  ASSERT_TRUE(list_->IsItemSelected(0));
  const xvisor::Color ringed = left_edge(0);
  user_.Click("item0");
  ASSERT_TRUE(list_->IsItemSelected(0));
  EXPECT_EQ(left_edge(0), 0xFFCCDDFF) << "The selected row's own background";
  EXPECT_NE(ringed, 0xFFCCDDFF);

  user_.Press(VK_DOWN);
  ASSERT_TRUE(list_->IsItemSelected(1));
  // Compared with the pixel read earlier and not with a fixed colour, so the ring's own colour may
  // change.
  EXPECT_EQ(left_edge(1), ringed) << "The row that Down chose after the click";
  EXPECT_NE(left_edge(0), ringed) << "The row left behind";
}

// Rows that come back from the pool lie anywhere among the list's children; Tab still takes them
// in the order of the list.
TEST_F(ListViewTest, TabTakesTheRowsInTheirOrderAfterAScroll) {
  owner_.with_buttons = true;
  owner_.Attach(list_);
  list_->ScrollToItem(2);
  const auto focused_row = [this] {
    // Only rows in view have frames, so a button is asked for its focus only after it is known to
    // be shown.
    for (int index = 0; index < owner_.count; ++index) {
      const std::string button = "item" + std::to_string(index) + "/more";
      if (user_.IsShown(button) && user_.Find(button)->HasFocus()) return index;
    }
    return kNoItem;
  };
  std::vector<int> walked;
  for (int step = 0; step < 4; ++step) {
    user_.Press(VK_TAB);
    walked.push_back(focused_row());
  }
  EXPECT_THAT(walked, ElementsAre(2, 3, 4, 5));
}

TEST_F(ListViewTest, AListenerCanConsumeAClick) {
  int clicks_above = 0;
  uikit::MessageListeners messages;
  // Counts the clicks that travel on from the list to the window above it.
  messages.AddBubbling(window_.get(), [&](const hv::Message& message) {
    clicks_above += message.id == hv::MessageId::kClick;
  });
  owner_.on_event = [](int id, IZRData* data) {
    // Marking the data of the event as handled stops the click there; row 1 is left unmarked and
    // its click gets through.
    if (id == kClick && uikit::ItemIndexOf(data) == 0)
      data->SetBool(uikit::item_key::kHandled, true);
  };
  owner_.Attach(list_);
  user_.Click("item0");
  EXPECT_EQ(clicks_above, 0);
  user_.Click("item1");
  EXPECT_EQ(clicks_above, 1);
}

TEST_F(ListViewTest, PassesOnTheEventsOfRowsInViewOnly) {
  constexpr int kRowAction = 65536;
  std::vector<std::pair<int, std::wstring>> heard;
  owner_.on_event = [&](int id, IZRData* data) {
    if (id != kItemEvent || data->GetInt(uikit::item_key::kNativeId) != kRowAction) return;
    heard.emplace_back(uikit::ItemIndexOf(data),
                       data->GetData(uikit::item_key::kNativeData)->GetString(L"action"));
  };
  owner_.Attach(list_);
  // Holds on to the frame after the list has dropped the row. The second event below comes from
  // that frame and must not be heard, which is why one entry is expected in all.
  const ATL::CComPtr<IHVFrame> row = list_->GetVisibleItem(2);
  const auto data = Util::Data::CreateZRData();
  data->SetString(L"action", L"mute");
  hv::FireEvent(row, kRowAction, data);

  owner_.count = 0;
  list_->OnDataSetChanged(/*reset=*/false);
  hv::FireEvent(row, kRowAction, data);
  EXPECT_THAT(heard, ElementsAre(Pair(2, L"mute")));
  EXPECT_EQ(list_->GetItemIndex(row), kNoItem);
}

TEST_F(ListViewTest, AChangeKeepsThePlaceAndAResetDoesNot) {
  UseBackgrounds();
  owner_.Attach(list_);
  list_->SetSelectedIndex(10);
  list_->ScrollToItem(5);
  list_->OnDataSetChanged(/*reset=*/false);
  EXPECT_EQ(list_->GetSelectedIndex(), 10);
  EXPECT_EQ(list_->GetScrollPos().y, 150);

  // With ten rows index 10 no longer exists, so even a change that keeps the place clears the
  // selection.
  owner_.count = 10;
  list_->OnDataSetChanged(/*reset=*/false);
  EXPECT_EQ(list_->GetSelectedIndex(), kNoItem);

  list_->SetSelectedIndex(1);
  list_->ScrollToItem(5);
  ASSERT_EQ(list_->GetScrollPos().y, 150);
  list_->OnDataSetChanged(/*reset=*/true);
  EXPECT_EQ(list_->GetSelectedIndex(), kNoItem);
  EXPECT_EQ(list_->GetScrollPos().y, 0);
  EXPECT_EQ(RectOf(0).top, 0);
  EXPECT_NE(BackgroundOf(1), selected_);
  // Nothing was taken before, so this covers both losses of the selection, by the change and by
  // the reset: neither tells the listener.
  EXPECT_THAT(owner_.TakeEvents({kItemDeselected}), IsEmpty());
}

TEST_F(ListViewTest, SurvivesMissingAdaptersAndFrames) {
  list_->OnDataSetChanged(/*reset=*/true);
  EXPECT_EQ(list_->GetVisibleItem(0), nullptr);
  {
    ItemOwner short_lived(5);
    short_lived.frameless = {1};
    short_lived.Attach(list_);
    // Row 1 has no frame and takes no room, so row 2 follows directly after row 0.
    EXPECT_EQ(RectOf(2).top, 30);
    EXPECT_EQ(list_->GetItemIndex(list_->FindChild(L"item2")), 2);
  }
  // The adapter has gone with its owner; a new layout must then find no rows instead of asking it.
  list_->SetHeight(50);
  list_->UpdateLayout();
  EXPECT_EQ(list_->GetVisibleItem(0), nullptr);
}

TEST_F(ListViewTest, AListenerMayDestroyTheList) {
  UseBackgrounds();
  owner_.on_event = [this](int id, IZRData*) {
    // Empties list_ before the list is destroyed, so the fixture keeps no reference to it. This
    // happens inside the click, so the list must cope with its own end before its event returns.
    if (id == kItemSelected) std::exchange(list_, nullptr)->FinalDestroy();
  };
  owner_.Attach(list_);
  user_.Click("item1");
  EXPECT_THAT(window_->GetChildren(), IsEmpty());
}

TEST_F(ListViewTest, RunsSidewaysWhenToldBeforeItsCreation) {
  // The direction is fixed once the list has been created, so the list from the window is
  // destroyed and a new one is told before Create.
  EXPECT_FALSE(list_->SetHorizontal(true));
  list_->FinalDestroy();
  list_ = hv::Make<IOVListView>();
  EXPECT_TRUE(list_->SetHorizontal(true));
  list_->SetSize({200, 40});
  list_->Create(window_.get(), nullptr);
  UseBackgrounds();
  owner_.Attach(list_);
  // Now the width of 60 comes from the row and the height of 40 from the list.
  EXPECT_EQ(RectOf(1), (RECT{60, 0, 120, 40}));

  user_.Click("item1");
  // Down does nothing in a sideways list; Right alone moves the selection from 1 to 2.
  user_.Press(VK_DOWN);
  user_.Press(VK_RIGHT);
  EXPECT_EQ(list_->GetSelectedIndex(), 2);
  list_->ScrollToItem(19);
  EXPECT_THAT(owner_.TakeEvents({kRightEndReached, kBottomReached}),
              ElementsAre(Pair(kRightEndReached, kNoItem)));
}

TEST_F(ListViewTest, AListWithoutAHeightGrowsWithItsRowsUpToItsLimit) {
  list_->SetAutoSize(/*width=*/false, /*height=*/true);
  list_->SetMaxSize({0, 120});
  owner_.count = 2;
  owner_.Attach(list_);
  // Two rows need 60, below the limit of 120. Twenty would need 600 and are cut to 120, and row 3
  // must be built for the space gained.
  EXPECT_EQ(list_->GetHeight(), 60);
  EXPECT_EQ(RectOf(1), (RECT{0, 30, 200, 60}));

  owner_.count = 20;
  list_->OnDataSetChanged(/*reset=*/false);
  EXPECT_EQ(list_->GetHeight(), 120);
  EXPECT_EQ(RectOf(3), (RECT{0, 90, 200, 120}));
}

}  // namespace
