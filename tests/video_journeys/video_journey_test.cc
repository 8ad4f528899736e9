/*
 * Runs the whole client against a demo meeting and judges it by what appears on the screen, down
 * to the colour of single pixels. Tests change the demo meeting or use the mouse, then wait for
 * the picture to follow, since video is drawn on its own time. The VideoJourney tests run once for
 * each of the render's two thread modes, and need Join before anything else. The last two tests
 * stand outside that fixture and look at places and visibility rather than pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "demo/meeting/toolbar_visibility.h"
#include "demo/video/screen_zoom.h"
#include "hv/theme.h"
#include "support/client/meeting_client.h"
#include "support/client/stage_pixels.h"
#include "support/gui/test_window.h"
#include "uikit/element/element_helpers.h"
#include "util/app_settings.h"

namespace {

using demo::Layout;
using demo::MeetingDirectory;
using test::CountPixels;
using test::CountTiles;
using test::FindTile;
using test::HasPicture;
using test::PixelsOf;
using test::Text;

constexpr wchar_t kPriya[] = L"Priya Raman";  // member-0.
constexpr wchar_t kDaniel[] = L"Daniel Okafor";
constexpr wchar_t kMei[] = L"Mei Lin";
constexpr wchar_t kSofia[] = L"Sofia Marino";  // The last of the six in the ordinary meeting.

// The three tests of colour allow a margin, because edges of text and icons are blended with what
// lies behind them: 240, 240, 240 still counts as white.
bool IsWhite(int red, int green, int blue) { return red > 235 && green > 235 && blue > 235; }
bool IsRed(int red, int green, int blue) { return red > 200 && green < 90 && blue < 90; }
bool IsBlue(int red, int, int blue) { return red < 40 && blue > 230; }

// The parameter is the render's thread mode.
class VideoJourney : public testing::TestWithParam<const char*> {
 protected:
  // The mode is written before Join makes the client, so the client starts with it. Making the
  // client a plain member would start it before this line runs.
  VideoJourney() { util::app::WriteConfigInfo("render", "thread_mode", GetParam()); }
  ~VideoJourney() override { util::app::WriteConfigInfo("render", "thread_mode", ""); }

  // Creates the client, so user(), meeting() and the other accessors may be used only after this
  // call. The pointer is moved away to keep hover controls out of the pixels.
  void Join(std::string_view code = MeetingDirectory::kOrdinaryCode) {
    client_.emplace(code);
    user().MoveAway();
    test::WaitForVideo(user());
  }

  test::Driver& user() { return client_->user; }
  demo::Meeting& meeting() { return client_->meeting; }
  demo::Roster& roster() { return meeting().roster; }
  hv::Ref<IHVWin> Window() { return user().Find<IHVWin>("InMeetingWnd"); }

  // Waits until at least the given percentage of the frame's pixels differ from the earlier
  // picture. The default for where is taken at the call, so a timeout is reported at the test's
  // own line and not in here.
  void WaitForChange(IHVFrame* frame, const xvisor::TexturePtr& before, int percent,
                     test::Driver::Where where = test::Driver::Where::current()) {
    user().WaitUntil(
        [&] { return test::ShareOfChangedPixels(*before, *PixelsOf(frame)) >= percent; }, where);
  }

  // Width tells the big tile from those in the strip: it must be over 600 and already have its
  // picture. The named member must have a tile on show when this is called.
  void WaitForBigTile(std::wstring_view name,
                      test::Driver::Where where = test::Driver::Where::current()) {
    user().WaitUntil([&] { return FindTile(name)->GetWidth() > 600 && HasPicture(FindTile(name)); },
                     where);
  }

  std::optional<test::MeetingClient> client_;
};

// The index, not the value, picks the name: 0 gives MainThread and 1 gives Worker.
INSTANTIATE_TEST_SUITE_P(, VideoJourney, testing::Values("0", "1"),
                         [](const auto& mode) { return mode.index ? "Worker" : "MainThread"; });

TEST_P(VideoJourney, ATileShowsMovingVideoUnderItsPlateAndBorder) {
  Join();
  const hv::Ref<IHVFrame> tile = FindTile(kDaniel);
  // More than three pixels of the colour are asked for, so a stray blended pixel does not count as
  // the part being drawn.
  const auto has = [&](const wchar_t* part, auto color) {
    return CountPixels(tile->FindChild(part), color) > 3;
  };
  // Samples the middle of the tile's top edge, one pixel down, where the border of a speaking
  // member runs.
  const auto has_border = [&] {
    return test::ColorAt(tile, {tile->GetWidth() / 2, 1}) == hv::theme::GetColor("stage-speaking");
  };
  const auto is_complete = [&] {
    return HasPicture(tile) && has_border() && has(L"nickName", IsWhite) &&
           has(L"micFrame", IsWhite) && has(L"hostIcon", IsBlue) &&
           has(L"networkQualityIcon", IsRed);
  };
  // No one speaks yet, so a border here would make the later wait for it meaningless.
  EXPECT_FALSE(has_border());

  roster().SetRole("member-1", demo::Role::kCoHost);
  roster().SetNetworkQuality("member-1", demo::NetworkQuality::kBad);
  roster().SetSpeakingLevel("member-1", 30);
  user().WaitUntil(is_complete);
  // Goes through four changes of the video. The check for plate, icons and border runs at each
  // look between them, so a moment in which new video is drawn without its overlay fails the test,
  // even if the next look is complete.
  for (int frame = 0; frame < 4; ++frame) {
    const xvisor::TexturePtr before = PixelsOf(tile);
    user().WaitUntil([&] {
      EXPECT_TRUE(is_complete()) << "It flickers.";
      return test::ShareOfChangedPixels(*before, *PixelsOf(tile)) >= 2;
    });
  }

  roster().SetCamera("member-1", false);
  user().WaitUntil([&] { return tile->FindChild(L"avatarView") && !HasPicture(tile); });
  const xvisor::TexturePtr without_video = PixelsOf(tile);
  // A change in another member's tile shows that video is still being drawn. Only then does the
  // stillness of the tile without a camera mean anything.
  WaitForChange(FindTile(kMei), PixelsOf(FindTile(kMei)), 2);
  EXPECT_LE(test::ShareOfChangedPixels(*without_video, *PixelsOf(tile)), 1);
  EXPECT_EQ(test::ColorAt(tile, {40, 40}), hv::theme::GetColor("stage-tile"));
}

TEST_P(VideoJourney, TheGridFollowsTheMeetingAndTheWindow) {
  Join();
  EXPECT_EQ(CountTiles(), 6);
  roster().Add(demo::MakeColleague(5));
  user().WaitUntil([] { return CountTiles() == 7 && HasPicture(FindTile(L"Kenji Watanabe")); });

  // Nothing stays behind where the last row was.
  const RECT last_seat = FindTile(L"Kenji Watanabe")->GetRectInWindow();
  roster().Remove("member-0");
  // One member fewer empties the last seat. The sample, 10 pixels above its old bottom edge, must
  // show the bare stage and not a remnant of the last picture.
  user().WaitUntil([&] {
    return CountTiles() == 6 && !FindTile(kPriya) &&
           test::ColorAt(Window(), {hv::CenterOf(last_seat).x, last_seat.bottom - 10}) ==
               hv::theme::GetColor("stage");
  });

  // Six members at four to a page leave two on the second page, which is also the last, so the
  // button for the next page must be disabled there.
  meeting().layout.Set(&Layout::tiles_per_page, 4);
  user().Click("gridVideoPageNextButton");
  user().WaitUntil([] { return CountTiles() == 2 && HasPicture(FindTile(kSofia)); });
  EXPECT_FALSE(user().Find("gridVideoPageNextButton")->IsEnabled());
  user().Wheel(FindTile(kSofia), 1);
  user().WaitUntil([] { return CountTiles() == 4 && HasPicture(FindTile(kMei)); });

  const int width = FindTile(kMei)->GetWidth();
  Window()->SetSize({900, 580});
  user().WaitUntil([&] { return FindTile(kMei)->GetWidth() < width; });
  test::WaitForVideo(user());
}

TEST_P(VideoJourney, TheVideoReturnsAfterCoveringAndMinimising) {
  Join();
  const hv::Ref<IHVWin> window = Window();
  const hv::Ref<IHVFrame> tile = FindTile(kMei);
  {
    // The cover is topmost and lies exactly over the tile. It is destroyed at the end of the
    // block, and the video must then come back by itself.
    test::TestWindow cover(R"(<window size="100 100" background="#000000" topmost="true"/>)");
    cover->SetRect(tile->GetScreenRect());
    user().WaitUntil([&] { return !HasPicture(tile); });
  }
  test::WaitForVideo(user());

  window->Show(SW_MINIMIZE);
  // The restore must not be sent before the window has really been minimised, or nothing would
  // have been tested.
  user().WaitUntil([&] { return IsIconic(window->GetHwnd()) != FALSE; });
  window->Show(SW_RESTORE);
  user().WaitUntil([] { return HasPicture(FindTile(kMei)); });
  // A picture alone could be an old frame that was kept, so the tile must also be seen to change
  // after the restore.
  WaitForChange(FindTile(kMei), PixelsOf(FindTile(kMei)), 2);
}

TEST_P(VideoJourney, TheStripPagesFoldsAndMoves) {
  Join();
  meeting().layout.Set({.kind = Layout::Kind::kPresenter});
  WaitForBigTile(kPriya);
  // The last member is not on the strip's first page, so her tile appearing later shows that the
  // strip has paged.
  EXPECT_FALSE(FindTile(kSofia));
  user().Click("videoPageDownButton");
  user().WaitUntil([] { return HasPicture(FindTile(kSofia)); });

  const int height = FindTile(kPriya)->GetHeight();
  user().Click("videoPageFoldButtonTop");
  // With the strip folded, only the big tile is left, and it must take over the height that the
  // strip had.
  user().WaitUntil([&] { return CountTiles() == 1 && FindTile(kPriya)->GetHeight() > height; });
  user().Click("videoPageExpandButtonTop");
  // Unfolding returns to the page that was open, as the last member is on it and not on the first.
  user().WaitUntil([] { return HasPicture(FindTile(kSofia)); });

  meeting().layout.Set(&Layout::strip, Layout::Strip::kRight);
  test::WaitForVideo(user());
  // The strip now lies beside the big tile, so its tiles begin at or after the big tile's right
  // edge.
  EXPECT_GE(FindTile(kMei)->GetScreenRect().left, FindTile(kPriya)->GetScreenRect().right);
  user().Wheel(FindTile(kMei), -1);
  user().WaitUntil([] { return HasPicture(FindTile(kSofia)); });
  user().Click("videoPageFoldButtonRight");
  user().WaitUntilShown("videoPageExpandButtonRight");
  EXPECT_EQ(CountTiles(), 1);
  user().Click("videoPageExpandButtonRight");
  user().WaitUntil([] { return HasPicture(FindTile(kSofia)); });
  EXPECT_FALSE(user().IsShown("videoPageExpandButtonRight"));
}

TEST_P(VideoJourney, ALockedMemberStaysWhoeverSpeaks) {
  Join();
  user().RightClick(FindTile(kMei));
  user().Click(Text(L"Lock video"));
  WaitForBigTile(kMei);
  roster().SetSpeakingLevel("member-1", 60);
  WaitForBigTile(kMei);

  // The lock is released while member-1 is still speaking, so the big tile goes to him at once.
  // The next click locks the member who is then shown, which is why the id is member-1.
  user().Click("LockButton");
  WaitForBigTile(kDaniel);
  user().Click("LockButton");
  user().WaitForText("LockButton", L"Unlock video");
  EXPECT_EQ(meeting().layout->locked_member_id, "member-1");

  // A tile in the strip offers the same lock through the button that shows while the pointer is
  // over it.
  user().Hover(FindTile(kPriya));
  user().Click("multiScreenLockBtn");
  user().Click(Text(L"Lock video"));
  WaitForBigTile(kPriya);
  user().DoubleClick(FindTile(kMei));
  WaitForBigTile(kMei);
}

TEST_P(VideoJourney, ASharedScreenZoomsAndPansUnderItsWatermark) {
  Join(MeetingDirectory::kSharedScreenCode);
  const hv::Ref<IHVFrame> tile = FindTile(L"Priya Raman’s screen");
  // The fitted picture leaves a margin at the tile's side, so this point, 4 pixels in at half
  // height, shows the bare stage until the zoom makes the picture reach it.
  const POINT beside_picture = {4, tile->GetHeight() / 2};
  EXPECT_EQ(test::ColorAt(tile, beside_picture), hv::theme::GetColor("stage"));

  const xvisor::TexturePtr fitted = PixelsOf(tile);
  user().Click("StatusBarRatioOption");
  user().Click(Text(L"100%"));
  EXPECT_EQ(*demo::World::Get<demo::ScreenZoom>().scale, 1);
  WaitForChange(tile, fitted, 25);
  EXPECT_NE(test::ColorAt(tile, beside_picture), hv::theme::GetColor("stage"));

  const xvisor::TexturePtr zoomed = user().Capture(tile);
  user().Drag(tile, {120, 80});
  user().MoveAway();
  // Dragging by 120 and 80 must move the picture by just as much: what was at 300, 200 is now at
  // 420, 280. The row is sampled at every seventh pixel, and all must match. The share of changed
  // pixels is needed too, because an even area would match without having moved.
  user().WaitUntil([&] {
    const xvisor::TexturePtr panned = PixelsOf(tile);
    for (int x = 300; x < 800; x += 7) {
      if (panned->PixelAt(x + 120, 280) != zoomed->PixelAt(x, 200)) return false;
    }
    return test::ShareOfChangedPixels(*zoomed, *panned) > 5;
  });

  const xvisor::TexturePtr unmarked = user().Capture(tile);
  meeting().security.Set(&demo::Security::watermark, true);
  WaitForChange(tile, unmarked, 2);
  EXPECT_TRUE(HasPicture(tile));
  const xvisor::TexturePtr marked = user().Capture(tile);
  // The picture is dragged back with the watermark on, so panning must go on working beneath it.
  user().Drag(tile, {-120, -80});
  WaitForChange(tile, marked, 5);

  // The same tile goes back to a camera.
  meeting().layout.Set(&Layout::kind, Layout::Kind::kPresenter);
  // With the share gone, the tile must also drop the zoom: the point at its side shows the bare
  // stage again once the camera's picture is fitted.
  meeting().share.Set({});
  WaitForBigTile(kPriya);
  user().WaitUntil(
      [&] { return test::ColorAt(tile, beside_picture) == hv::theme::GetColor("stage"); });
}

// The badge of raised hands floats above the toolbar, below the foot of the tiles, where the names
// are: it covers none of them, and as it comes and goes no tile moves.
TEST(VideoHands, TheBadgeOfRaisedHandsLeavesEveryNameInSightAndMovesNoTile) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const std::vector<std::wstring> names = {L"Alex Morgan (me)", kPriya, kDaniel, kMei,
                                           L"Lucas Ferreira",   kSofia};
  // The tiles' places, as the content of each lies in the window.
  const std::function<void(IHVFrame*, std::vector<RECT>&)> collect = [&](IHVFrame* frame,
                                                                         std::vector<RECT>& rects) {
    for (const auto& child : frame->GetChildren()) {
      if (!child->IsVisible()) continue;
      if (child->GetName() == L"contentFrame") rects.push_back(child->GetScreenRect());
      collect(child, rects);
    }
  };
  const auto places = [&] {
    std::vector<RECT> rects;
    collect(user.Find<IHVWin>("InMeetingWnd"), rects);
    return rects;
  };
  // Lists the names whose labels meet the badge's rectangle. A name without a label on show gets
  // an empty rectangle, which IntersectRect never reports as overlapping, so it is left out.
  const auto covered_names = [&] {
    const RECT badge = user.Find("handsupButton")->GetScreenRect();
    std::vector<std::wstring> covered;
    for (const std::wstring& name : names) {
      const auto label = Text(name).Find();
      RECT overlap = {};
      const RECT place = label ? label->GetScreenRect() : RECT{};
      if (IntersectRect(&overlap, &place, &badge)) covered.push_back(name);
    }
    return covered;
  };
  // The docked case must stay last: its panels are opened by clicks and not closed again, so they
  // would carry over into any case after it.
  for (const auto& [layout, docked] :
       {std::pair{Layout{.kind = Layout::Kind::kGrid, .stored_id = "spotlight"}, false},
        std::pair{Layout{.kind = Layout::Kind::kPresenter}, false},
        std::pair{Layout{.kind = Layout::Kind::kGrid}, false},
        std::pair{Layout{.kind = Layout::Kind::kGrid}, true}}) {
    SCOPED_TRACE(layout.stored_id + (docked ? " beside the member panel and the chat" : ""));
    client.meeting.layout.Set(layout);
    if (docked) {
      user.Click("memberButton");
      user.WaitUntilShown("InMeetingWnd/memberViewFrame");
      user.Click("chatButton");
      user.WaitUntilShown("InMeetingWnd/ChatPanel");
    }
    user.MoveAway();
    test::WaitForVideo(user);
    // Half a second is let pass so that movement left from the change of layout is over before the
    // places are taken, and the same is done after each change of the badge.
    user.Advance(500);
    const std::vector<RECT> before = places();
    // Two empty lists would be equal, so without this check the comparisons below could pass with
    // no tiles found.
    ASSERT_FALSE(before.empty());
    client.meeting.roster.SetHandRaised("member-2", true);
    user.WaitUntilShown("handsupButton");
    user.Advance(500);
    EXPECT_EQ(covered_names(), std::vector<std::wstring>{});
    EXPECT_TRUE(places() == before) << "a tile moved as the badge came";

    client.meeting.roster.SetHandRaised("member-2", false);
    user.WaitUntilGone("handsupButton");
    user.Advance(500);
    EXPECT_TRUE(places() == before) << "a tile moved as the badge went";
  }
}

// In full screen the toolbars step aside while the pointer rests, and come back when it moves over
// the video, which the layouts report to their models rather than to the window.
TEST(VideoToolbars, ComeBackWhenThePointerMovesOverTheLayouts) {
  test::MeetingClient client(MeetingDirectory::kLargeCode);
  test::Driver& user = client.user;
  client.meeting.window.Set(&demo::WindowState::full_screen, true);
  const auto rest = [&] {
    // Twice the resting time leaves no doubt that the toolbars are due to go.
    user.Advance(2 * demo::ToolbarVisibility::kRestMs);
    user.WaitUntilGone("toolbarBottom");
  };

  user.MoveTo(hv::CenterOf(user.WaitUntilShown("gridVideoView")->GetScreenRect()));
  rest();
  user.Hover("gridVideoPageNextButton");
  user.WaitUntilShown("toolbarBottom");

  client.meeting.layout.Set({.kind = Layout::Kind::kPresenter});
  const RECT video = user.WaitUntilShown("videoView")->GetScreenRect();
  user.MoveTo(hv::CenterOf(video));
  rest();
  // The pointer already lies on the video's centre, so it is shifted by 40 and 20 to make a real
  // movement that stays on the video.
  user.MoveTo(hv::CenterOf(video) + POINT{40, 20});
  user.WaitUntilShown("toolbarBottom");
}

}  // namespace
