#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/crash_report.h"
#include "support/heap/checked_heap.h"
#include "support/time_limit.h"

namespace {

class ProcessChecks : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    test::SetTimeLimit(test::kDefaultTimeLimit);
  }
  void OnTestEnd(const testing::TestInfo&) override { test::VerifyFreedMemory(); }
};

}  // namespace

int main(int argc, char** argv) {
  test::InstallCrashReport();
  test::SetTimeLimit(test::kDefaultTimeLimit);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessChecks);
  return RUN_ALL_TESTS();
}
