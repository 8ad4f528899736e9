#include <gtest/gtest.h>

#include "demo/share/desktop.h"
#include "share/test_windows.h"
#include "support/client/meeting_client.h"

namespace {

using test::Text;

bool HasFocus(test::Driver& user, const test::Target& target) {
  const hv::Ref<IHVFrame> frame = user.Find<IHVFrame>(target);
  return frame && frame->HasFocus();
}

// The picker opens with the keyboard on its first tile, the first screen, which Enter shares.
TEST(ShareKeyboardJourney, EnterSharesTheFirstScreenAsThePickerOpens) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  const hv::Ref<IHVFrame> name = user.Find<IHVFrame>(Text(L"Screen 1"));
  EXPECT_TRUE(user.WaitUntil([&] { return name->GetParent()->GetParent()->HasFocus(); }));
  user.Press(VK_RETURN);
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_TRUE(client.meeting.i_am_sharing());
}

// Tab goes round the tiles, Share and the close button; Space on the close button closes.
TEST(ShareKeyboardJourney, TabReachesTheTilesAndTheCloseButton) {
  const test::TestWindows windows({{L"Quarterly report", RGB(230, 240, 255)}});
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  user.WaitUntilShown(Text(L"Quarterly report"));
  // Round the whole ring once, then on to the close button.
  constexpr int kMostStops = 12;
  bool reached_tile = false, reached_share = false, reached_close = false;
  for (int i = 0; i < kMostStops; ++i) {
    user.Press(VK_TAB);
    reached_tile = reached_tile || HasFocus(user, "item_1");
    reached_share = reached_share || HasFocus(user, "screenShareButton");
    reached_close = reached_close || HasFocus(user, "screenShareMenuWnd/closebutton");
  }
  EXPECT_TRUE(reached_tile);
  EXPECT_TRUE(reached_share);
  EXPECT_TRUE(reached_close);
  for (int i = 0; i < kMostStops && !HasFocus(user, "screenShareMenuWnd/closebutton"); ++i) {
    user.Press(VK_TAB);
  }
  user.Press(VK_SPACE);
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_FALSE(client.meeting.i_am_sharing());
}

// The tile that Tab comes to is chosen, as the one under the pointer is, and Enter shares it.
TEST(ShareKeyboardJourney, TheTileThatTabReachesIsShared) {
  const test::TestWindows windows({{L"Quarterly report", RGB(230, 240, 255)}});
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("screenButton");
  const hv::Ref<IHVFrame> name = user.Find<IHVFrame>(Text(L"Quarterly report"));
  // The tile, which holds the window's name.
  const hv::Ref<IHVFrame> tile = name->GetParent()->GetParent();
  const auto tile_has_focus = [&] { return tile->HasFocus(); };
  constexpr int kMostStops = 30;
  for (int i = 0; i < kMostStops && !tile_has_focus(); ++i) user.Press(VK_TAB);
  ASSERT_TRUE(tile_has_focus());
  user.Press(VK_RETURN);
  user.WaitUntilGone("screenShareMenuWnd");
  EXPECT_EQ(client.meeting.share->window, windows.id(0));
}

}  // namespace
