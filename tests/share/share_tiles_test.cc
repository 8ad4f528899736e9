/*
 * Creates the share picker's tiles on their own, without the picker or its model, and checks what
 * they show. Each test puts its tiles into the holder frame of a small test window and sets them
 * up through their own setters. The results are read back from child elements, tooltips,
 * background pictures or captured pixels, with the driver moving the pointer where hovering
 * matters.
 */
#include <gtest/gtest.h>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/menu/screen_share_menu/window_exe_ico_item.h"
#include "ui/inmeeting/menu/screen_share_menu/window_item.h"
#include "uikit/element/element_helpers.h"
#include "xvisor/canvas.h"

namespace {

using Kind = IZRWindowExeIcoItem::Kind;

class ShareTilesTest : public testing::Test {
 protected:
  // Checks with EXPECT_TRUE because the fatal ASSERT macros need a function that returns void.
  ATL::CComPtr<CZRWindowExeIcoItem> MakeIcon() {
    auto icon = ATL::MakeObject<CZRWindowExeIcoItem>();
    EXPECT_TRUE(SUCCEEDED(icon->Create(window_.Find<IHVFrame>(L"holder"), nullptr)));
    icon->SetSize({40, 40});
    return icon;
  }

  test::TestWindow window_{R"(<window size="240 120"><frame name="holder" size="fill"/></window>)"};
  test::Driver user_;
};

TEST_F(ShareTilesTest, ATitleShrinksToFitButNotBelowFivePoints) {
  const auto icon = MakeIcon();
  const struct {
    const wchar_t* title;
    int max_width;
    // The font size must lie between the two limits: "All" has room and must keep exactly 9,
    // "Everyone" must shrink to between 6 and 8, and the long title must stop at exactly 5.
    double largest, smallest;
  } cases[] = {{L"All", 200, 9, 9},
               {L"Everyone", 48, 8, 6},
               {L"Everything at once, always and everywhere", 32, 5, 5}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.title);
    icon->SetTitle(expected.title, 0xFFFFFFFF, expected.max_width);
    EXPECT_LE(icon->title_font_size(), expected.largest);
    EXPECT_GE(icon->title_font_size(), expected.smallest);
  }
  // One label, whatever was set before.
  EXPECT_EQ(FindChildStatic(icon, L"iconTitle")->GetText(),
            L"Everything at once, always and everywhere");
}

TEST_F(ShareTilesTest, AnApplicationWithoutAnExecutableShowsTheSystemIcon) {
  const auto application = MakeIcon();
  const auto other = MakeIcon();
  // Both icons sit in the same holder, so the second moves 100 to the right, clear of the first
  // one's width of 40.
  other->SetPosition({100, 0});
  // A margin of 4 inside the 40 by 40 icon puts the middle at (4 + 36) / 2 = 20 both ways, the
  // pixel compared below.
  const RECT icon_rect = {4, 4, 36, 36};
  // Both icons get the same missing path, fallback picture and rectangle, so a difference between
  // the captures comes from the kind alone.
  application->SetIcon(Kind::kApplication, L"C:\\missing\\app.exe",
                       L"res:app\\menu_Wnd\\other_icon.png", icon_rect);
  other->SetIcon(Kind::kOtherProcess, L"C:\\missing\\app.exe", L"res:app\\menu_Wnd\\other_icon.png",
                 icon_rect);
  const auto application_picture = user_.Capture(application.Get());
  const auto other_picture = user_.Capture(other.Get());
  ASSERT_TRUE(application_picture && other_picture);
  // The system's icon and the fallback picture differ in the middle of the icon.
  EXPECT_NE(application_picture->PixelAt(20, 20), other_picture->PixelAt(20, 20));
}

TEST_F(ShareTilesTest, AThumbnailTileKeepsItsNameAndFollowsSelection) {
  auto tile = ATL::MakeObject<CZRWindowItem>();
  ASSERT_TRUE(SUCCEEDED(tile->Create(window_.Find<IHVFrame>(L"holder"), nullptr)));
  tile->SetWindowName(L"Budget 2027");
  EXPECT_EQ(tile->GetToolTip(), L"Budget 2027");
  EXPECT_EQ(FindChildStatic(tile, L"windowName")->GetText(), L"Budget 2027");
  const hv::Color normal = FindChildStatic(tile, L"windowName")->GetTextColor();
  EXPECT_EQ(normal, 0xFF222222u);
  tile->SetSelected(true);
  EXPECT_NE(FindChildStatic(tile, L"windowName")->GetTextColor(), normal);
  tile->SetSelected(false);
  EXPECT_EQ(FindChildStatic(tile, L"windowName")->GetTextColor(), normal);

  // Reads the background afresh at each call, since hovering changes it, and gives an empty string
  // while the background is not a picture.
  const auto backdrop = [&] {
    const auto picture =
        ATL::QueryAs<IHVImageDrawing>(FindChildFrame(tile, L"iteamMaterial")->GetBackground());
    return picture ? picture->GetSource() : std::wstring();
  };
  tile->SetSize({184, 140});
  user_.Hover(tile.Get());
  // Over its name, which is a child of its own.
  user_.Hover(FindChildStatic(tile, L"windowName"));
  EXPECT_EQ(backdrop(), L"platformres:app\\menu_Wnd\\window_item_hover.png");
  user_.MoveAway();
  // The hover picture is expected at once, but the return to the normal one is waited for.
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return backdrop() == L"platformres:app\\menu_Wnd\\window_item_normal.png"; }));
}

}  // namespace
