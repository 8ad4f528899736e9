/*
 * Tests toasts and the loading dialog over a view, and the two pieces of plain logic beneath them,
 * PlaceToast and FrameSequence. Toasts come from the model or straight from the view, and
 * user_.Advance moves time on by exact milliseconds, so the checks can stand one millisecond
 * before a limit. The last test takes pictures of both kinds of toast and of the loading dialog.
 */
#include <vector>

#include "contract/alerts.h"
#include "hv/animation.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "uikit/loading/loading_frame.h"
#include "uikit/toast/toast_content.h"
#include "uikit/toast/toast_placement.h"
#include "views/plain_view.h"

namespace {

using namespace contract::toast;
using framework::Variant;

class ToastTest : public PlainViewTest {
 protected:
  void SetUp() override { Open(); }

  basalt::ManualClock clock_;
};

TEST_F(ToastTest, StaysOverTheViewForItsTimeAndFades) {
  model_->ShowToast(Variant::Object({{kContent, "Copied"}}));
  const auto toast = user_.Find("ToastContent");
  EXPECT_EQ(toast->GetSize(), (SIZE{205, 53}));
  EXPECT_EQ(hv::CenterOf(toast->GetRect()), hv::CenterOf(view_->window()->GetRect()));

  user_.Advance(1499);
  EXPECT_EQ(toast->GetOpacity(), 255);
  user_.Advance(hv::kAnimationDurationMs / 2);
  EXPECT_LT(toast->GetOpacity(), 255);

  // A second toast takes over the fading one, and its duration is kept.
  view_->ShowToastText(L"A much longer text, which needs a wider toast", 3000);
  EXPECT_EQ(toast->GetOpacity(), 255);
  EXPECT_EQ(toast->GetWidth(), user_.Find("Content")->GetWidth() + 42);
  // A duration of 0 leaves the 3000 of the toast before in force, so this one is still shown at
  // 2999. Its size falls back from the wide text to 205 x 53, with 16 added each way for kLarge.
  view_->ShowToastText(L"Again", 0, kLarge);
  EXPECT_EQ(toast->GetSize(), (SIZE{205 + 16, 53 + 16}));
  user_.Advance(2999);
  EXPECT_TRUE(user_.IsShown("ToastContent"));
  user_.Advance(2 * hv::kAnimationDurationMs);
  EXPECT_FALSE(user_.IsShown("ToastContent"));
}

// A dialog that says "saved" and closes leaves the toast over the window that opened it.
TEST_F(ToastTest, MovesOverTheOwnerWhenItsWindowCloses) {
  test::TestWindow owner(R"(<window name="Owner" size="900 700"/>)");
  owner->SetPosition({40, 30});
  SetWindowLongPtrW(view_->window()->GetHwnd(), GWLP_HWNDPARENT,
                    reinterpret_cast<LONG_PTR>(owner->GetHwnd()));
  // Puts the two windows well apart, so that their centres differ and the toast's move from one to
  // the other can be seen.
  view_->window()->SetPosition({700, 500});
  model_->ShowToast(Variant::Object({{kContent, "Saved"}}));
  const auto toast = user_.Find("ToastContent");
  EXPECT_EQ(hv::CenterOf(toast->GetRect()), hv::CenterOf(view_->window()->GetRect()));

  // Closes the view's window while its toast is still up. The toast must outlive that window and
  // be centred anew over the owner.
  view_->Dispose();
  EXPECT_TRUE(user_.IsShown("ToastContent"));
  EXPECT_EQ(hv::CenterOf(toast->GetRect()), hv::CenterOf(owner->GetRect()));
}

// A toast of 200 x 50 over an area of 400 x 600, whose middle height is 275, on a screen with room
// above and below.
TEST(ToastPlacement, LiesInTheMiddleOrAtTheNearestHeightThatCoversNoControl) {
  constexpr RECT kArea = {0, 100, 400, 700};
  constexpr RECT kScreen = {0, 0, 1000, 800};
  constexpr SIZE kToast = {200, 50};
  // The left edge is (400 - 200) / 2 = 100, and the middle top is 100 + (600 - 50) / 2 = 375. The
  // field from 360 to 430 leaves 430 + 8 = 438 below it or 360 - 8 - 50 = 302 above it; 438 is
  // nearer to 375. The link covers 438 and pushes the next place below to 528, so 302 wins. With
  // all heights covered the toast goes to 700 + 8 = 708.
  const struct {
    const char* what;
    std::vector<RECT> controls;
    LONG top;
  } kCases[] = {
      {"nothing to cover", {}, 375},
      {"a control beside the middle", {{0, 370, 60, 430}}, 375},
      {"a field across the middle", {{50, 360, 350, 430}}, 438},
      {"a link just below it", {{50, 360, 350, 430}, {50, 435, 350, 520}}, 302},
      {"every height covered: below the window", {{0, 100, 400, 700}}, 708},
  };
  for (const auto& [what, controls, top] : kCases) {
    EXPECT_EQ(uikit::PlaceToast(kArea, kToast, controls, kScreen), (POINT{100, top})) << what;
  }
  // A window that reaches the screen's bottom has it above; one that fills the screen, in the
  // middle.
  const std::vector<RECT> full = {{0, 0, 400, 800}};
  // Below the window would be 808, past the screen's 800, so the toast goes above: 300 - 8 - 50 =
  // 242. In the second call neither side has room, which leaves the middle, (800 - 50) / 2 = 375.
  EXPECT_EQ(uikit::PlaceToast({0, 300, 400, 800}, kToast, full, kScreen), (POINT{100, 242}));
  EXPECT_EQ(uikit::PlaceToast({0, 0, 400, 800}, kToast, full, kScreen), (POINT{100, 375}));
}

TEST_F(ToastTest, ATitleToastClosesAtTheFirstCheckAfterItsTime) {
  model_->ShowToast(Variant::Object({{kContent, "Title"}, {kSecondLine, "More"}}));
  user_.Advance(2999);
  EXPECT_EQ(user_.TextOf("ContentExt"), L"More");
  // One millisecond later the toast is gone, which leaves no time for a fade such as the plain
  // toast has.
  user_.Advance(1);
  EXPECT_FALSE(user_.IsShown("ToastContentExt"));
}

using ToastGallery = ToastTest;

// A path keeps a line of its own, which breaks between folders, and the next toast has none.
TEST_F(ToastGallery, APathReadsWholeOnItsOwnLine) {
  const std::wstring path =
      L"C:\\users\\ada\\AppData\\Local\\Temp\\orvane-2027\\meetings\\"
      L"calendar\\meeting_731540826.ics";
  view_->ShowPathToast(L"Title", L"Saved as:", path);
  EXPECT_EQ(user_.TextOf("ContentExt"), L"Saved as:");
  EXPECT_EQ(user_.TextOf("ToastContentExt/Path"), path);
  // Too long for one line, it wraps instead of ending in an ellipsis.
  EXPECT_GT(user_.Find("ToastContentExt/Path")->GetHeight(), user_.Find("ContentExt")->GetHeight());
  user_.Shoot("toast_long_path");

  // The path of the toast before must not stay visible under the new text.
  view_->ShowTitleToast(L"Title", L"More");
  EXPECT_FALSE(user_.IsShown("ToastContentExt/Path"));
}

TEST_F(ToastTest, TheLoadingDialogComesTurnsAndGoes) {
  model_->SetLoading(true);
  const auto before = Util::HV::PrintFrame(user_.Find("LoadingDialog"));
  user_.Advance(200);
  const auto after = Util::HV::PrintFrame(user_.Find("LoadingDialog"));
  const auto pixels = [](const xvisor::TexturePtr& texture) {
    const auto all = texture->pixels();
    return std::vector(all.Row(0), all.Row(all.height));
  };
  EXPECT_NE(pixels(before), pixels(after));

  model_->SetLoading(false);
  user_.WaitUntilGone("LoadingDialog");
}

TEST(FrameSequence, LoopsOrRisesAndFallsOnce) {
  const auto play = [](FrameSequence sequence) {
    std::vector<int> shown;
    // The comma drops what Advance returns and reads the index after the step, so the start index
    // 0 is not listed first. With an upper bound of 5 the index rises by twos to 4, is shown there
    // twice, falls to 0 and stays. A count of 0 keeps it at 0.
    for (int tick = 0; tick < 7; ++tick) shown.push_back((sequence.Advance(), sequence.index));
    return shown;
  };
  EXPECT_EQ(play({.count = 3}), (std::vector{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(play({.count = 12, .upper_bound = 5, .reverse_play = true}),
            (std::vector{2, 4, 4, 2, 0, 0, 0}));
  EXPECT_EQ(play({.count = 0}), std::vector(7, 0));
}

using ToastGallery = ToastTest;

TEST_F(ToastGallery, BothKindsAndLoading) {
  view_->ShowToastText(test::InRunLanguage(L"The invitation was copied", L"邀请已复制"));
  user_.Shoot("toast");
  user_.Advance(5000);
  view_->ShowTitleToast(
      test::InRunLanguage(L"Recording has started", L"会议录制已开始"),
      test::InRunLanguage(L"Everyone in the meeting is told.", L"会议中的所有人都会收到提示。"));
  user_.Shoot("toast_with_title");
  // Longer than the 3000 a title toast lasts, so the next picture is taken without it.
  user_.Advance(5000);
  model_->SetLoading(true);
  user_.Shoot("loading_dialog");
}

}  // namespace
