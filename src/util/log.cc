#include "util/log.h"

#include <cstdint>
#include <utility>

#include "contract/channels.h"
#include "framework/app_sdk.h"
#include "framework/channel.h"
#include "framework/variant.h"
#include "util/text.h"

LogRecord::LogRecord(int level, std::string_view file, int line, std::string_view function)
    : level_(level), line_(line), file_(file), function_(function) {}

LogRecord::~LogRecord() {
  namespace log = contract::log_channel;
  framework::IChannel* channel = orvane::GetAppChannel(contract::Channel::kLog);
  if (!channel) return;
  channel->Send(contract::log_channel::Code::kRecord,
                framework::Variant::Object({{log::kLevel, level_},
                                            {log::kLine, line_},
                                            {log::kSource, std::move(file_)},
                                            {log::kFunction, std::move(function_)},
                                            {log::kContent, stream_.str()}}));
}

void LogRecord::WriteText(const char* text) { stream_ << (text ? text : "nullptr"); }

void LogRecord::WriteText(const wchar_t* text) {
  WriteText(std::wstring_view(text ? text : L"nullptr"));
}

void LogRecord::WriteText(std::wstring_view text) { stream_ << util::Utf16ToUtf8(text); }

void LogRecord::WritePointer(const void* pointer) {
  if (!pointer) {
    stream_ << "nullptr";
    return;
  }
  const auto flags = stream_.flags();
  stream_ << "0x" << std::hex << reinterpret_cast<uintptr_t>(pointer);
  stream_.flags(flags);
}

namespace util {

std::string QualifiedFunctionName(std::string_view signature) {
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  constexpr std::string_view kOperator = "operator";
  std::string name;
  int template_depth = 0;
  while (!signature.empty()) {
    if (signature.starts_with(kAnonymous)) {
      signature.remove_prefix(kAnonymous.size());
      continue;
    }
    const char character = signature.front();
    signature.remove_prefix(1);
    if (character == '<' && !name.ends_with(kOperator)) {
      ++template_depth;
    } else if (template_depth > 0) {
      if (character == '>') --template_depth;
    } else if (character == '(' || character == '<') {
      break;
    } else if (character == ' ' || character == '*' || character == '&') {
      name.clear();  // That was the result type.
    } else {
      name += character;
    }
  }
  return name;
}

std::string WithoutQuery(std::string_view url) {
  return std::string(url.substr(0, url.find_first_of("?#")));
}

PlatformLogForwarder::PlatformLogForwarder()
    : previous_sink_(basalt::SetLogSink([](basalt::LogLevel level, std::string_view text) {
        LogRecord(static_cast<int>(level), "platform", 0, "basalt::Log") << text;
      })) {}

PlatformLogForwarder::~PlatformLogForwarder() { basalt::SetLogSink(std::move(previous_sink_)); }

}  // namespace util
