#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "basalt/diagnostics.h"
#include "basalt/timer.h"
#include "support/crash_report.h"
#include "support/heap/checked_heap.h"
#include "support/time_limit.h"

namespace {

// What every test is held to without asking for it.
class StandingChecks : public testing::EmptyTestEventListener {
 private:
  void OnTestStart(const testing::TestInfo& info) override {
    test::SetTimeLimit(test::kDefaultTimeLimit);
    alive_before_ = basalt::LiveObject::Counts();
    basalt::SetProblemObserver([&info](const std::string& text) {
      ADD_FAILURE_AT(info.file(), info.line()) << "Problem reported: " << text;
    });
  }

  // The fixture has been destroyed by now.
  void OnTestEnd(const testing::TestInfo& info) override {
    basalt::RunPostedCalls();
    for (const auto& [kind, count] : basalt::LiveObject::Counts()) {
      if (const int leaked = count - alive_before_[kind]; leaked > 0) {
        ADD_FAILURE_AT(info.file(), info.line())
            << "Leak: " << leaked << " of the kind \"" << kind << "\" outlived the test.";
      }
    }
    basalt::SetProblemObserver(nullptr);
    test::VerifyFreedMemory();
  }

  std::map<std::string, int> alive_before_;
};

}  // namespace

int main(int argc, char** argv) {
  // Wine takes the computer's zone from TZ, whose names the C runtime would read as rules of its
  // own: without it, the runtime follows the system's zone as it does on Windows.
  _putenv("TZ=");
  _tzset();
  test::InstallCrashReport();
  test::SetTimeLimit(test::kDefaultTimeLimit);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StandingChecks);  // Takes ownership.
  return RUN_ALL_TESTS();
}
