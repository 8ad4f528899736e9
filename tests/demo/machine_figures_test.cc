// What the statistics measure of the machine, and the proxy that they report.

#include <windows.h>

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "basalt/timer.h"
#include "contract/setting_quality.h"
#include "demo/application/proxy_settings.h"
#include "demo/setting/machine_meter.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

namespace general = contract::quality_general;
namespace card = contract::quality_card;
using test::ModelProbe;

TEST(MachineFigures, TheLoadIsTheBusyPartOfTheTimeThatPassed) {
  struct Case {
    ProcessorTimes before, after;
    ProcessorLoad load;
  };
  const Case cases[] = {
      // A quarter busy, of which the client took 10 %.
      {{.idle = 0, .system = 0, .app = 0}, {.idle = 750, .system = 1000, .app = 100}, {25, 10}},
      // Nothing passed, or the counters went back: idle.
      {{.idle = 5, .system = 1000, .app = 7}, {.idle = 5, .system = 1000, .app = 9}, {0, 0}},
      {{.idle = 5, .system = 1000, .app = 7}, {.idle = 1, .system = 900, .app = 7}, {0, 0}},
      // Fully busy, and the client's part counts in the whole even when idle says otherwise.
      {{}, {.idle = 0, .system = 400, .app = 400}, {100, 100}},
      {{}, {.idle = 1000, .system = 1000, .app = 300}, {30, 30}},
      // Rounded to the nearest percent.
      {{}, {.idle = 995, .system = 1000, .app = 0}, {1, 0}},
  };
  for (const Case& each : cases) {
    const ProcessorLoad load = LoadBetween(each.before, each.after);
    EXPECT_EQ(load.total, each.load.total) << each.after.system;
    EXPECT_EQ(load.app, each.load.app) << each.after.system;
  }
}

// Readings a second apart give the load of each second; a reading too soon changes nothing, and
// one long after the last begins afresh, without a figure.
TEST(MachineFigures, EachFigureHasAnIntervalOfItsOwnBehindIt) {
  struct Step {
    uint64_t at_ms;
    uint64_t busy;  // Of the milliseconds since the reading before.
    std::optional<int> total;
  };
  const Step steps[] = {
      {.at_ms = 10'000, .busy = 0, .total = std::nullopt},    // The first reading.
      {.at_ms = 10'200, .busy = 50, .total = std::nullopt},   // Too soon: still none.
      {.at_ms = 11'000, .busy = 200, .total = 25},            // 250 of 1000, since 10'000.
      {.at_ms = 11'100, .busy = 90, .total = 25},             // Too soon: the figure stays.
      {.at_ms = 12'000, .busy = 810, .total = 90},            // 900 of 1000, since 11'000.
      {.at_ms = 30'000, .busy = 500, .total = std::nullopt},  // Long after: afresh.
      {.at_ms = 31'000, .busy = 100, .total = 10},
      {.at_ms = 29'000, .busy = 0, .total = std::nullopt},  // The clock went back: afresh.
  };
  ProcessorMeter meter;
  ProcessorTimes times;
  uint64_t last_ms = steps[0].at_ms;
  for (const Step& step : steps) {
    const uint64_t passed = step.at_ms > last_ms ? step.at_ms - last_ms : 0;
    last_ms = step.at_ms;
    times.system += passed;
    times.idle += passed - step.busy;
    times.app += step.busy;
    const std::optional<ProcessorLoad> load = meter.Take({.times = times, .at_ms = step.at_ms});
    ASSERT_EQ(load.has_value(), step.total.has_value()) << step.at_ms;
    if (load) EXPECT_EQ(load->total, *step.total) << step.at_ms;
  }
}

TEST(MachineFigures, MemoryIsShownInWholeGigabytes) {
  constexpr uint64_t kGigabyte = uint64_t{1} << 30;
  EXPECT_EQ(GigabytesText(16 * kGigabyte), "16 GB");
  EXPECT_EQ(GigabytesText(23 * kGigabyte + kGigabyte / 3), "23 GB");
  EXPECT_EQ(GigabytesText(8 * kGigabyte - kGigabyte / 4), "8 GB");
  EXPECT_EQ(GigabytesText(0), "1 GB");
}

class QualityFiguresTest : public testing::Test {
 protected:
  std::shared_ptr<ModelProbe> AttachGeneral() {
    return ModelProbe::Attach(
        general::kModelId,
        {general::Property::kCpu, general::Property::kMemory, general::Property::kInternet});
  }

  test::DemoWorld world_;
  basalt::ManualClock clock_;
};

TEST_F(QualityFiguresTest, TheCardsDescribeTheMachineThatTheClientRunsOn) {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  MEMORYSTATUSEX memory{.dwLength = sizeof(MEMORYSTATUSEX)};
  ASSERT_TRUE(GlobalMemoryStatusEx(&memory));

  const auto page = AttachGeneral();
  const auto cpu = page->properties.Last(general::Property::kCpu);
  EXPECT_EQ(cpu.GetStr(card::kDesc), std::to_string(system.dwNumberOfProcessors) + " processors");
  const auto ram = page->properties.Last(general::Property::kMemory);
  EXPECT_EQ(ram.GetStr(card::kDesc), GigabytesText(memory.ullTotalPhys));
  // The client's own use is measured too: the test's process holds some memory.
  EXPECT_THAT(ram.GetStr(card::kAppUsageText), testing::EndsWith(" MB"));
  EXPECT_NE(ram.GetStr(card::kAppUsageText), "0 MB");
  EXPECT_GE(ram.GetInt32(card::kTotalUsage), ram.GetInt32(card::kAppUsage));
}

// Outside a meeting as in one, the processor card follows what the machine does: a worker of the
// client that keeps one processor busy shows in the client's part and in the machine's.
TEST_F(QualityFiguresTest, TheProcessorCardShowsTheLoadOfTheClientAndOfTheMachine) {
  const auto page = AttachGeneral();
  const auto cpu = [&] { return page->properties.Last(general::Property::kCpu); };
  // No interval lies behind the first reading yet.
  EXPECT_EQ(cpu().GetStr(card::kAppUsageText), "–");
  EXPECT_EQ(cpu().GetStr(card::kOtherUsageText), "–");

  std::atomic<bool> stop = false;
  std::thread worker([&stop] {
    for (volatile uint64_t turns = 0; !stop; turns = turns + 1) {
    }
  });
  const auto busy = [&] {
    return cpu().GetInt32(card::kAppUsage) > 0 && cpu().GetInt32(card::kTotalUsage) > 0;
  };
  // The page reads the processors again each second of its clock; the worker's time adds up in
  // the system's own.
  constexpr int kLongestWaitSteps = 300;
  for (int step = 0; step < kLongestWaitSteps && !busy(); ++step) {
    Sleep(100);
    clock_.Advance(1000);
  }
  stop = true;
  worker.join();
  EXPECT_TRUE(busy()) << cpu();
  EXPECT_EQ(cpu().GetStr(card::kAppUsageText),
            std::to_string(cpu().GetInt32(card::kAppUsage)) + "%");
  EXPECT_GE(cpu().GetInt32(card::kTotalUsage), cpu().GetInt32(card::kAppUsage));
}

TEST_F(QualityFiguresTest, TheProxyIsTheOneInForce) {
  EXPECT_EQ(AttachGeneral()->properties.Last(general::Property::kInternet).GetStr(card::kProxy),
            "None");
  World::Get<ProxySettings>().Apply(
      {.type = ProxySettings::Type::kHttp, .server = "proxy.harborline.example", .port = 3128});
  EXPECT_EQ(AttachGeneral()->properties.Last(general::Property::kInternet).GetStr(card::kProxy),
            "HTTP proxy.harborline.example:3128");
}

}  // namespace
}  // namespace demo
