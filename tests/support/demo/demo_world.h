#pragma once

#include <filesystem>
#include <string>

namespace test {

// A fresh demo back end with an empty data folder, for as long as this object lives. The UI takes
// it for the application SDK; the test reaches its objects through demo::World::Get.
class DemoWorld {
 public:
  DemoWorld();
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;
  ~DemoWorld();

  // As if the client had been quit and started again: only the data folder stays.
  void Restart();

  const std::filesystem::path& data_directory() const { return data_directory_; }
  // All that the log files hold.
  std::string ReadLog() const;

 private:
  std::filesystem::path data_directory_;
};

}  // namespace test
