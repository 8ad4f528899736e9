// What the statistics measure of the machine, and the proxy that they report.

#include <windows.h>

#include <gmock/gmock.h>

#include <string>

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
