/*
 * Checks how avatars are drawn, cached and previewed, mostly by reading pixels and the name of the
 * picture behind them. The avatar's model is a recording one: tests put it into a drawing state or
 * send it a command, and the view draws at once. The preview tests add a manual clock, because the
 * preview asks its model for a picture only after the pointer has rested for a delay, and opens
 * when the answer comes. The last tests try the placing of the preview and the file cache on their
 * own, without a window.
 */
#include <gmock/gmock.h>

#include "contract/avatar.h"
#include "contract/avatar_preview.h"
#include "hv/theme.h"
#include "picture_files.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/avatar/avatar_preview_view.h"
#include "uikit/avatar/avatar_texture_data_cache.h"
#include "uikit/avatar/avatar_view_manager.h"

namespace {

using namespace contract::avatar;
namespace preview = contract::avatar_preview;
using framework::Variant;
using testing::Contains;
using testing::HasSubstr;

// The top byte is the opacity, so both colours are opaque, and a pixel of 0 is fully transparent.
constexpr xvisor::Pixel kRed = 0xFFFF0000;
constexpr xvisor::Pixel kGreen = 0xFF00FF00;

xvisor::Pixel PixelOf(IHVFrame* frame, int x, int y) {
  return Util::HV::PrintFrame(frame)->PixelAt(x, y);
}

// The avatar lies in a frame of 60 by 60, which the pixel positions in the tests rely on. The
// runtime and the window are declared first because the avatar is created from them.
class Avatar : public testing::Test {
 protected:
  // Without the changed flag the view may use what it has read before from the same path.
  void DrawFile(const std::string& path, bool changed = false) {
    model_->EnterState(State::kDraw, Variant::Object({{kShowType, ShowType::kPicture},
                                                      {kUri, path},
                                                      {kIsFileChanged, changed}}));
  }
  void DrawName(std::string_view name) {
    model_->EnterState(State::kDraw, Variant::Object({{kNickName, name}}));
  }

  xvisor::Pixel Middle() { return PixelOf(avatar_, 30, 30); }
  // Gives the picture's file name without folder and extension, or an empty string when the
  // background is not a picture.
  std::wstring Source() {
    const auto picture = ATL::QueryAs<IHVImageDrawing>(avatar_->GetBackground());
    return picture ? std::filesystem::path(picture->GetSource()).stem().wstring() : L"";
  }
  hv::Ref<IHVStatic> text() { return FindChildStatic(avatar_, L"avatarText"); }

  test::RecordingAppRuntime runtime_;
  PictureFiles files_;
  AvatarViewManager& manager_ = AvatarViewManager::GetInstance();
  test::TestWindow window_{R"(<window size="300 120" padding="20"><row>
      <frame name="head" size="60"/><frame name="other" size="60"/></row></window>)"};
  hv::Ref<IHVFrame> avatar_ = manager_.CreateAvatarFrame(
      window_.Find(L"head"), Variant::Object({{kHoverShowsPreview, true}}));
  test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
};

TEST_F(Avatar, ANameLiesOnADiscAndKeepsItsFirstSize) {
  DrawName("AL");
  EXPECT_EQ(text()->GetText(), L"AL");
  EXPECT_NEAR(text()->GetFont()->GetSize(), 16, 0.01);
  // The disc has its centre at 30,30 and a radius of 30. The point 30,4 is 26 away and inside it;
  // 4,4 is about 37 away and must stay transparent.
  EXPECT_EQ(PixelOf(avatar_, 30, 4), hv::theme::GetColor("accent"));
  EXPECT_EQ(PixelOf(avatar_, 4, 4), 0u);

  window_.Find(L"head")->SetSize({30, 30});
  manager_.SetDefaultAvatarBackground(avatar_, true);
  model_->SendCommand(Property::kNickname, "GH");
  EXPECT_EQ(text()->GetText(), L"GH");
  // The frame is now half as wide, but the text keeps the size 16 that it got at its first
  // drawing.
  EXPECT_NEAR(text()->GetFont()->GetSize(), 16, 0.01);
  EXPECT_EQ(Source(), L"default_avatar_60");
}

TEST_F(Avatar, ANameThatIsDrawnWithoutRoomIsSizedWhenTheRoomComes) {
  // A frame without room gives no measure for the text, so the size has to wait for the layout. At
  // 30 it is 8, in the same proportion as 16 at 60.
  window_.Find(L"head")->SetSize({0, 0});
  DrawName("AL");
  window_.Find(L"head")->SetSize({30, 30});
  window_->UpdateLayout();
  EXPECT_NEAR(text()->GetFont()->GetSize(), 8, 0.01);
}

TEST_F(Avatar, AFileIsCutRoundAndReadAgainOnlyWhenItHasChanged) {
  DrawName("AL");
  // The picture is far from square, yet the top of the disc is red too: it fills the circle and
  // leaves no bands.
  const std::string path = files_.Write("me.png", PlainPng(kRed, 90, 40));
  DrawFile(path);
  EXPECT_EQ(Middle(), kRed);
  EXPECT_EQ(PixelOf(avatar_, 30, 4), kRed);
  EXPECT_EQ(PixelOf(avatar_, 4, 4), 0u);
  EXPECT_TRUE(text()->IsHidden());

  // The file is green now, but the same path without the flag still gives the red picture read
  // before. The flag makes the view read it again.
  files_.Write("me.png", PlainPng(kGreen));
  DrawFile(path);
  EXPECT_EQ(Middle(), kRed);
  DrawFile(path, /*changed=*/true);
  EXPECT_EQ(Middle(), kGreen);

  DrawFile("PLATFORMRES:app\\UIKit\\redpoint.png");
  EXPECT_EQ(Middle(), hv::theme::GetColor("danger"));
}

TEST_F(Avatar, ABadFileGivesTheDefaultPicture) {
  const std::vector<uint8_t> good = PlainPng(kRed, 400, 400);
  std::vector<uint8_t> padded = good;
  // One byte over the limit, added behind a good picture, so that the size alone is the reason to
  // refuse it.
  padded.resize(AvatarTextureDataCache::kMaxFileSize + 1);
  // One bit for each pixel keeps the file small.
  constexpr int kVastSide = 6400;
  // The two headers take 14 and 12 bytes, and two palette entries of 3 bytes follow, so the pixels
  // start at 32.
  const BITMAPCOREHEADER header = {sizeof(header), kVastSide, kVastSide, 1, 1};
  const BITMAPFILEHEADER start = {.bfType = 'B' | 'M' << 8, .bfOffBits = 32};
  // 6400 by 6400 bits are 5,120,000 bytes. A row of 800 bytes is a multiple of four and needs no
  // padding.
  std::vector<uint8_t> vast(start.bfOffBits + kVastSide * kVastSide / 8);
  std::memcpy(vast.data(), &start, sizeof(start));
  std::memcpy(vast.data() + sizeof(start), &header, sizeof(header));
  // Makes sure that the header can be read, so that the picture is refused for its dimensions and
  // not as a broken file.
  ASSERT_EQ(xvisor::MeasureImage(vast).cx, kVastSide);

  for (const std::string& path :
       {std::string(), files_.PathOf("missing.png"), files_.PathOf(""),
        files_.Write("empty.png", {}), files_.Write("stub.png", std::span(good).first(20)),
        files_.Write("half.png", std::span(good).first(good.size() / 2)),
        files_.Write("heavy.png", padded), files_.Write("vast.bmp", vast)}) {
    // Brings the text back before each file, so that the check below sees this file hide it.
    DrawName("AL");
    DrawFile(path);
    EXPECT_EQ(Source(), L"default_avatar_voip") << path;
    EXPECT_TRUE(text()->IsHidden());
  }
  EXPECT_THAT(runtime_.TakeLog(), Contains("pic load err, load gray avatar"));
}

TEST_F(Avatar, AFileThatWasHalfWrittenIsReadAgain) {
  const std::vector<uint8_t> png = PlainPng(kRed);
  DrawFile(files_.Write("me.png", std::span(png).first(20)));
  // The path is the same and the changed flag is not set, yet the file is read again: a failed
  // picture is not kept as a good one is.
  DrawFile(files_.Write("me.png", png));
  EXPECT_EQ(Middle(), kRed);
}

TEST_F(Avatar, DefaultsGoByTheirExactName) {
  // The second name begins like a known one but must not match it, and falls back to the general
  // default.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {kDefaultPstn, L"default_avatar_pstn"},
      {"default_avatar_pstn2", L"default_avatar_voip"},
      {kDefaultSip, L"default_avatar_sip"}};
  for (const auto& [name, picture] : cases) {
    model_->EnterState(
        State::kDraw,
        Variant::Object({{kShowType, ShowType::kPicture}, {kUri, name}, {kIsDefaultUri, true}}));
    EXPECT_EQ(Source(), picture);
  }

  // An unknown type leaves the picture of the last case in place and writes to the log.
  model_->EnterState(State::kDraw, Variant::Object({{kShowType, 7}}));
  EXPECT_EQ(Source(), L"default_avatar_sip");
  EXPECT_THAT(runtime_.TakeLog(), Contains(HasSubstr("avatar type err")));

  DrawName("AL");
  // The command alone replaces a drawn name with the phone picture, without a new drawing state.
  model_->SendCommand(Property::kPstn);
  EXPECT_EQ(Source(), L"default_avatar_pstn");
  EXPECT_TRUE(text()->IsHidden());
}

TEST_F(Avatar, ACallShowsWithTheNextDrawing) {
  const auto mask = FindChildFrame(avatar_, L"phoneMaskView");
  // This only notes the call. The mask appears when the avatar is drawn next.
  manager_.SetPhoneCalling(avatar_, true);
  EXPECT_TRUE(mask->IsHidden());
  DrawName("AL");
  EXPECT_FALSE(mask->IsHidden());
  // The sign is 20 wide in a frame of 60, so 20 is left on either side.
  EXPECT_EQ(FindChildFrame(mask, L"phoneFrame")->GetRect(), (RECT{20, 20, 40, 40}));

  manager_.SetPhoneCalling(avatar_, false);
  DrawName("AL");
  EXPECT_TRUE(mask->IsHidden());
}

TEST_F(Avatar, LivesAsLongAsItsFrame) {
  const Variant data = Variant::Object({{kUserId, "7"}});
  // The frame already has an avatar, so Ensure gives that one back, and its model receives the
  // update.
  manager_.UpdateAvatar(manager_.EnsureAvatarFrame(window_.Find(L"head")), data);
  // The window itself is no avatar, so this must send nothing. The check below finds the first
  // update alone.
  manager_.UpdateAvatar(window_.get(), Variant::Object());
  EXPECT_THAT(model_->actions.Take(), testing::ElementsAre(test::Sent(Action::kUpdate, data)));

  // Held weakly, or the test itself would keep the view alive after its frame is gone.
  const std::weak_ptr<AvatarView> view = manager_.FindByFrame(avatar_);
  window_.Find(L"head")->FinalDestroy();
  EXPECT_TRUE(view.expired());
  EXPECT_TRUE(model_->released());
}

// Adds time and a pointer to the avatar fixture. Answer plays the part of the preview's model.
class AvatarPreview : public Avatar {
 protected:
  void Answer(Variant picture) {
    runtime_.Model(preview::kModelId)->SendCommand(preview::Property::kPicture, picture);
  }
  int RequestCount() {
    return runtime_.Model(preview::kModelId)->actions.Count(preview::Action::kRequest);
  }

  basalt::ManualClock clock_;
  test::Driver user_;
};

TEST_F(AvatarPreview, OpensUnderTheAvatarOnceTheModelHasAnswered) {
  manager_.UpdateAvatar(avatar_, Variant::Object({{kUserId, "7"}}));
  user_.Hover("head");
  // This answer comes before the delay is over and so before the preview has asked. It must not
  // open the window, even when the delay has passed.
  Answer(Variant::Object({{preview::kNickname, "AL"}}));
  user_.Advance(AvatarPreviewView::kShowDelayMs);
  EXPECT_FALSE(user_.IsShown("avatarPreviewWnd"));
  const auto model = runtime_.Model(preview::kModelId);
  EXPECT_EQ(model->actions.Last(preview::Action::kRequest)[kUserId], "7");

  Answer(Variant::Object({{preview::kType, preview::Type::kLargePicture},
                          {preview::kPath, files_.Write("me.png", PlainPng(kRed))}}));
  const auto window = user_.Find<IHVWin>("avatarPreviewWnd");
  // The window's rectangle includes its border, so that is taken off before the place of the
  // visible body is compared.
  const RECT body = hv::Deflate(window->GetScreenRect(), window->GetBorderInsets());
  EXPECT_EQ(hv::CenterOf(body).x, hv::CenterOf(avatar_->GetScreenRect()).x);
  EXPECT_EQ(body.top, avatar_->GetScreenRect().bottom + 30);
  EXPECT_EQ(PixelOf(FindChildFrame(window, L"headFrame"), 1, 1), kRed);
  // The preview must not become the active window, or hovering would take the keyboard from the
  // user.
  EXPECT_NE(GetActiveWindow(), window->GetHwnd());

  // The waiting sign stays over the first picture until the model reports that loading is done.
  EXPECT_TRUE(user_.IsShown("waitingFrame"));
  model->EnterState(preview::State::kLoaded);
  EXPECT_FALSE(user_.IsShown("waitingFrame"));

  user_.MoveAway();
  user_.WaitUntilGone("avatarPreviewWnd");
}

TEST_F(AvatarPreview, APassingPointerAsksForNothing) {
  manager_.CreateAvatarFrame(window_.Find(L"other"));
  user_.Hover("head");
  // Stops one millisecond short of the delay. The pointer then moves to an avatar made without a
  // preview, so no request may come however long it rests there.
  user_.Advance(AvatarPreviewView::kShowDelayMs - 1);
  user_.Hover("other");
  user_.Advance(1000);
  EXPECT_EQ(runtime_.Models(preview::kModelId).size(), 1u);
  EXPECT_EQ(RequestCount(), 0);
}

TEST_F(AvatarPreview, ClosesWhenItsMemberLeaves) {
  user_.Hover("head");
  user_.Advance(AvatarPreviewView::kShowDelayMs);
  Answer(Variant::Object({{preview::kNickname, "AL"}}));
  user_.WaitForText("avatarPreviewWnd/avatarText", L"AL");
  // Destroying the avatar's frame must close the preview even though the pointer has not moved.
  avatar_->FinalDestroy();
  user_.WaitUntilGone("avatarPreviewWnd");
}

TEST(AvatarPreviewPlace, StaysInTheWorkArea) {
  constexpr RECT kWork = {0, 0, 1000, 800};
  // Centred under the avatar, the window would begin at 10 - 50 = -40, so it is moved right to 0.
  // Its top is the avatar's bottom, 20.
  EXPECT_EQ(PlaceAvatarPreview({100, 100}, {0, 0, 20, 20}, kWork), (RECT{0, 20, 100, 120}));
  // Here it would reach from 940 to 1040 and from 800 to 900, so it is moved back to end at 1000
  // and 800, although it then covers the avatar.
  EXPECT_EQ(PlaceAvatarPreview({100, 100}, {980, 780, 1000, 800}, kWork),
            (RECT{900, 700, 1000, 800}));
}

TEST(AvatarCache, AHitBeyondTheCapacityDropsTheLeastRecentlyUsed) {
  const PictureFiles files;
  AvatarTextureDataCache cache;
  // Keeps the first buffers alive, so that a buffer made later cannot have the same address and
  // pass for the old one.
  std::vector<ATL::CComPtr<IZRBuffer>> first;
  // Puts in one file more than the capacity. The cache does not trim itself yet.
  for (size_t i = 0; i <= AvatarTextureDataCache::kCapacity; ++i) {
    first.push_back(cache.Get(files.Write(std::to_string(i), std::vector<uint8_t>{1})));
  }
  // File 0 is still there. This hit makes it the most recently used and drops the oldest one left,
  // which is 1, while 2 and 3 stay.
  EXPECT_EQ(cache.Get(files.PathOf("0")), first[0]);
  EXPECT_EQ(cache.Get(files.PathOf("2")), first[2]);
  EXPECT_EQ(cache.Get(files.PathOf("3")), first[3]);
  // Asked for last, because this miss reads the file again and puts a new entry into the cache.
  EXPECT_NE(cache.Get(files.PathOf("1")), first[1]);
}

}  // namespace
