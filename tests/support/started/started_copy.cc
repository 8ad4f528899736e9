/*
 * Copies the helper program from beside the test executable into a new temporary folder, and reads
 * back the record that a start leaves next to the copy.
 */
#include "support/started/started_copy.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "basalt/resources.h"
#include "support/files.h"

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path NewFolder() {
  static int made = 0;
  // The process id keeps test runs apart and the counter keeps copies apart: process 812 makes
  // started-812-1, then started-812-2.
  const fs::path folder =
      fs::temp_directory_path() /
      ("started-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made));
  fs::create_directories(folder);
  return folder;
}

}  // namespace

StartedCopy::StartedCopy(const std::wstring& file_name)
    : folder_(NewFolder()), path_((folder_ / file_name).wstring()) {
  const fs::path tests = fs::path(basalt::ModulePathOf(GetModuleHandleW(nullptr))).parent_path();
  fs::copy_file(tests / L"started_program.exe", path_);
}

StartedCopy::~StartedCopy() { RemoveTree(folder_); }

std::optional<std::string> StartedCopy::Arguments() const {
  std::ifstream record(fs::path(path_ + L".started"), std::ios::binary);
  // No record means no start; a start without arguments gives an empty string instead.
  if (!record) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(record), {});
}

}  // namespace test
