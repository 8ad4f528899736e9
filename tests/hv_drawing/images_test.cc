/*
 * Plays a tiny animated picture from a temporary file under a clock that moves only when told, and
 * checks when frames change and when results are reported. The fixture writes the file before the
 * test body and removes it afterwards. The large picture is different, since it is decoded on a
 * real worker thread, so that test waits in real time and runs the posted calls itself.
 */
#include "hv/images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/held_worker.h"

namespace Util::HV {
namespace {

// 2 x 1, with frames of 50 ms and 100 ms.
constexpr uint8_t kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0x80,
                            0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x21, 0xF9, 0x04,
                            0x04, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x21, 0xF9,
                            0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x00,
                            0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B};

class ImagePlayerTest : public testing::Test {
 protected:
  ImagePlayerTest() {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a player opens it.
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(kGif), sizeof(kGif));
  }
  ~ImagePlayerTest() override { std::filesystem::remove(path_); }

  // The process id keeps test processes that run side by side from sharing a file.
  const std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / (std::to_string(GetCurrentProcessId()) + ".gif");
  basalt::ManualClock clock_;
};

TEST_F(ImagePlayerTest, PlaysInALoopUnlessEmptied) {
  int frames = 0;
  ImagePlayer player(path_.native(), {.on_frame = [&] { ++frames; }});
  const xvisor::TexturePtr first = player.GetCurrentTexture();
  EXPECT_EQ(frames, 0);

  clock_.Advance(60);
  EXPECT_NE(player.GetCurrentTexture(), first);
  // That makes 160 ms. The two frames last 50 + 100 = 150 ms, so the loop has come round to the
  // very texture it began with.
  clock_.Advance(100);
  EXPECT_EQ(player.GetCurrentTexture(), first);
  EXPECT_EQ(frames, 3);

  player.EmptyResource();
  // Were the player still running, a second would bring many more frames.
  clock_.Advance(1000);
  EXPECT_EQ(player.GetCurrentTexture(), nullptr);
  EXPECT_EQ(frames, 3);

  player.ReloadResource();
  EXPECT_EQ(player.GetImageInfo(), (SIZE{2, 1}));
}

TEST_F(ImagePlayerTest, ReportsTheResultLaterAndMayBeDestroyedThen) {
  for (const bool exists : {true, false}) {
    std::optional<bool> result;
    std::optional<ImagePlayer> player;
    const auto on_loaded = [&](bool loaded) {
      // The player is destroyed from inside its own call, so it must not touch its members once
      // the callback returns.
      player.reset();
      result = loaded;
    };
    player.emplace(exists ? path_.native() : L"C:\\none.gif", ImagePlayer::Options{on_loaded});
    // A call during construction would come before the optional holds the player, so a result must
    // wait for a later turn, for a missing file too.
    EXPECT_EQ(result, std::nullopt);

    clock_.Advance(1000);
    EXPECT_EQ(result, exists);
  }
}

// A large picture holds no window while it is decoded: the worker does it, at the size at which
// it is shown, and the player tells of it on a later turn.
TEST_F(ImagePlayerTest, DecodesALargePictureOnAWorker) {
  const std::filesystem::path large = path_.parent_path() / (path_.stem().native() + L"large.png");
  ASSERT_TRUE(xvisor::SavePng(
      xvisor::Texture(3000, 1500, std::vector<xvisor::Pixel>(3000 * 1500, 0xFF2878DC)), large));
  std::optional<bool> result;
  // The worker is held before the player exists, so the decoding cannot finish ahead of the checks
  // below.
  test::HeldWorker worker(kPictureWorker);
  ImagePlayer player(large.native(), {.on_loaded = [&](bool loaded) { result = loaded; },
                                      .container_size = {300, 300}});
  clock_.Advance(1);
  EXPECT_EQ(result, std::nullopt) << "decoded on the window's thread";
  EXPECT_EQ(player.GetCurrentTexture(), nullptr);
  worker.Release();
  // The worker takes real time, which the manual clock cannot advance. The turns are limited to
  // 60,000, so a lost result fails the test and does not hang it.
  for (int turn = 0; turn < 60'000 && !result; ++turn) {
    Sleep(1);
    basalt::RunPostedCalls();
  }
  EXPECT_EQ(result, true);
  // 3000 x 1500 fitted into 300 x 300 is a tenth of the size, and that is the size reported.
  EXPECT_EQ(player.GetImageInfo(), (SIZE{300, 150}));
  std::filesystem::remove(large);
}

TEST(ImagesTest, ReadsSizesAndIcons) {
  EXPECT_EQ(GetImageSize(L"res:app\\logo_word.png"), (SIZE{124, 30}));
  EXPECT_EQ(GetImageSize(L"res:app\\app.ico"), (SIZE{256, 256}));
  EXPECT_EQ(GetImageSize(L"C:\\none.png"), SIZE{});

  const basalt::UniqueIcon icon = LoadIconEx(L"platformres:app\\app.ico", 16);
  const xvisor::TexturePtr look = xvisor::Texture::FromIcon(icon.Get(), {16, 16});
  ASSERT_TRUE(look);
  EXPECT_EQ(look->PixelAt(0, 0), 0u);
  // The top byte of a pixel is its alpha: the middle is opaque, the corner above fully
  // transparent.
  EXPECT_EQ(look->PixelAt(8, 8) >> 24, 0xFFu);
}

}  // namespace
}  // namespace Util::HV
