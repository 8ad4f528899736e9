/*
 * Appends log records to an hourly file from whatever thread reports them. The constructor follows
 * the configured data directory and serves two channels, whose records end in Write. Write formats
 * a line into waiting_ and, once directory_ is set, calls Flush to move that buffer to the file.
 * mutex_ guards the directory, file and buffer together, so UseDirectory can run while other
 * threads log.
 */
#include "demo/core/log_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>

#include "demo/core/configuration.h"
#include "demo/core/runtimes.h"
#include "demo/core/world.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using framework::Variant;

// Tested before a line is added, so the buffer can pass 1 MiB by one line; after that, new lines
// are dropped until a flush makes room.
constexpr size_t kMaxWaitingBytes = 1 << 20;
constexpr std::chrono::days kKeepFor(7);

const ServiceRegistration<LogFile> kRegistration;

std::wstring FileNameAt(const SYSTEMTIME& time) {
  wchar_t name[32];
  // 14:30 on 5 March 2024 gives ovp_2024030514.log.
  std::swprintf(name, std::size(name), L"ovp_%04d%02d%02d%02d.log", time.wYear, time.wMonth,
                time.wDay, time.wHour);
  return name;
}

std::string FormatLine(const SYSTEMTIME& time, int level, std::string_view origin,
                       std::string_view text) {
  char head[64];
  std::snprintf(head, sizeof(head), "%02d:%02d:%02d.%03d [%d] %04lx ", time.wHour, time.wMinute,
                time.wSecond, time.wMilliseconds, level, GetCurrentThreadId());
  std::string line = std::string(head).append(origin).append(": ").append(text);
  // Text from outside must not be able to pose as a line of its own.
  std::ranges::replace_if(line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line + "\r\n";
}

void RemoveOldLogs(const fs::path& directory) {
  const auto oldest = fs::file_time_type::clock::now() - kKeepFor;
  std::error_code error;
  for (fs::directory_iterator file(directory, error), end; file != end; file.increment(error)) {
    if (file->path().extension() != L".log") continue;
    // On failure last_write_time returns the smallest time, which looks older than the limit;
    // testing the error afterwards keeps such a file.
    if (file->last_write_time(error) < oldest && !error) fs::remove(file->path(), error);
  }
}

}  // namespace

LogFile::LogFile() {
  Configuration& configuration = World::Get<Configuration>();
  const auto follow = [this, &configuration] { UseDirectory(configuration.data_directory()); };
  configured_ = configuration.changed.Connect(follow);
  // The connection covers later changes; this call takes up a directory that is already
  // configured.
  follow();

  AppChannel(contract::Channel::kLog)
      .Serve(contract::log_channel::Code::kRecord, [this](const Variant& record) {
        namespace log = contract::log_channel;
        Write(record.GetInt32(log::kLevel), record.GetStr(log::kFunction),
              record.GetStr(log::kContent));
        return Variant();
      });
  AppChannel(contract::Channel::kStatistics)
      .Serve(contract::statistics_channel::Code::kReport, [this](const Variant& report) {
        Write(static_cast<int>(basalt::LogLevel::kTrace), "statistics", VariantToString(report));
        return Variant();
      });
}

void LogFile::Write(int level, std::string_view origin, std::string_view text) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::scoped_lock lock(mutex_);
  if (waiting_.size() < kMaxWaitingBytes) waiting_ += FormatLine(now, level, origin, text);
  // UseDirectory itself writes no lines: those that waited go out with the next Write, into the
  // file of that hour.
  if (!directory_.empty()) Flush(now);
}

void LogFile::UseDirectory(const fs::path& data_directory) {
  if (data_directory.empty()) return;
  const std::scoped_lock lock(mutex_);
  directory_ = data_directory / L"Logs";
  std::error_code ignored;
  fs::create_directories(directory_, ignored);
  RemoveOldLogs(directory_);
}

// The caller must hold mutex_, as Write does.
void LogFile::Flush(const SYSTEMTIME& now) {
  if (std::wstring name = FileNameAt(now); name != file_name_) {
    file_name_ = std::move(name);
    // Append access puts each write at the end of the file, and OPEN_ALWAYS continues the file of
    // the same hour after a restart.
    file_.Reset(CreateFileW((directory_ / file_name_).c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  DWORD written = 0;
  if (file_) {
    WriteFile(file_.Get(), waiting_.data(), static_cast<DWORD>(waiting_.size()), &written, nullptr);
  }
  // The count stays 0 without a file or after a failed write, so the lines are kept for the next
  // try.
  waiting_.erase(0, written);
}

void WriteLog(basalt::LogLevel level, std::string_view text) {
  World::Get<LogFile>().Write(static_cast<int>(level), "demo", text);
}

}  // namespace demo
