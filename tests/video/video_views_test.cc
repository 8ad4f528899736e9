// The views with recording models, and without a render.

#include <gmock/gmock.h>

#include "contract/channels.h"
#include "contract/media_engine.h"
#include "contract/pointer.h"
#include "contract/video_grid.h"
#include "contract/video_lock.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/inmeeting/in_meeting_events.h"
#include "ui/inmeeting/view/video/grid_layout_view.h"
#include "ui/inmeeting/view/video/presenter_layout_view.h"
#include "ui/inmeeting/view/video/video_connect_menu_view.h"
#include "uikit/view/topmost_windows.h"

namespace {

namespace grid = contract::video_grid;
namespace presenter = contract::video_presenter;
namespace tile = contract::video_item;
namespace member = tile::member;
namespace menu = contract::video_connect_menu;
namespace engine = contract::media_engine;
using framework::Variant;
using ModelPtr = test::RecordingRuntime::ModelPtr;

// Builds the value that names one stream: number 3 gives user "user3" and stream "stream3". Seat
// uses the same pattern, so Stream(9) can be compared with what a tile made from Seat(9, ...)
// reports.
Variant Stream(int number) {
  return VideoItemView::Ids("user" + std::to_string(number), "stream" + std::to_string(number));
}

// The second argument is a count, not an end: Streams(3, 5) is streams 3 to 7. A count of zero or
// less gives an empty array.
Variant Streams(int first, int count) {
  auto streams = Variant::Array();
  for (int i = 0; i < count; ++i) streams.Append(Stream(first + i));
  return streams;
}

// Only the id and the left edge vary. Top 20 and size 320 by 180 are fixed, so a test can tell
// which seat a frame stands for by its left edge alone.
Variant Seat(int id, int left) {
  using enum grid::SeatKey;
  return Variant::Object({{kSeatId, id},
                          {kUserId, "user" + std::to_string(id)},
                          {kStreamId, "stream" + std::to_string(id)},
                          {kLeft, left},
                          {kTop, 20},
                          {kWidth, 320},
                          {kHeight, 180}});
}

// Shows one view at a time in a small real window while recording models take the place of the
// view models. A test publishes properties as a model would, works the view through the driver,
// and then reads either the frames or the actions that the view sent back.
class VideoViews : public testing::Test {
 protected:
  // Makes the view, puts it in the window and returns the model that recorded it. A second call in
  // the same test replaces the view held in view_, so frames found through the earlier view should
  // not be used after it.
  template <typename View>
  ModelPtr Show(contract::ModelId model_id) {
    view_ = MakeView<View>(orvane::GetAppViewModel(model_id));
    view_->Init({}, window_.get());
    // The model is fetched only after Init, so actions sent while the view builds itself, such as
    // the grid's first panel size, are already recorded when the caller gets it.
    return runtime_.Model(model_id);
  }

  // A tile's model comes with its tile, so the grid needs a seat before there is one to return.
  // The result is the tile's model; a test that wants the grid's own model asks the runtime for
  // it. The seat spans 20 to 340 across the window.
  ModelPtr ShowGridTile() {
    Show<GridLayoutView>(grid::kModelId)
        ->Publish(grid::Property::kSeats, Variant::Array({Seat(0, 20)}));
    return runtime_.Model(tile::kModelId);
  }

  // The presenter counterpart of ShowGridTile: publishing a big stream brings the tile whose model
  // is returned. It shows stream0, the id that tests use to address this tile.
  ModelPtr ShowBigTile() {
    Show<PresenterLayoutView>(presenter::kModelId)
        ->Publish(presenter::Property::kBigStream, Stream(0));
    return runtime_.Model(tile::kModelId);
  }

  void AnnounceStreamSize(const char* stream_id, SIZE size) {
    runtime_.Channel(contract::Channel::kMediaEngine)
        .Emit(contract::media_engine::Event::kStreamSize,
              Variant::Object({{engine::kStreamId, stream_id},
                               {engine::kRenderHeight, size.cx},
                               {engine::kRenderWidth, size.cy}}));
  }

  // Members are destroyed in reverse order, so the view goes before the window it lies in, and
  // both go before the runtime that holds their models. Keep this order when adding members.
  test::RecordingAppRuntime runtime_;
  // The size of 802 by 450 comes back as plain numbers in the expectations below, so changing it
  // here means changing them too.
  test::TestWindow window_{R"(
      <window size="802 450" background="stage">
        <button name="videoMoreBtn" size="20" align="bottom-center" z="1"/>
      </window>)"};
  ViewHolder<AppView> view_;
  test::Driver user_;
};

TEST_F(VideoViews, TheGridKeepsTheTileOfASeatThatStays) {
  const ModelPtr model = Show<GridLayoutView>(grid::kModelId);
  // The grid reports its panel's size without any seats published, and that size is the whole
  // window.
  EXPECT_EQ(model->actions.Last(grid::Action::kPanelResized),
            Variant::Object({{grid::PanelKey::kWidth, 802}, {grid::PanelKey::kHeight, 450}}));

  model->Publish(grid::Property::kSeats, Variant::Array({Seat(3, 0), Seat(7, 400)}));
  // Seat 3 goes, seat 7 stays but moves from 400 to 10, and seat 9 is new and listed twice. The
  // repeated id must not make a second tile.
  model->Publish(grid::Property::kSeats, Variant::Array({Seat(7, 10), Seat(9, 0), Seat(9, 400)}));
  // The runtime keeps released models in this list, in the order they were made: seat 3, then 7,
  // then 9. Three in total shows that seat 7 kept its model and that the duplicate of 9 got none.
  const std::vector<ModelPtr> tiles = runtime_.Models(tile::kModelId);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_TRUE(tiles[0]->released());
  EXPECT_FALSE(tiles[1]->released());
  EXPECT_EQ(tiles[2]->actions.Last(tile::Action::kShowMember)[tile::kRenderKey], 20009);

  // Two frames are left for three listed seats. The first is seat 7 at its new place, left 10 and
  // top 20, and the second is seat 9, as its double click confirms.
  const auto frames = user_.Find("gridVideoView")->GetChildren();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->GetRect(), hv::MakeRect({10, 20}, {320, 180}));
  user_.DoubleClick(frames[1]);
  EXPECT_EQ(model->actions.Last(grid::Action::kTileDoubleClicked), Stream(9));
}

// A tile that goes may bring the next list of seats while the grid still takes its own apart.
TEST_F(VideoViews, TheGridTakesANewListOfSeatsThatATileBringsAsItGoes) {
  const ModelPtr model = Show<GridLayoutView>(grid::kModelId);
  model->Publish(grid::Property::kSeats, Variant::Array({Seat(1, 0), Seat(2, 400)}));
  const std::vector<ModelPtr> first = runtime_.Models(tile::kModelId);
  ASSERT_EQ(first.size(), 2u);
  // The callback runs inside the grid's handling of the next Publish, when the tile of seat 1 is
  // released, and so publishes to the same grid a second time before the first call has returned.
  first[0]->WhenReleased(
      [&] { model->Publish(grid::Property::kSeats, Variant::Array({Seat(3, 10)})); });

  // Seat 1 is missing from this list, so its tile goes and the callback brings the list with seat
  // 3 alone. That newer list must win: neither seat 2 nor seat 4 may remain.
  model->Publish(grid::Property::kSeats, Variant::Array({Seat(2, 400), Seat(4, 0)}));
  const auto frames = user_.Find("gridVideoView")->GetChildren();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->GetRect(), hv::MakeRect({10, 20}, {320, 180}));
  const std::vector<ModelPtr> tiles = runtime_.Models(tile::kModelId);
  // Counting the models that are still alive catches a tile that has lost its frame but was never
  // released, which the count of frames alone would miss.
  EXPECT_EQ(std::ranges::count_if(tiles, [](const ModelPtr& tile) { return !tile->released(); }),
            1);
}

// The window hears nothing of the pointer over these parts, so that the layouts' own reports are
// all that keeps the toolbars in a full screen.
TEST_F(VideoViews, TheLayoutsReportThePointerOverTheirPartsToTheirModels) {
  const Variant on_layout = Variant::Object({{contract::pointer::kOnControl, true}});
  const ModelPtr grid_model = Show<GridLayoutView>(grid::kModelId);
  grid_model->Publish(grid::Property::kSeats, Variant::Array({Seat(0, 20)}));
  // The button for the next page has to be shown before the pointer can be put on it.
  grid_model->Publish(grid::Property::kNextShown, true);
  user_.Hover(user_.Find("gridVideoView")->GetChildren().front());
  EXPECT_EQ(grid_model->actions.Count(grid::Action::kPointerOnPageButton), 0) << "On a tile";
  user_.Hover("gridVideoPageNextButton");
  EXPECT_EQ(grid_model->actions.Last(grid::Action::kPointerOnPageButton), on_layout);
  const int on_button = grid_model->actions.Count(grid::Action::kPointerOnPageButton);
  // A shift of four pixels stays on the button, so a further report shows that movement counts,
  // not just the pointer's arrival. The toolbars need that to stay up under a moving pointer.
  user_.MoveTo(hv::CenterOf(user_.Find("gridVideoPageNextButton")->GetScreenRect()) + POINT{4, 4});
  EXPECT_GT(grid_model->actions.Count(grid::Action::kPointerOnPageButton), on_button);

  // This replaces the grid with the presenter layout in the same window. The grid's model is not
  // used from here on.
  const ModelPtr presenter_model = Show<PresenterLayoutView>(presenter::kModelId);
  presenter_model->Publish(presenter::Property::kBigStream, Stream(0));
  user_.Hover("videoView");
  EXPECT_EQ(presenter_model->actions.Last(presenter::Action::kPointerMoved), on_layout);
  const int moves = presenter_model->actions.Count(presenter::Action::kPointerMoved);
  user_.MoveTo(hv::CenterOf(user_.Find("videoView")->GetScreenRect()) + POINT{30, 10});
  EXPECT_GT(presenter_model->actions.Count(presenter::Action::kPointerMoved), moves);
}

TEST_F(VideoViews, TheGridShowsAndRemovesItsBackground) {
  // The call is made for the grid and its seat. The tile's model that it returns is not needed, as
  // the background belongs to the grid's model.
  ShowGridTile();
  const ModelPtr model = runtime_.Model(grid::kModelId);
  model->Publish(grid::Property::kBackground, "platformres:app\\logo.png");
  // The background is a square as wide as the window, 802, and so reaches past the height of 450.
  // While it shows, the tile's corners are hidden, and they return once the background is removed.
  EXPECT_EQ(user_.Find("gridVideoBackground")->GetSize(), (SIZE{802, 802}));
  EXPECT_FALSE(user_.IsShown("tileCorners"));

  model->Publish(grid::Property::kBackground, "");
  EXPECT_FALSE(user_.IsShown("gridVideoBackground"));
  EXPECT_TRUE(user_.IsShown("tileCorners"));
}

TEST_F(VideoViews, ATileShowsWhatTheMemberInfoSays) {
  const ModelPtr model = ShowGridTile();
  // The nickname of 200 wide letters is far too long for the tile, which tests that the name gives
  // way to the icons beside it.
  model->Publish(tile::Property::kMemberInfo,
                 Variant::Object({{member::kNickname, std::string(200, 'W')},
                                  {member::kHasVideo, true},
                                  {member::kIsMainView, true},
                                  {member::kIsInterpreter, true},
                                  {member::kLanguage, "FR"},
                                  {member::kNetwork, 4},
                                  {member::kPaused, true},
                                  {member::kPauseText, "Paused"},
                                  {member::kPhoneCalling, true},
                                  {member::kPhoneCallingText, "Calling"}}));
  for (const char* part : {"avatarView", "SiLang", "networkQualityIcon", "waitingFrame",
                           "pauseTipsText", "phoneCalling"}) {
    EXPECT_TRUE(user_.IsShown(part)) << part;
  }
  // The info says that there is video, yet the video frame stays hidden while the member is also
  // paused and in a phone call.
  EXPECT_FALSE(user_.IsShown("videoFrame") || user_.IsShown("micFrame") ||
               user_.IsShown("hostIcon"));
  EXPECT_EQ(user_.Find("headFrame")->GetSize(), (SIZE{90, 90}));
  // The seat starts at 20 and is 320 wide, so 340 is the tile's right edge. The long nickname must
  // not push the network icon beyond it.
  EXPECT_LT(user_.Find("networkQualityIcon")->GetRectInWindow().right, 340);

  // The waiting overlay holds, whatever info arrives beneath it.
  model->EnterState(tile::State::kWaiting);
  // This info has video and no pause, so it would show the video frame if the tile were not
  // waiting. It is not lost either: leaving the waiting state below shows the frame without
  // another publish.
  model->Publish(tile::Property::kMemberInfo,
                 Variant::Object({{member::kHasVideo, true}, {member::kNetwork, 5}}));
  EXPECT_TRUE(user_.IsShown("WaitingDotsImage"));
  EXPECT_FALSE(user_.IsShown("videoFrame") || user_.IsShown("networkQualityIcon"));
  model->EnterState(tile::State::kShown);
  EXPECT_TRUE(user_.IsShown("videoFrame"));
  EXPECT_FALSE(user_.IsShown("WaitingDotsImage"));
}

TEST_F(VideoViews, TheLockMenuHoldsItsButtonUntilItCloses) {
  using namespace contract::lock_menu;
  ShowGridTile()->Publish(tile::Property::kHasLockButton, true);
  const ModelPtr model = runtime_.Model(kModelId);
  const auto item = Variant::Object(
      {{ItemKey::kText, "Lock"}, {ItemKey::kEnabled, true}, {ItemKey::kFrom, kFromButton}});
  // The model answers the click with the menu while the click is still being handled, so the menu
  // is open by the time the pointer moves away.
  model->WhenAction(Action::kButtonClicked, [&](Variant&) {
    model->SendCommand(Property::kOpenMenu, Variant::Array({item}));
  });

  // Moving away first makes the next hover a fresh entry into the tile, wherever the pointer was
  // left before.
  user_.MoveAway();
  user_.Hover("contentFrame");
  user_.Click("multiScreenLockBtn");
  user_.MoveAway();
  // The wait makes sure that the button has really lost the pointer. Without it, the button could
  // still be shown merely because it is hovered, and the check on the menu's hold would prove
  // nothing.
  user_.WaitUntil([&] { return !window_.Find(L"multiScreenLockBtn")->IsHovered(); });
  EXPECT_TRUE(user_.IsShown(test::Text(L"Lock")) && user_.IsShown("multiScreenLockBtn"));

  // An empty list of items closes the menu. The button then has neither the menu nor the pointer
  // to keep it and goes too.
  model->SendCommand(Property::kOpenMenu, Variant::Array());
  EXPECT_FALSE(user_.IsShown(test::Text(L"Lock")));
  EXPECT_FALSE(user_.IsShown("multiScreenLockBtn"));
}

// A window of the client over the tile, such as a floating button, takes the pointer from it: from
// there to anywhere else, the tile's button goes with the pointer.
TEST_F(VideoViews, ATilesButtonGoesWithThePointerThroughAWindowOverIt) {
  ShowGridTile()->Publish(tile::Property::kHasLockButton, true);
  user_.MoveAway();
  user_.Hover("contentFrame");
  ASSERT_TRUE(user_.IsShown("multiScreenLockBtn"));

  // The popup is shown without activation and centred on the tile, so it takes only the pointer
  // and leaves the activation where it was.
  const test::TestWindow over(R"(<popup name="over" size="60 40"/>)", SW_SHOWNOACTIVATE);
  over->SetPosition(hv::CenterOf(user_.Find("contentFrame")->GetScreenRect()));
  user_.Hover("over");
  user_.MoveAway();
  // Both windows must have lost the pointer before the check, as the pointer leaves the tile for
  // the popup first and only then leaves the popup.
  user_.WaitUntil([&] { return !window_->IsHovered() && !over->IsHovered(); });
  EXPECT_FALSE(user_.IsShown("multiScreenLockBtn"));
}

// Only the grid's and the strip's tiles have the button; the big tile ignores a model that says
// otherwise, however the pointer then moves over it.
TEST_F(VideoViews, TheBigTileHasNoLockButtonWhateverItsModelSays) {
  ShowBigTile()->Publish(tile::Property::kHasLockButton, true);
  user_.MoveAway();
  user_.Hover("contentFrame");
  user_.RightClick("contentFrame");
  // The hover and the right click are the two ways to the lock menu on other tiles. No model for
  // that menu may have been made at all, which is stricter than finding no button.
  EXPECT_TRUE(runtime_.Models(contract::lock_menu::kModelId).empty());
}

TEST_F(VideoViews, TheStripAppearsWhenTheListComesBeforeItsPosition) {
  const ModelPtr model = Show<PresenterLayoutView>(presenter::kModelId);
  // The streams come while the strip has neither a position nor leave to show. Once both have
  // arrived, the strip must fill itself from the list it was given earlier.
  model->Publish(presenter::Property::kStreams, Streams(1, 7));
  model->Publish(presenter::Property::kStripPosition, presenter::StripPosition::kRight);
  model->Publish(presenter::Property::kStripShown, true);
  model->Publish(presenter::Property::kBigStream, Stream(0));
  EXPECT_EQ(user_.Find("videoSmallViewRight/smallViewPanel")->GetChildren().size(), 5u);

  // Five of the seven streams fit. Turning the wheel over the big video does not page the strip,
  // so streams 1 to 5 are still the ones reported, with the big stream 0 last.
  user_.Wheel("videoView", -1);
  EXPECT_EQ(model->actions.Last(presenter::Action::kStreamsShown), Streams(1, 5).Append(Stream(0)));
  user_.Click("rightVideoPageDownButton");
  // The second page is filled from the end of the list: with seven streams and five places it
  // starts at 3, so 3, 4 and 5 are seen on both pages.
  EXPECT_EQ(model->actions.Last(presenter::Action::kStreamsShown), Streams(3, 5).Append(Stream(0)));
  user_.Click("videoPageFoldButtonRight");
  // Streams(0, 1) is the big stream alone. A folded strip shows no tiles, so its streams must
  // leave the report.
  EXPECT_EQ(model->actions.Last(presenter::Action::kStreamsShown), Streams(0, 1));
  // The tab that unfolds the strip keeps the strip's width beside it.
  const int strip_width = window_.Find(L"videoSmallViewRight")->GetWidth();
  EXPECT_GT(strip_width, 0);
  EXPECT_EQ(user_.Find("videoPageExpandButtonRight")->GetMargin(),
            (hv::Insets{.left = strip_width}));

  // The event is sent to the view itself, in the way another view would tell it that the toolbars
  // have gone, and the tab that unfolds the strip goes with them.
  view_->SendViewEventTo(view_.get(), in_meeting_event::Layout::kToolbarsHidden, true);
  EXPECT_FALSE(user_.IsShown("videoPageExpandButtonRight"));
}

TEST_F(VideoViews, TheBigTileReportsWhereItsPictureLies) {
  using namespace tile::display;
  const ModelPtr model = ShowBigTile();
  const auto report = [&] { return model->actions.Last(tile::Action::kDisplayChanged); };
  // Sizes are announced for all streams on one channel, so the tile has to pick out its own by id
  // and stay silent about another's.
  AnnounceStreamSize("another", {640, 480});
  EXPECT_EQ(model->actions.Count(tile::Action::kDisplayChanged), 0);

  // A size with a zero in it must still lead to a report with a usable scale, here 1.
  AnnounceStreamSize("stream0", {0, 480});
  EXPECT_EQ(report()[kScale], 1.0);
  AnnounceStreamSize("stream0", {640, 480});
  EXPECT_EQ(report()[kWidth], 600);
  EXPECT_EQ(report()[kScale], 1.0);
  AnnounceStreamSize("stream0", {480, 640});
  EXPECT_EQ(report()[kWidth], 337.5);
  EXPECT_EQ(report()[kScale], 0.75);
}

TEST_F(VideoViews, TheWatermarkFollowsItsTextAndForm) {
  const ModelPtr model = ShowBigTile();
  // A null type, the default, gives the tiled form. kSingle gives the one large mark, and the two
  // forms have separate frames.
  const auto show = [&](std::string text, Variant type = {}) {
    model->Publish(tile::Property::kMemberInfo, Variant::Object({{member::kWatermarkText, text},
                                                                 {member::kWatermarkType, type}}));
  };
  show("123456 Ada");
  // The text is split at the space: the number goes to one label and the name after it to the
  // other.
  EXPECT_EQ(user_.TextOf("MultiWatermarkView/multiNicNameStatic"), L"Ada");

  // Eighty wide letters cannot fit, so the name is cut and ends in dots. The tiled form must have
  // gone when the single one took over.
  show("123456 " + std::string(80, 'W'), tile::WatermarkType::kSingle);
  EXPECT_THAT(user_.TextOf("waterMarkStatic/multiNicNameStatic"), testing::EndsWith(L"W..."));
  EXPECT_FALSE(user_.IsShown("multiWaterMarkFrame"));

  // Without a space there is no name part, so that label is empty, and the sixty digits are fitted
  // by a smaller font.
  show(std::string(60, '8'), tile::WatermarkType::kSingle);
  const hv::Ref<IHVFrame> single = user_.Find("waterMarkStatic");
  EXPECT_EQ(FindChildStatic(single, L"multiNicNameStatic")->GetText(), L"");
  EXPECT_LT(FindChildStatic(single, L"multiwaterMarkStatic")->GetFont()->GetSize(), 26);

  show("");
  EXPECT_FALSE(user_.IsShown("waterMarkFrame"));
}

TEST_F(VideoViews, TheTiledWatermarkTakesTheSizeOfItsCellsButNeverMoreThanTheTile) {
  const ModelPtr model = ShowBigTile();
  model->Publish(tile::Property::kMemberInfo,
                 Variant::Object({{member::kWatermarkText, "123456 Ada"}}));
  // Publishes a cell size and measures the frame straight afterwards. Width and height are
  // Variants so that a value of the wrong type can be sent as well.
  const auto size_of = [&](Variant width, Variant height) {
    model->Publish(
        tile::Property::kWatermarkSize,
        Variant::Object({{tile::kWatermarkWidth, width}, {tile::kWatermarkHeight, height}}));
    return user_.Find("multiWaterMarkFrame")->GetSize();
  };
  const SIZE tile = user_.Find("videoView")->GetSize();
  // The tile must be larger than the first size asked for, or the exact match below could not be
  // told from a size cut down to the tile.
  ASSERT_GT(tile.cx, 436);
  ASSERT_GT(tile.cy, 218);

  EXPECT_EQ(size_of(436, 218), (SIZE{436, 218}));
  // A size past any screen once made millions of cells, each laid out in turn.
  EXPECT_EQ(size_of(INT32_MAX, INT32_MAX), tile);
  // A negative number and a text that is no number both count as zero, so the mark has no area.
  EXPECT_EQ(size_of(-5, "junk"), (SIZE{0, 0}));
}

// As the toolbar does, it lets go of the menu's view when it hears that the menu has closed.
class MenuOwner : public AppView {
 public:
  ViewHolder<VideoConnectMenuView> menu_view;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
  bool OnViewEvent(AppBaseView*, ViewEvent event, const Variant&, Variant*) override {
    // The reset happens inside the menu's own closing event, so the view may lose its last holder
    // while its code is still running. The menu must not depend on itself after sending this
    // event.
    if (event.Is(menu::MenuEvent::kClosed)) menu_view.Reset();
    return true;
  }
};

TEST_F(VideoViews, TheVideoMenuMayBeReleasedWhileItCloses) {
  const auto owner = std::make_shared<MenuOwner>();
  const auto open = [&](const Variant& items) {
    owner->menu_view = MakeView<VideoConnectMenuView>(orvane::GetAppViewModel(menu::kModelId));
    // The owner is passed as parent so that the menu's closing event reaches OnViewEvent. The
    // views in the fixture are shown without one.
    owner->menu_view->Init(owner, window_.get());
    if (!items.IsNull()) runtime_.Model(menu::kModelId)->Publish(menu::Property::kItems, items);
    owner->menu_view->ShowMenu();
    return runtime_.Model(menu::kModelId);
  };
  const auto item = [](const char* type, const char* text) {
    return Variant::Object(
        {{menu::item::kType, type}, {menu::item::kText, text}, {menu::item::kId, 2}});
  };
  const auto items = Variant::Array(
      {item("title", "Camera"), item("separator", "Unknown"), item("button", "Background")});
  // A menu closes when its window loses the activation, as it does for a click elsewhere, and an
  // activation still on its way to a window that has only just been shown would close it at once.
  // The user opens it from a window that is in front.
  BringFrameWindowToTop(window_.get());
  user_.WaitUntil([&] {
    const HWND window = window_->GetHwnd();
    return GetForegroundWindow() == window && GetActiveWindow() == window;
  });
  // A menu that was never given its items has to survive being shown, and then being replaced by
  // the next call while it is still held.
  open({});

  ModelPtr model = open(items);
  // Three entries give two menu items, so an entry in the list need not become one.
  EXPECT_EQ(user_.Find<IHVMenu>("videoConnectMenu")->GetItemCount(), 2);
  model->Publish(menu::Property::kNewHint, true);
  const auto row = user_.Find<IHVMenuItem>(test::Text(L"Background"));
  // The hint for new features stands 6 pixels after the end of the row's text, so it follows the
  // text's length and not the row's width.
  EXPECT_EQ(user_.Find("newHint")->GetRect().left, row->GetTextRect().right + 6);
  user_.Click(row);
  // The model is held by the test, so its record of the choice can be read after the click has
  // closed the menu and the owner has let go of the view.
  EXPECT_EQ(model->actions.Last(menu::Action::kChoose)[menu::kSelectedId], 2);
  EXPECT_FALSE(owner->menu_view);

  // New items for a menu that is already open close it, so the view may be released in the middle
  // of Publish as well.
  open(items)->Publish(menu::Property::kItems, items);
  EXPECT_FALSE(owner->menu_view);
}

}  // namespace
