#include "util/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"

namespace {

using framework::Variant;
using testing::ElementsAre;

struct Speaker {
  static int Speak() {
    [] { ORVANE_LOG(Failure); }();
    return __LINE__ - 1;
  }
};

TEST(LogTest, SendsOneRecordWithItsPlace) {
  namespace log = contract::log_channel;
  Speaker::Speak();  // Nobody listens yet.
  test::RecordingAppRuntime runtime;
  const int line = Speaker::Speak();

  const auto& channel = runtime.Channel(contract::Channel::kLog);
  EXPECT_EQ(channel.Count(contract::log_channel::Code::kRecord), 1);
  EXPECT_EQ(channel.Last(contract::log_channel::Code::kRecord),
            Variant::Object({{log::kLevel, 3},
                             {log::kLine, line},
                             {log::kSource, __FILE__},
                             {log::kFunction, "Speaker::Speak"},
                             {log::kContent, ""}}));
}

TEST(LogTest, WritesPointersNumbersAndBothKindsOfText) {
  test::RecordingAppRuntime runtime;
  const char* no_text = nullptr;
  ORVANE_LOG(Trace) << reinterpret_cast<Speaker*>(0xAB0) << ' ' << 255 << ' ' << -(1LL << 40);
  ORVANE_LOG(Trace) << static_cast<Speaker*>(nullptr) << no_text << nullptr;
  ORVANE_LOG(Trace) << L"中" << std::wstring(L"é") << std::string("s")
                    << contract::Channel::kRouter;
  EXPECT_THAT(runtime.TakeLog(),
              ElementsAre("0xab0 255 -1099511627776", "nullptrnullptrnullptr", "中és5"));
}

TEST(LogTest, NamesFunctionsWithoutTheirTypes) {
  const std::pair<const char*, const char*> kCases[] = {
      {"virtual const char *AppView::Name(int) const", "AppView::Name"},
      {"std::function<void (int)> ui::(anonymous namespace)::Make()", "ui::Make"},
      {"void List<std::pair<int, int>>::Add(T) [T = int]", "List::Add"},
      {"Toast::~Toast()", "Toast::~Toast"},
  };
  for (const auto& [signature, name] : kCases) {
    EXPECT_EQ(util::QualifiedFunctionName(signature), name);
  }
}

TEST(LogTest, TakesThePlatformsLinesWhileItForwards) {
  test::RecordingAppRuntime runtime;
  {
    const util::PlatformLogForwarder forwarder;
    basalt::Log(basalt::LogLevel::kError, "during");
  }
  basalt::Log(basalt::LogLevel::kError, "after");
  EXPECT_THAT(runtime.TakeLog(), ElementsAre("during"));
}

}  // namespace
