/*
 * Copies a part of the screen into a PNG file and reads it back to compare its size and colour,
 * then checks that a bad area or path is refused. It needs a real window on the screen to copy
 * from.
 */
#include "ui/whiteboard/screen_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "hv/window.h"
#include "support/files.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "xvisor/texture.h"

namespace {

// The process id in the folder's name keeps test processes running at the same time apart.
class ScreenImageTest : public testing::Test {
 protected:
  ScreenImageTest() { std::filesystem::create_directories(folder_); }
  ~ScreenImageTest() override { test::RemoveTree(folder_); }

  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("screen-image-" + std::to_string(GetCurrentProcessId()));
};

TEST_F(ScreenImageTest, WritesWhatTheScreenShowsThere) {
  test::TestWindow window(R"(<window size="200 120" background="#FF3C33"/>)");
  test::Driver user;
  const RECT shown = user.Find(window.get())->GetScreenRect();
  // 100 by 50 pixels, wholly inside the 200 by 120 window, so nothing from behind it gets into the
  // picture.
  const RECT inside = {shown.left + 40, shown.top + 40, shown.left + 140, shown.top + 90};
  const std::filesystem::path file = folder_ / "screen.png";
  ASSERT_TRUE(SaveScreenImage(inside, file));

  std::ifstream stream(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                   std::istreambuf_iterator<char>());
  const xvisor::TexturePtr picture = xvisor::DecodeImage(bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 100);
  EXPECT_EQ(picture->height(), 50);
  EXPECT_EQ(picture->PixelAt(50, 25), 0xFFFF3C33u);
}

TEST_F(ScreenImageTest, AnEmptyAreaOrAnUnwritableFileWritesNothing) {
  // Left equals right, so the area is 40 high but has no width.
  EXPECT_FALSE(SaveScreenImage({10, 10, 10, 50}, folder_ / "empty.png"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "empty.png"));
  // The area is good here; the folders do not exist, and they are not made for the caller.
  EXPECT_FALSE(SaveScreenImage({0, 0, 20, 20}, folder_ / "missing" / "deep" / "file.png"));
}

}  // namespace
