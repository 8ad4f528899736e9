#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "basalt/files.h"

namespace test {

// Removes what it can. std::filesystem::remove_all never returns while one of the files is open.
void RemoveTree(const std::filesystem::path& folder);

// While it lives, the user's files are written as to a disk with only `free` bytes left.
class FullDisk {
 public:
  explicit FullDisk(uint64_t free) { basalt::SetFreeDiskSpaceForTests(free); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { basalt::SetFreeDiskSpaceForTests(std::nullopt); }
};

}  // namespace test
