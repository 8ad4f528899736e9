// scripts/monkey sets the variables; without them this is one short round.
#include "monkey/monkey.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "monkey/bad_values.h"
#include "support/problem_log.h"
#include "support/time_limit.h"
#include "util/app_settings.h"

namespace {

// Each round is a process of its own, with the next seed.
constexpr int kEventsPerRound = 1000;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

const int kFirstSeed = Setting("ORVANE_MONKEY_SEED", 1);
const int kEvents = Setting("ORVANE_MONKEY_EVENTS", 500);
const int kRounds = (kEvents + kEventsPerRound - 1) / kEventsPerRound;

// What was done, for reading after a crash.
std::ofstream OpenTrail(int seed) {
  const char* folder = std::getenv("ORVANE_FAILURES");
  if (!folder) return {};
  std::filesystem::create_directories(folder);
  return std::ofstream(std::filesystem::path(folder) / ("monkey-" + std::to_string(seed) + ".txt"));
}

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, NothingCrashesHangsOrLeaks) {
  const int seed = GetParam();
  const int events = std::min(kEventsPerRound, kEvents - (seed - kFirstSeed) * kEventsPerRound);
  std::ofstream trail = OpenTrail(seed);
  test::ProblemLog problems;
  {
    monkey::Monkey monkey(seed);
    for (int event = 0; event < events && !HasFailure(); ++event) {
      test::SetTimeLimit(test::kDefaultTimeLimit);
      // With its time, so that a round that grew slow shows where.
      const ULONGLONG started = GetTickCount64();
      const std::string step = monkey.Step();
      trail << event << " " << step << " (" << GetTickCount64() - started << " ms)" << std::endl;
    }
    trail << "\n" << monkey.Tally();
  }
  for (const std::string& problem : problems.Take()) {
    if (problem.find(monkey::kJunk) == problem.npos) ADD_FAILURE() << problem;
  }
}

// What a walk leaves for the next start of the program: the settings file and the registry key.
void ForgetSettings() {
  std::filesystem::remove(util::app::GetConfigInfoPath());
  RegDeleteTreeW(HKEY_CURRENT_USER, util::app::GetAppRegistryKey().c_str());
}

// On a busy machine a start takes longer, which must not change what the seed does after it.
TEST(MonkeyReplay, ASeedReplaysHoweverLongARestartTakes) {
  constexpr int kSeed = 3;
  constexpr int kBusyMs = 3000;
  const auto walk = [](int busy_ms) {
    ForgetSettings();
    std::string trail;
    monkey::Monkey monkey(kSeed);
    for (int event = 0; event < 30; ++event) trail += monkey.Step() + "\n";
    monkey.Restart(busy_ms);
    trail += "restart\n";
    for (int event = 0; event < 40; ++event) trail += monkey.Step() + "\n";
    return trail;
  };
  test::ProblemLog problems;
  const std::string at_rest = walk(0);
  EXPECT_EQ(walk(kBusyMs), at_rest);
  for (const std::string& problem : problems.Take()) {
    if (problem.find(monkey::kJunk) == problem.npos) ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(kFirstSeed, kFirstSeed + kRounds),
                         testing::PrintToStringParamName());

}  // namespace
