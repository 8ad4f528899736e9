/*
 * Gives each test a demo back end with a data folder of its own, and takes both away again.
 */
#include "support/demo/demo_world.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "demo/core/world.h"
#include "demo/meeting/meeting_life.h"
#include "support/files.h"

namespace test {

namespace fs = std::filesystem;

DemoWorld::DemoWorld() {
  static int count = 0;
  // The process id keeps parallel test processes apart, the counter several worlds in one process.
  data_directory_ = fs::temp_directory_path() / ("orvane-" + std::to_string(GetCurrentProcessId()) +
                                                 "-" + std::to_string(++count));
  // Process ids are used again, so an earlier run may have left a folder of this name.
  RemoveTree(data_directory_);
  fs::create_directories(data_directory_);
  Restart();
}

DemoWorld::~DemoWorld() {
  // The back end stops first, so that it is not running on a folder that is being removed.
  demo::World::Stop();
  RemoveTree(data_directory_);
}

void DemoWorld::Restart() {
  demo::World::Start(data_directory_);
  demo::World::Get<demo::MeetingLife>().SetEnabled(false);
}

std::string DemoWorld::ReadLog() const {
  std::string text;
  for (const auto& entry : fs::directory_iterator(data_directory_ / "Logs")) {
    std::ifstream file(entry.path());
    text.append(std::istreambuf_iterator<char>(file), {});
  }
  return text;
}

}  // namespace test
