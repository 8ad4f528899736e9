// Each disabled test commits one fault. The last test runs them in child processes and reads what
// they are told. To see a report in full: scripts/test harness/DISABLED_

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "basalt/diagnostics.h"
#include "basalt/i18n.h"
#include "basalt/resources.h"
#include "basalt/timer.h"
#include "support/gui/test_window.h"
#include "support/problem_log.h"
#include "support/time_limit.h"
#include "taskloom/message_window.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Show is virtual, so calling it reads the object before anything is written. The live member
// makes each view count under the kind "view", the name that the leak report gives.
struct View {
  virtual ~View() = default;
  virtual void Show() { shown = true; }

  basalt::LiveObject live{"view"};
  std::shared_ptr<View> child;
  bool shown = false;
};

// The view is destroyed on return, so the caller gets an address whose memory is already released.
// Reading it back through a volatile keeps the compiler from working out where the pointer came
// from.
View* DeletedView() {
  const auto view = std::make_unique<View>();
  View* volatile address = view.get();
  return address;
}

TEST(Fault, DISABLED_UseAfterFree) { DeletedView()->Show(); }

// Unlike the call above, this touches a plain field and reads nothing first, so it is reported as
// a write.
TEST(Fault, DISABLED_WriteAfterFree) { DeletedView()->shown = true; }

TEST(Fault, DISABLED_DoubleDelete) { ::operator delete(DeletedView()); }

TEST(Fault, DISABLED_CrashInWindowProcedure) {
  const TaskLoom::MessageWindow window(L"Faulty", [](UINT message, WPARAM, LPARAM) {
    // SendMessageW calls the procedure directly, so the fault happens inside a callback from the
    // system and must still be reported in full.
    if (message == WM_APP) DeletedView()->Show();
    return false;
  });
  SendMessageW(window.handle(), WM_APP, 0, 0);
}

TEST(Fault, DISABLED_Overflow) {
  int number = INT_MAX;
  EXPECT_NE(number + 1, 0);
}

TEST(Fault, DISABLED_LeakedView) {
  const auto view = std::make_shared<View>();
  // The view now owns itself: when the local pointer goes, the count falls from 2 to 1 and never
  // to 0.
  view->child = view;
}

TEST(Fault, DISABLED_LeakedTimer) {
  // Being static, the timer is still running when the test body ends.
  static basalt::Timer timer;
  timer.StartRepeating(1000, [] {});
}

TEST(Fault, DISABLED_MissingString) { ZRLoadString(L"IDS_NO_SUCH_TEXT"); }

TEST(Fault, DISABLED_Hang) {
  test::SetTimeLimit(std::chrono::milliseconds(1));
  // Never returns, so only the time limit can end this test.
  Sleep(INFINITE);
}

// Kept busy rather than waiting: each message posts the next.
TEST(Fault, DISABLED_HangInAStormOfMessages) {
  test::SetTimeLimit(std::chrono::milliseconds(200));
  test::SetHangNote("a storm");
  // WM_APP is 0x8000, so this is the 0x8007 that the report is expected to name.
  constexpr UINT kAgain = WM_APP + 7;
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  PostMessageW(window, kAgain, 0, 0);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0);) {
    if (message.message == kAgain) PostMessageW(window, kAgain, 0, 0);
  }
}

TEST(Fault, DISABLED_FailsWithAWindowShown) {
  const test::TestWindow window(R"(<window name="Shown" size="120 80" background="accent"/>)");
  // Does not leave the test, and the window is still up at this point, so the picture has
  // something to show.
  ADD_FAILURE() << "on purpose";
}

// What the child printed; empty when it passed.
std::string FailureOf(const std::wstring& fault) {
  // A new name each time: a system process that the child starts may keep the file open.
  const auto log =
      std::filesystem::temp_directory_path() / (fault + std::to_wstring(GetTickCount64()));
  // The type info of View lies in this program, so the path found is its own. The word call keeps
  // the quoted path from being the first thing on the command line, where cmd would strip the
  // outer quotes. Both output streams go into the log.
  const std::wstring command =
      L"call \"" + basalt::ModulePathOf(&typeid(View)) +
      L"\" --gtest_also_run_disabled_tests --gtest_filter=Fault.DISABLED_" + fault + L" >\"" +
      log.wstring() + L"\" 2>&1";
  // An exit code of 0 means that the fault went unnoticed. The empty text then fails the caller's
  // search for a message.
  if (_wsystem(command.c_str()) == 0) return {};
  std::ostringstream output;
  output << std::ifstream(log).rdbuf();
  return output.str();
}

TEST(StandingChecks, EachFaultFailsItsTestAndSaysWhy) {
  const struct {
    const wchar_t* fault;
    const char* message;
  } kCases[] = {
      {L"UseAfterFree", "Use after free"},
      {L"UseAfterFree", "#0 harness_tests.exe+0x"},
      {L"WriteAfterFree", "Write after free"},
      {L"DoubleDelete", "Double delete"},
      {L"CrashInWindowProcedure", "Use after free"},
      {L"Overflow", "signed overflow"},
      {L"LeakedView", "Leak: 1 of the kind \"view\""},
      {L"LeakedTimer", "Leak: 1 of the kind \"timer\""},
      {L"MissingString", "IDS_NO_SUCH_TEXT"},
      {L"Hang", "reached its time limit"},
      {L"HangInAStormOfMessages", "of 0x8007 to a window of the class Static"},
      {L"HangInAStormOfMessages", "It had begun: a storm"},
  };
  // Each row starts a child of its own, so a fault with two expected messages is run twice.
  for (const auto& [fault, message] : kCases) EXPECT_THAT(FailureOf(fault), HasSubstr(message));
}

// Each run of the tests has a folder of its own for them, so that one run never clears another's.
TEST(StandingChecks, AFailureLeavesItsPictureInTheFolderOfItsRun) {
  const wchar_t* folder = _wgetenv(L"ORVANE_FAILURES");
  // Stops the test here, since a path cannot be built from a null pointer.
  ASSERT_TRUE(folder);
  const std::filesystem::path run(folder);
  EXPECT_EQ(run.parent_path().filename().string(), "failures");
  const std::string picture = "Fault.DISABLED_FailsWithAWindowShown.png";
  EXPECT_THAT(FailureOf(L"FailsWithAWindowShown"),
              HasSubstr("Screenshot: build/failures/" + run.filename().string() + "/" + picture));
  // Succeeds only if the file was there, so this both proves that the picture was written and
  // clears it away.
  EXPECT_TRUE(std::filesystem::remove(run / picture));
}

TEST(StandingChecks, AProblemThatIsTakenDoesNotFailTheTest) {
  test::ProblemLog problems;
  // Reported while the log exists; taking the text out of the log is what keeps this test from
  // failing.
  basalt::ReportProblem("expected");
  EXPECT_THAT(problems.Take(), ElementsAre("expected"));
}

}  // namespace
