/*
 * Removes a folder tree depth first, listing a folder's children in full before removing the
 * first, and passing over errors.
 */
#include "support/files.h"

#include <vector>

namespace test {

namespace fs = std::filesystem;

void RemoveTree(const fs::path& folder) {
  std::error_code ignored;
  const std::vector<fs::path> children(fs::directory_iterator(folder, ignored), {});
  for (const fs::path& child : children) RemoveTree(child);
  fs::remove(folder, ignored);
}

}  // namespace test
