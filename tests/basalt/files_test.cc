#include "basalt/files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace basalt {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

class WriteWholeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SetFreeDiskSpaceForTests(std::nullopt);
    fs::remove_all(folder_);
  }

  bool Write(const std::string& text) {
    return WriteWholeFile(target_.wstring(),
                          {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }

  // Each zone's run has a process of its own.
  const fs::path folder_ =
      fs::temp_directory_path() / (L"orvane_whole_files_" + std::to_wstring(GetCurrentProcessId()));
  const fs::path target_ = folder_ / L"Plan.png";
};

// A disk that fills part way through a write: the file before it stays as it was, whole, and no
// part of the new one is left beside it; one that just has room takes the whole.
TEST_F(WriteWholeFileTest, AWriteThatDoesNotFitLeavesTheOldFileAsItWas) {
  const std::string old_contents(6000, 'o');
  const std::string new_contents(10000, 'n');
  const struct {
    bool old_file;
    std::optional<uint64_t> free;
    bool written;
  } kCases[] = {
      {false, std::nullopt, true}, {true, std::nullopt, true}, {true, 4096, false},
      {false, 4096, false},        {true, 0, false},           {false, 0, false},
      {true, 9999, false},         {true, 10000, true},
  };
  for (const auto& [old_file, free, written] : kCases) {
    SCOPED_TRACE(testing::Message() << "old file " << old_file << ", free "
                                    << (free ? std::to_string(*free) : "enough"));
    fs::remove(target_);
    if (old_file) ASSERT_TRUE(Write(old_contents));
    SetFreeDiskSpaceForTests(free);
    EXPECT_EQ(Write(new_contents), written);
    SetFreeDiskSpaceForTests(std::nullopt);

    const std::string left = Contents(target_);
    if (written) {
      EXPECT_TRUE(left == new_contents) << left.size() << " bytes";
    } else if (old_file) {
      EXPECT_TRUE(left == old_contents)
          << "the old file was not left whole: " << left.size() << " bytes";
    } else {
      EXPECT_FALSE(fs::exists(target_)) << "a part of the new file was left";
    }
    EXPECT_EQ(FilesIn(folder_).size(), old_file || written ? 1u : 0u) << "a draft was left";
  }
}

// A file of the user's goes where the user chose, or nowhere.
TEST_F(WriteWholeFileTest, MakesNoFolderThatIsNotThere) {
  const fs::path deep = folder_ / L"a" / L"b" / L"Plan.png";
  EXPECT_FALSE(WriteWholeFile(deep.wstring(), std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(fs::exists(folder_ / L"a"));
}

}  // namespace
}  // namespace basalt
