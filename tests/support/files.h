#pragma once

#include <filesystem>

namespace test {

// Removes what it can. std::filesystem::remove_all never returns while one of the files is open.
void RemoveTree(const std::filesystem::path& folder);

}  // namespace test
