#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test {

// A copy of started_program.exe under a name of the test's choosing, in a folder of its own that
// goes with this object. The copy notes each of its starts.
//
//   test::StartedCopy installer(L"setup.exe");
//   ...start installer.path()...
//   user.WaitUntil([&] { return installer.Arguments().has_value(); });
class StartedCopy {
 public:
  explicit StartedCopy(const std::wstring& file_name);
  StartedCopy(const StartedCopy&) = delete;
  StartedCopy& operator=(const StartedCopy&) = delete;
  ~StartedCopy();

  const std::wstring& path() const { return path_; }
  // Those of its latest start; none before it started.
  std::optional<std::string> Arguments() const;

 private:
  const std::filesystem::path folder_;
  const std::wstring path_;
};

}  // namespace test
