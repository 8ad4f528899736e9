#include <gtest/gtest.h>

#include <functional>

#include "basalt/strings.h"
#include "demo/meeting/toolbar_visibility.h"
#include "demo/share/desktop.h"
#include "hv/window.h"
#include "share/test_windows.h"
#include "support/client/meeting_client.h"

namespace {

using test::Text;

// The picker with a screen, the whiteboard and one window, worked from the keyboard.
class ShareKeyboardJourney : public testing::Test {
 protected:
  ShareKeyboardJourney() {
    user_.Click("screenButton");
    user_.WaitUntilShown(Text(L"Quarterly report"));
  }

  // The tile that shows `name`.
  hv::Ref<IHVFrame> TileOf(const wchar_t* name) {
    const hv::Ref<IHVFrame> text = user_.Find<IHVFrame>(Text(name));
    return text ? text->GetParent()->GetParent() : nullptr;
  }

  bool HasFocus(const test::Target& target) {
    const hv::Ref<IHVFrame> frame = user_.Find<IHVFrame>(target);
    return frame && frame->HasFocus();
  }

  // Presses Tab until `reached` holds, a round of the picker's stops at most.
  bool TabUntil(const std::function<bool()>& reached) {
    constexpr int kMostStops = 30;
    for (int i = 0; i < kMostStops && !reached(); ++i) user_.Press(VK_TAB);
    return reached();
  }

  const test::TestWindows windows_{{{L"Quarterly report", RGB(230, 240, 255)}}};
  test::MeetingClient client_;
  test::Driver& user_ = client_.user;
};

// The picker opens with the keyboard on its first tile, the first screen, which Enter shares.
TEST_F(ShareKeyboardJourney, EnterSharesTheFirstScreenAsThePickerOpens) {
  const hv::Ref<IHVFrame> screen = TileOf(L"Screen 1");
  EXPECT_TRUE(user_.WaitUntil([&] { return screen->HasFocus(); }));
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("screenShareMenuWnd");
  EXPECT_TRUE(client_.meeting.i_am_sharing());
  EXPECT_EQ(client_.meeting.share->window, 0u);
}

// Tab reaches Share and the close button too, and Space on the close button closes.
TEST_F(ShareKeyboardJourney, TabReachesShareAndTheCloseButton) {
  EXPECT_TRUE(TabUntil([this] { return HasFocus("screenShareButton"); }));
  ASSERT_TRUE(TabUntil([this] { return HasFocus("screenShareMenuWnd/closebutton"); }));
  user_.Press(VK_SPACE);
  user_.WaitUntilGone("screenShareMenuWnd");
  EXPECT_FALSE(client_.meeting.i_am_sharing());
}

// The tile that Tab comes to is chosen, as the one under the pointer is, and Enter shares it.
TEST_F(ShareKeyboardJourney, TheTileThatTabReachesIsShared) {
  const hv::Ref<IHVFrame> tile = TileOf(L"Quarterly report");
  ASSERT_TRUE(TabUntil([&] { return tile->HasFocus(); }));
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("screenShareMenuWnd");
  EXPECT_EQ(client_.meeting.share->window, windows_.id(0));
}

// The arrows go from tile to tile as through a grid, over the room after the screens and the
// row of application icons, and Enter shares the tile that they came to.
TEST_F(ShareKeyboardJourney, TheArrowsMoveAmongTheTiles) {
  const hv::Ref<IHVFrame> screen = TileOf(L"Screen 1");
  const hv::Ref<IHVFrame> board = TileOf(L"Whiteboard");
  const hv::Ref<IHVFrame> window = TileOf(L"Quarterly report");
  ASSERT_TRUE(user_.WaitUntil([&] { return screen->HasFocus(); }));
  const struct {
    UINT key;
    const hv::Ref<IHVFrame>& reached;
  } steps[] = {{VK_LEFT, screen}, {VK_RIGHT, board}, {VK_DOWN, window},
               {VK_UP, screen},   {VK_RIGHT, board}, {VK_RIGHT, window}};
  for (const auto& step : steps) {
    user_.Press(step.key);
    EXPECT_TRUE(step.reached->HasFocus()) << "after the key " << step.key;
  }
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("screenShareMenuWnd");
  EXPECT_EQ(client_.meeting.share->window, windows_.id(0));
}

// Up from a window goes to the tile above it, and from one beneath the room after the screens to
// the last screen, the whiteboard.
TEST(ShareGridKeyboardJourney, UpFromAWindowBeneathTheRoomAfterTheScreensGoesToTheLastScreen) {
  const test::TestWindows windows{{{L"Quarterly report", RGB(230, 240, 255)},
                                   {L"Budget", RGB(255, 240, 230)},
                                   {L"Minutes", RGB(240, 255, 230)},
                                   {L"Roadmap", RGB(250, 250, 220)}}};
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  const auto tile_of = [&](const wchar_t* name) {
    return user.Find<IHVFrame>(Text(name))->GetParent()->GetParent();
  };
  const struct {
    const wchar_t* window;
    const wchar_t* above;
  } cases[] = {{L"Roadmap", L"Screen 1"},  // The last window opened comes first.
               {L"Minutes", L"Whiteboard"},
               {L"Budget", L"Whiteboard"},
               {L"Quarterly report", L"Whiteboard"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(basalt::ToUtf8(test.window));
    const hv::Ref<IHVFrame> window = tile_of(test.window);
    window->SetFocus();
    ASSERT_TRUE(user.WaitUntil([&] { return window->HasFocus(); }));
    user.Press(VK_UP);
    EXPECT_TRUE(tile_of(test.above)->HasFocus());
  }
}

// Shared from the keyboard, the keyboard goes on in the share toolbar, which stays open for it
// while the pointer rests, and Enter on Stop stops sharing.
TEST_F(ShareKeyboardJourney, TheKeyboardGoesOnInTheShareToolbar) {
  const hv::Ref<IHVFrame> screen = TileOf(L"Screen 1");
  ASSERT_TRUE(user_.WaitUntil([&] { return screen->HasFocus(); }));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("ShareScreenToolBarWnd");
  EXPECT_TRUE(user_.WaitUntil([this] { return HasFocus("micButtonTop"); })) << "Its first button";
  ASSERT_TRUE(TabUntil([this] { return HasFocus("annotationButtonTop"); }));
  user_.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_TRUE(user_.IsShown("toolbarTop")) << "The bar stays while the keyboard is in it";
  ASSERT_TRUE(TabUntil([this] { return HasFocus("stopScreenShareButton"); }));
  user_.Press(VK_RETURN);
  user_.WaitUntilShown("InMeetingWnd");
  EXPECT_FALSE(client_.meeting.i_am_sharing());
}

// A key on the strip that the toolbar has shrunk to brings the toolbar back, for the keyboard.
TEST(ShareToolbarKeyboardJourney, AKeyOnTheStripBringsTheToolbarBack) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.WaitUntilShown("toolbarTop");
  user.MoveAway();
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  user.WaitUntilShown("toolbarSmallTop");
  user.Find<IHVWin>("ShareScreenToolBarWnd")->Activate();
  user.Press(VK_TAB);
  user.WaitUntilShown("toolbarTop");
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_TRUE(user.IsShown("toolbarTop")) << "The bar stays while the keyboard is in it";
}

}  // namespace
