/*
 * Reads the render settings and settles whether Direct2D may use the graphics hardware. Load takes
 * the render type from the file if it is valid there; otherwise the crash count, the display
 * drivers and the settings channel's answer decide, in that order. RecordRenderCrash raises the
 * stored count, which the next Load reads.
 */
#include "uikit/render/render_config.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "uikit/render/media_engine_link.h"
#include "util/app_settings.h"
#include "util/device.h"
#include "util/log.h"

namespace {

constexpr std::string_view kSection = "render";
constexpr std::string_view kCrashCountKey = "crash_count";
constexpr int kCrashesUntilSoftware = 3;

std::string ReadText(std::string_view key) {
  return util::app::GetConfigInfoValue(kSection, key, /*fallback=*/"");
}

// The number with which the value starts.
std::optional<int> ReadNumber(std::string_view key) {
  const std::string text = ReadText(key);
  // from_chars skips neither blanks nor a plus sign, so " +12px" needs this to give 12. With
  // nothing else in the text the search gives npos, which min turns into the end, and the empty
  // range yields no number.
  const char* const first = text.data() + std::min(text.find_first_not_of(" \t+"), text.size());
  int number = 0;
  // A number too large for int fails here too, and so counts as missing.
  if (std::from_chars(first, text.data() + text.size(), number).ec != std::errc()) return {};
  return number;
}

std::optional<D2D1_RENDER_TARGET_TYPE> ReadRenderType() {
  const std::optional<int> type = ReadNumber("render_type");
  // Checked before the cast, since the enum runs from 0 to 2: a 3 or -1 counts as not fixed, and
  // the type is chosen as if the line were absent.
  if (!type || *type < 0 || *type > static_cast<int>(D2D1_RENDER_TARGET_TYPE_HARDWARE)) return {};
  return static_cast<D2D1_RENDER_TARGET_TYPE>(*type);
}

bool IsCurrentGraphicDriverBlocked() {
  for (const GraphicDriverInfo& driver : util::device::GetDisplayDriverList()) {
    ORVANE_LOG(Trace) << "manufacture: " << driver.manufacture << " provider: " << driver.provider
                      << " version: " << driver.version << " date: " << driver.date;
    if (media_engine_link::IsDriverBlocked(driver.manufacture, driver.version)) return true;
  }
  return false;
}

bool HasHardwareAcceleration() {
  framework::Variant answer;
  if (framework::IChannel* settings = orvane::GetAppChannel(contract::Channel::kSettings)) {
    settings->Send(contract::settings_channel::Code::kQueryHardwareAcceleration, {}, &answer);
  }
  return answer.AsBool();
}

D2D1_RENDER_TARGET_TYPE ChooseRenderType(int crash_count) {
  // From the third crash on, the drivers are not even listed.
  if (crash_count >= kCrashesUntilSoftware || IsCurrentGraphicDriverBlocked()) {
    return D2D1_RENDER_TARGET_TYPE_SOFTWARE;
  }
  // DEFAULT still lets Direct2D fall back to software by itself, which HARDWARE would not.
  if (HasHardwareAcceleration()) return D2D1_RENDER_TARGET_TYPE_DEFAULT;
  ORVANE_LOG(Trace) << "no gpu acceleration, use software render";
  return D2D1_RENDER_TARGET_TYPE_SOFTWARE;
}

}  // namespace

RenderConfig RenderConfig::Load() {
  RenderConfig config;
  const std::string debug_frame = ReadText("debug_frame");
  // Whatever text is not exactly "0" turns this on, even "false".
  config.use_debug_frame = !debug_frame.empty() && debug_frame != "0";
  if (ReadText("thread_mode") == "0") config.thread_mode = ThreadMode::kMainThread;
  config.log_level = ReadNumber("log_level").value_or(0);
  config.render_off_level = ReadNumber("render_off_level").value_or(0);
  config.crash_count = ReadNumber(kCrashCountKey).value_or(0);
  config.crash_time = ReadNumber("crash_time").value_or(0);
  const auto fixed_type = ReadRenderType();
  // A type fixed in the file wins even over a high crash count, and spares the queries about
  // drivers and acceleration.
  config.render_type = fixed_type ? *fixed_type : ChooseRenderType(config.crash_count);

  ORVANE_LOG(Trace) << "use_debug_frame = " << config.use_debug_frame
                    << " thread_mode = " << config.thread_mode
                    << " log_level = " << config.log_level
                    << " render_off_level = " << config.render_off_level
                    << " render_type = " << config.render_type
                    << " crash_count = " << config.crash_count
                    << " crash_time = " << config.crash_time << " ";
  return config;
}

void RecordRenderCrash() {
  // The cap leaves room for the one added below, so a stored INT_MAX stays as it is instead of
  // overflowing.
  const int count = std::min(ReadNumber(kCrashCountKey).value_or(0), INT_MAX - 1);
  util::app::WriteConfigInfo(kSection, kCrashCountKey, std::to_string(count + 1));
}
