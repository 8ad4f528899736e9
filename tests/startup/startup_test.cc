/*
 * Runs the whole client from start to exit and checks what shows from outside: exit codes, a named
 * mutex, the log, the environment and the windows on screen. Whatever a start should meet, such as
 * a signed-in account, a long PATH or a damaged state file, is put in place before Start.
 * World::Get reaches the client's own objects without going through its windows.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "basalt/handles.h"
#include "contract/launcher.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/core/text.h"
#include "support/client/client.h"
#include "util/app_system.h"
#include "util/text.h"

namespace {

using demo::World;
using testing::HasSubstr;

bool RunningMutexExists() {
  // OpenMutexW opens a mutex only if it already exists, so the probe cannot create what it looks
  // for. The handle is closed before the function returns; if it stayed open, the first call would
  // keep the mutex alive past the client's exit.
  return static_cast<bool>(basalt::UniqueHandle(
      OpenMutexW(SYNCHRONIZE, FALSE,
                 L"Global\\ORVANE_APP_RUNNING_MUTEX_1{32AA7676-C369-4485-A76C-969C5AF4391D}")));
}

TEST(StartupTest, RunsUntilTheMainWindowIsClosed) {
  test::Client client;
  client.Start();
  EXPECT_TRUE(RunningMutexExists());
  client.user.Click("LoadingWnd/closebutton");
  EXPECT_EQ(client.WaitForExit(), 0);
  EXPECT_FALSE(RunningMutexExists());
  EXPECT_THAT(client.world.ReadLog(), HasSubstr("system login user: "));
}

TEST(StartupTest, RestartRequestEndsTheRunWithItsCode) {
  test::Client client;
  client.Start();
  util::app::QuitForRestart();
  EXPECT_EQ(client.WaitForExit(), contract::launcher::kRestartExitCode);
}

TEST(StartupTest, SecondStartShowsAHiddenMainWindow) {
  test::Client client;
  client.Start();
  // Held to the end of the test: the close button then takes the window away while the client runs
  // on, so HandOff meets a running client.
  const auto meeting = World::Get<demo::Client>().KeepRunning();
  client.user.Click("LoadingWnd/closebutton");
  client.user.WaitUntilGone("LoadingWnd");
  client.HandOff();
  client.user.WaitUntilShown("LoadingWnd");
}

TEST(StartupTest, StaysSignedInOverARestartAndShowsTheBackEndsToasts) {
  test::Client client;
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  client.Restart();
  EXPECT_TRUE(World::Get<demo::Account>().signed_in());
  World::Get<demo::Client>().Toast("Welcome back");
  client.user.WaitUntilShown(test::Text(L"Welcome back"));
}

TEST(StartupTest, KeepsAllOfALongSearchPath) {
  const std::wstring path = L"C:\\windows\\system32;C:\\" + std::wstring(3000, L'x');
  SetEnvironmentVariableW(L"PATH", path.c_str());
  test::Client client;
  client.Start();
  // The old path has 23 + 3000 = 3023 characters, so the buffer takes 6046. When the value fits,
  // GetEnvironmentVariableW returns its length without the terminating null, and resize cuts the
  // buffer to that; leftover nulls would make ends_with fail.
  std::wstring extended(2 * path.size(), L'\0');
  extended.resize(GetEnvironmentVariableW(L"PATH", extended.data(), extended.size()));
  EXPECT_TRUE(extended.ends_with(L"\\bin\";" + path));
}

// Two quick starts check the same files: the moment that the other start holds one is no damage.
TEST(StartupTest, AFileHeldForAMomentByAnotherStartIsNoDamage) {
  std::wstring file(MAX_PATH, L'\0');
  file.resize(GetModuleFileNameW(nullptr, file.data(), MAX_PATH));
  file = file.substr(0, file.find_last_of(L'\\') + 1) + L"resources\\orvane.res";
  // A share mode of 0 refuses every other open of the file until this handle is closed, which the
  // thread below does after 150 ms.
  basalt::UniqueHandle held(
      CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  std::thread other_start([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    held.Reset();
  });
  test::Client client;
  client.Start();
  other_start.join();
  EXPECT_THAT(client.shell.messages, testing::IsEmpty());
}

// The damaged file stays beside the new one for whoever wants to see what it held, and the user
// hears once that the settings are gone.
TEST(StartupTest, KeepsADamagedSavedStateAndSaysOnceThatItCouldNotBeRead) {
  test::Client client;
  const std::filesystem::path state = client.world.data_directory() / L"demo_state.json";
  const std::string damaged = R"({"account":{"signed_in":tr)";
  // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk before
  // the world restarts.
  std::ofstream(state, std::ios::binary) << damaged;
  client.world.Restart();
  client.Start();
  const test::Target notice =
      test::Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_SAVED_STATE_DAMAGED")));
  client.user.WaitUntilShown(notice);
  EXPECT_FALSE(World::Get<demo::Account>().signed_in());

  // Signing in gives the client a new state to save. The kept copy must still hold the damaged
  // bytes after that, and the next start must read the new state without a notice.
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  std::ifstream kept(client.world.data_directory() / L"demo_state.damaged.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

  client.Restart();
  EXPECT_TRUE(World::Get<demo::Account>().signed_in());
  EXPECT_FALSE(client.user.IsShown(notice));
}

// The notice of a damaged saved state over the sign-in page, as the user first sees the client.
TEST(StartupGallery, DamagedSavedState) {
  test::Client client;
  std::ofstream(client.world.data_directory() / L"demo_state.json", std::ios::binary) << "{";
  client.world.Restart();
  client.Start();
  client.user.WaitUntilShown(
      test::Text(util::Utf8ToUtf16(demo::Text("IDS_DEMO_SAVED_STATE_DAMAGED"))));
  client.user.Shoot("startup_damaged_state");
}

}  // namespace
