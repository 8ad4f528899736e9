#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "basalt/diagnostics.h"
#include "basalt/handles.h"
#include "demo/core/signals.h"

namespace demo {

// Serves the log and statistics channels: writes Logs\ovp_<year, month, day, hour>.log in the data
// folder, one file for each hour, and keeps those of the last week.
class LogFile {
 public:
  LogFile();

  // From any thread. Lines wait in memory until the data folder is known.
  void Write(int level, std::string_view origin, std::string_view text);

 private:
  void UseDirectory(const std::filesystem::path& data_directory);
  void Flush(const SYSTEMTIME& now);

  std::mutex mutex_;
  std::filesystem::path directory_;
  std::wstring file_name_;
  basalt::UniqueHandle file_;
  std::string waiting_;
  Connection configured_;
};

// The demo's own log lines. Main thread only.
void WriteLog(basalt::LogLevel level, std::string_view text);

}  // namespace demo
