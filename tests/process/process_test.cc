// The real program and its DLLs, in processes of their own.

#include <windows.h>

#include <gmock/gmock.h>
#include <shlobj.h>

#include <deque>
#include <filesystem>
#include <fstream>

#include "basalt/handles.h"
#include "basalt/resources.h"
#include "contract/launcher.h"
#include "contract/pages.h"
#include "hv/window.h"
#include "support/files.h"
#include "support/programs.h"

namespace {

namespace fs = std::filesystem;
using namespace contract::launcher;
using basalt::UniqueHandle;

// The limit for a single wait, 15 seconds; a test with several waits can take longer.
constexpr DWORD kPatienceMs = 15000;
constexpr wchar_t kProgram[] = L"zazozadov.exe";
// The system's window class for dialog boxes, which message boxes use too.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kMeetingLink[] = L"orvane://page/inmeeting?meeting_code=123456789";

// Tries the condition at once and then about every 10 ms. The last result is returned as it is, so
// a window handle can be used directly, and null or false means that the time ran out.
template <class Condition>
auto WaitFor(Condition condition) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  auto result = condition();
  for (; !result && GetTickCount64() < deadline; result = condition()) Sleep(10);
  return result;
}

fs::path InstallFolder() {
  return fs::path(basalt::ModulePathOf(GetModuleHandleW(nullptr))).parent_path();
}

fs::path DataFolder() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return fs::path(folder) / "Brovik" / "Orvane";
}

// Counts lines over all the log files, so a line that holds the text twice counts once.
int CountInLog(std::string_view text) {
  int count = 0;
  // Until the program has made the folder, the iterator reports an error here instead of throwing,
  // and the count is 0. Waits can therefore poll the log from the start.
  std::error_code none_yet;
  for (const auto& entry : fs::directory_iterator(DataFolder() / "Logs", none_yet)) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) count += line.find(text) != line.npos;
  }
  return count;
}

// A process that is still running after the wait gives STILL_ACTIVE, so a comparison with 0 fails
// in that case too.
DWORD ExitCodeOf(const UniqueHandle& process) {
  WaitForSingleObject(process.Get(), kPatienceMs);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.Get(), &code);
  return code;
}

HWND WaitForWindow(const wchar_t* class_name, const wchar_t* title = nullptr) {
  // FindWindowW finds hidden windows as well, so visibility is checked separately. A null handle
  // is not visible either, and the polling goes on.
  return WaitFor([=] {
    const HWND window = FindWindowW(class_name, title);
    return IsWindowVisible(window) ? window : nullptr;
  });
}

HWND WaitForMainWindow() { return WaitForWindow(hv::kWindowClassName, L"Orvane"); }

class ProcessTest : public testing::Test {
 protected:
  // The logs lie in this folder, so the counts in a test start from zero.
  ProcessTest() { test::RemoveTree(DataFolder()); }
  // The launcher first, or it might answer the client's end.
  ~ProcessTest() override {
    Own(FindWindowW(kLauncherMarker, nullptr));
    Own(Receiver());
    // A client that has no receiver yet, or no longer, would still be found by the next test.
    EnumWindows(
        [](HWND window, LPARAM test) {
          // EnumWindows goes through the top-level windows of every process; the class picks the
          // client's, and the process id leaves out windows of the test itself.
          wchar_t name[64] = {};
          GetClassNameW(window, name, static_cast<int>(std::size(name)));
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          if (std::wstring_view(name) == hv::kWindowClassName && process != GetCurrentProcessId()) {
            reinterpret_cast<ProcessTest*>(test)->Own(window);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
    for (const UniqueHandle& process : processes_) {
      TerminateProcess(process.Get(), EXIT_FAILURE);
      // TerminateProcess returns before the process is gone. Without the wait the next test could
      // still find its windows or meet its open log files.
      WaitForSingleObject(process.Get(), kPatienceMs);
    }
  }

  const UniqueHandle& Start(std::wstring arguments = {}, const fs::path& folder = InstallFolder()) {
    // The path is quoted because the folder may contain spaces. The arguments are passed on as
    // they stand, so quoting them is the caller's part.
    UniqueHandle& process = processes_.emplace_back(
        test::StartProgram(L'"' + (folder / kProgram).wstring() + L"\" " + arguments));
    EXPECT_TRUE(process) << "error " << GetLastError();
    return process;
  }

  // The process of a window.
  const UniqueHandle& Own(HWND window) {
    // Stays 0 for a null window. OpenProcess then fails and an empty handle is stored, which the
    // destructor's calls merely reject.
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return processes_.emplace_back(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
  }

  // A message-only window is not among those that EnumWindows lists, so it is looked up under
  // HWND_MESSAGE.
  static HWND Receiver() { return FindWindowExW(HWND_MESSAGE, nullptr, kInstanceMarker, nullptr); }

  // Tests keep the references from Start and Own while more processes are added. A deque leaves
  // them valid on emplace_back; a vector could move its elements.
  std::deque<UniqueHandle> processes_;
};

TEST_F(ProcessTest, PlainStartRelaunchesRunsAndQuitsCleanly) {
  EXPECT_EQ(ExitCodeOf(Start(L"orvane://unknown?a=\"b c\"")), 0u);
  const HWND window = WaitForMainWindow();
  ASSERT_TRUE(window);
  // Both handles are opened before the window is closed, since the exit code of an ended process
  // can be read only through a handle that is already held.
  const UniqueHandle& launcher = Own(FindWindowW(kLauncherMarker, nullptr));
  const UniqueHandle& client = Own(window);
  EXPECT_NE(GetProcessId(launcher.Get()), GetProcessId(client.Get()));
  EXPECT_EQ(CountInLog("launch URL not understood"), 1);

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCodeOf(client), 0u);
  EXPECT_EQ(ExitCodeOf(launcher), 0u);
  EXPECT_EQ(CountInLog("~LoadingController"), 1);
}

// Else the client would run with no launcher to restart it.
TEST_F(ProcessTest, APlainStartNamingAParentStillGoesThroughTheLauncher) {
  // Windows process ids are multiples of four, so 1 names no process, while the test's own id
  // names one that runs but is not the launcher.
  for (const DWORD named : {DWORD{1}, GetCurrentProcessId()}) {
    EXPECT_EQ(ExitCodeOf(Start(L"--ppid=" + std::to_wstring(named))), 0u) << named;
    const HWND window = WaitForMainWindow();
    ASSERT_TRUE(window);
    const UniqueHandle& launcher = Own(FindWindowW(kLauncherMarker, nullptr));
    ASSERT_TRUE(launcher) << named;
    PostMessageW(window, WM_CLOSE, 0, 0);
    // This wait also keeps the second pass from finding the launcher of the first.
    EXPECT_EQ(ExitCodeOf(launcher), 0u) << named;
  }
}

TEST_F(ProcessTest, SecondStartHandsOverItsUrlAndRaisesTheFirstWindow) {
  // Started with kStartup, the process stays and is the launcher itself; a plain start ends after
  // passing the work on.
  Start(std::wstring(kStartup));
  const HWND window = WaitForMainWindow();
  ASSERT_TRUE(window);
  // The first page brings the window up as it comes, which would undo a minimising before it.
  ASSERT_TRUE(WaitFor([] { return CountInLog(contract::page::kGuide) > 0; }));
  PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // The command is only posted. Without this wait the window might not be minimised yet, and the
  // check for its return would pass at once.
  ASSERT_TRUE(WaitFor([&] { return IsIconic(window); }));

  EXPECT_EQ(ExitCodeOf(Start(kMeetingLink)), 0u);
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(window); }));
  EXPECT_EQ(CountInLog("launch URL accepted"), 1);
  // Still one login, so the second start has not brought up another client.
  EXPECT_EQ(CountInLog("system login user"), 1);
}

TEST_F(ProcessTest, RestartCodeStartsTheClientAgainWithoutItsUrl) {
  const UniqueHandle& launcher = Start(L"--command=startup --originalcmd=orvane://unknown");
  const UniqueHandle& first = Own(WaitForMainWindow());
  // The launcher decides by the client's exit code, and TerminateProcess lets the test choose that
  // code.
  TerminateProcess(first.Get(), kRestartExitCode);
  ASSERT_TRUE(WaitFor([] { return CountInLog("system login user") == 2; }));

  PostMessageW(WaitForMainWindow(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCodeOf(launcher), 0u);
  // The client ran twice but the log mentions a launch URL once, so the second run did not get it.
  EXPECT_EQ(CountInLog("launch URL"), 1);
}

TEST_F(ProcessTest, HostileHandOffsLeaveTheClientRunning) {
  const UniqueHandle& launcher = Start(std::wstring(kStartup));
  const HWND window = WaitForMainWindow();
  ASSERT_TRUE(window);

  // A megabyte of UTF-16. Wine delivers no message that is much larger.
  constexpr size_t kHalfMillion = 500000;
  // The last payload is 65,536 high surrogates without their low halves, which is not valid
  // UTF-16.
  const std::wstring payloads[] = {
      L"",
      L"x orvane://unterminated",
      L"x orvane://" + std::wstring(kHalfMillion, L'a'),
      L"x --ruvion=*%$#",
      L"x --ruvion=" + std::wstring(kHalfMillion, L'/'),
      L"\"x \"\"orvane://a \"\\",
      std::wstring(1 << 16, L'\xD800'),
  };
  for (const HWND target : {Receiver(), FindWindowW(kLauncherMarker, nullptr)}) {
    for (std::wstring payload : payloads) {
      const auto bytes = static_cast<DWORD>(payload.size() * sizeof(wchar_t));
      // The second size is odd and so does not divide into whole characters. The extra byte is
      // still inside the string's buffer, in its terminator; for the empty payload the sizes are 0
      // and 1.
      for (const DWORD size : {bytes, bytes + 1}) {
        COPYDATASTRUCT data{.cbData = size, .lpData = payload.data()};
        // The call returns 0 when the target is gone or does not answer in time, so each message
        // also shows that the one before did not stop it.
        ASSERT_TRUE(SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                        SMTO_BLOCK, kPatienceMs, nullptr))
            << size << " bytes";
      }
    }
  }
  // Eight messages carry a --ruvion value: two payloads, two sizes, two targets. Only a lower
  // bound is asked of the log.
  EXPECT_GE(CountInLog("ruvion json base64decode err"), 2);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(ExitCodeOf(launcher), 0u);
}

TEST_F(ProcessTest, LauncherIgnoresThePathsOnItsCommandLine) {
  Start(
      L"--command=startup --target=C:\\a.dll --originalcmd= --shell=C:\\a.exe --module=C:\\b.dll");
  EXPECT_TRUE(WaitForMainWindow());
}

TEST_F(ProcessTest, LauncherWithoutAWindowGivesTheErrorDialog) {
  // The marker names both a mutex and a window class. With the mutex present and no such window,
  // the program sees a launcher that it cannot reach.
  const UniqueHandle marker(CreateMutexW(nullptr, FALSE, kLauncherMarker));
  const UniqueHandle& process = Start();
  const HWND dialog = WaitForWindow(kDialogClass, L"Orvane");
  ASSERT_TRUE(dialog);
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_NE(ExitCodeOf(process), STILL_ACTIVE);
}

// A file that is missing, or a pack cut to half its size.
TEST_F(ProcessTest, DamagedResourceFilesShowTheMessageAndEndTheProcess) {
  const struct {
    const char* file;
    bool cut;
    const char* logged;
  } kCases[] = {
      {"Xtml.rdb", false, "get file attribute error"},
      {"Res.rdb", true, "a resource pack cannot be read whole"},
  };
  for (const auto& [name, cut, logged] : kCases) {
    const fs::path folder = DataFolder() / "damaged";
    // Each case needs a whole copy of the installation, without the damage of the case before.
    test::RemoveTree(folder);
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(InstallFolder())) {
      const fs::path& entry = file.path();
      // Other programs beside the tested one, such as this test, are not copied.
      if (entry.extension() == ".exe" && entry.filename() != kProgram) continue;
      fs::copy(entry, folder / entry.filename(), fs::copy_options::recursive);
    }
    const fs::path damaged = folder / "resource" / "Default" / name;
    if (cut) {
      fs::resize_file(damaged, fs::file_size(damaged) / 2);
    } else {
      ASSERT_TRUE(fs::remove(damaged));
    }

    const UniqueHandle& launcher = Start(std::wstring(kStartup), folder);
    const HWND box = WaitForWindow(kDialogClass, L"程序初始化异常");
    ASSERT_TRUE(box) << name;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(ExitCodeOf(launcher), 0u) << name;
    // The logs are kept between the two cases, but each looks for a text of its own, so one line
    // is expected both times.
    EXPECT_EQ(CountInLog(logged), 1) << name;
  }
}

}  // namespace
