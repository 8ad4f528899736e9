#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/render/crash_guard.h"
#include "uikit/render/render_config.h"
#include "util/app_settings.h"

namespace {

using framework::Variant;
using ThreadMode = RenderConfig::ThreadMode;

class RenderSettings : public testing::Test {
 protected:
  RenderSettings() { SetAcceleration(true); }
  ~RenderSettings() override { Write({}); }

  // Replaces the section.
  static void Write(std::initializer_list<std::pair<const char*, const char*>> values) {
    WritePrivateProfileStringW(L"render", nullptr, nullptr, util::app::GetConfigInfoPath().c_str());
    for (const auto& [key, value] : values) util::app::WriteConfigInfo("render", key, value);
  }

  void SetAcceleration(Variant answer) {
    runtime_.Channel(contract::Channel::kSettings)
        .Serve(contract::settings_channel::Code::kQueryHardwareAcceleration,
               [answer](const Variant&) { return answer; });
  }

  test::RecordingAppRuntime runtime_;
};

TEST_F(RenderSettings, DamagedValuesGiveTheDefaults) {
  for (const char* junk : {"", "fast", "-", "99999999999999999999", "\xE4\xB8\xAD]=["}) {
    Write({{"thread_mode", junk},
           {"log_level", junk},
           {"render_off_level", junk},
           {"render_type", junk},
           {"crash_count", junk},
           {"crash_time", junk}});
    const RenderConfig config = RenderConfig::Load();
    EXPECT_EQ(config.thread_mode, ThreadMode::kWorker) << junk;
    EXPECT_EQ(config.render_type, D2D1_RENDER_TARGET_TYPE_DEFAULT) << junk;
    EXPECT_TRUE(config.shows_frames()) << junk;
    EXPECT_FALSE(config.use_debug_frame || config.log_level || config.crash_count) << junk;
  }
}

TEST_F(RenderSettings, ReadsWhatIsSet) {
  Write({{"debug_frame", "00"},
         {"thread_mode", "0"},
         {"log_level", "+2 (verbose)"},
         {"render_off_level", "2"}});
  const RenderConfig config = RenderConfig::Load();
  EXPECT_TRUE(config.use_debug_frame);
  EXPECT_EQ(config.thread_mode, ThreadMode::kMainThread);
  EXPECT_EQ(config.log_level, 2);
  EXPECT_FALSE(config.follows_redraw_events());
}

TEST_F(RenderSettings, FallsBackToSoftware) {
  const struct {
    const char* type;
    const char* crashes;
    Variant acceleration;
    D2D1_RENDER_TARGET_TYPE expected;
  } kCases[] = {{"", "2", true, D2D1_RENDER_TARGET_TYPE_DEFAULT},
                {"", "3", true, D2D1_RENDER_TARGET_TYPE_SOFTWARE},
                {"", "0", {}, D2D1_RENDER_TARGET_TYPE_SOFTWARE},
                {"0", "3", false, D2D1_RENDER_TARGET_TYPE_DEFAULT},
                {"1", "0", true, D2D1_RENDER_TARGET_TYPE_SOFTWARE},
                {"7", "0", true, D2D1_RENDER_TARGET_TYPE_DEFAULT}};
  for (const auto& [type, crashes, acceleration, expected] : kCases) {
    Write({{"render_type", type}, {"crash_count", crashes}});
    SetAcceleration(acceleration);
    EXPECT_EQ(RenderConfig::Load().render_type, expected) << type << "," << crashes;
  }
}

TEST_F(RenderSettings, OnlyACrashUnderTheGuardIsCounted) {
  Write({{"crash_count", "none"}});
  // The guard's handler comes before this one, which stands in for the end of the process.
  void* const survive = AddVectoredExceptionHandler(
      /*First=*/TRUE, [](EXCEPTION_POINTERS*) -> LONG { return EXCEPTION_CONTINUE_EXECUTION; });
  const auto raise = [](DWORD code) { RaiseException(code, 0, 0, nullptr); };
  {
    const CrashGuard guard;
    raise(DBG_PRINTEXCEPTION_C);
  }
  raise(EXCEPTION_ACCESS_VIOLATION);
  EXPECT_EQ(RenderConfig::Load().crash_count, 0);
  {
    const CrashGuard guard;
    const CrashGuard nested;
    raise(EXCEPTION_ACCESS_VIOLATION);
  }
  RemoveVectoredExceptionHandler(survive);
  EXPECT_EQ(RenderConfig::Load().crash_count, 1);
}

}  // namespace
