#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/shell/recording_shell.h"

namespace test {

// The whole client on a fresh demo back end, inside the test's process. Start-up and teardown are
// the product's own, and leave their mark on the process: use orvane_tests(GUI ISOLATED ...).
//
//   test::Client client;
//   demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
//   client.Start();
//   client.user.Click("JoinBtn");
class Client {
 public:
  Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  // Quits, so that every test also checks the teardown.
  ~Client();

  // Returns when the splash is over.
  void Start(std::wstring launch_argument = {});
  // As a second start of the program does.
  void HandOff(std::wstring launch_argument = {});
  // Waits for the client to end by itself, and answers its exit code.
  int WaitForExit();
  void Quit();
  // Only the demo's saved state stays.
  void Restart();
  // Scrolls home's list of coming meetings, which loads a page at a time, until the row that
  // shows `text` lies whole in it.
  void ScrollHomeTo(const Target& text);
  // The window of all the dates of the recurring meeting of that subject, through the menu of its
  // row on home.
  void OpenSeriesWindow(const std::wstring& subject);
  // The row of home's list of coming meetings that shows that subject, when it shows.
  hv::Ref<IHVFrame> HomeRowOf(const std::wstring& subject);

  bool running() const { return started_ && !exit_code_; }

  DemoWorld world;
  RecordingShell shell;
  Driver user;

 private:
  bool started_ = false;
  std::optional<int> exit_code_;
};

}  // namespace test
