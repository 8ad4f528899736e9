/*
 * Finds the optional crash library and tells its agent the log file and the user. The agent and
 * the user may become known in either order: Start and SetUser each store their half and call
 * PassUserOn, which waits for both. The log path is made only when the agent calls back, from a
 * folder string that is never freed.
 */
#include "ui/application/crash_reporter.h"

#include <windows.h>

#include <charconv>
#include <list>
#include <utility>

#include "basalt/handles.h"
#include "basalt/never_destroyed.h"
#include "ui/application/installation.h"
#include "util/date_time.h"
#include "util/digest.h"
#include "util/text.h"

namespace {

constexpr wchar_t kAgentLibrary[] = L"bugreport.dll";
// Eight hexadecimal digits make 32 bits, which fit in the 64-bit id.
constexpr size_t kUserIdDigits = 8;

template <class Number>
bool Parse(std::string_view text, int base, Number& number) {
  // Reading stops at the first character that is no digit, so "12x" gives 12 and succeeds. If no
  // number can be read, the target keeps its value.
  return std::from_chars(text.data(), text.data() + text.size(), number, base).ec == std::errc();
}

// The agent may ask for the log after the view has gone.
std::wstring* KeepForever(std::wstring text) {
  // A list, because adding to it does not move the strings whose addresses were handed out before.
  static basalt::NeverDestroyed<std::list<std::wstring>> kept;
  return &kept->emplace_back(std::move(text));
}

}  // namespace

ICrashAgent* LoadCrashAgent() {
  HMODULE library = LoadLibraryExW(kAgentLibrary, nullptr,
                                   LOAD_LIBRARY_SEARCH_USER_DIRS | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!library) {
    // By its full path: a bare name would also run a file planted in the current directory.
    library = LoadLibraryExW((installation::ModuleDirectory() + kAgentLibrary).c_str(), nullptr,
                             LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  auto* create = basalt::FindExport<ICrashAgent*()>(library, "CreateCrashAgent");
  return create ? create() : nullptr;
}

CrashUser ParseCrashUser(std::string_view unique_id) {
  const size_t separator = unique_id.find('_');
  CrashUser user;
  // Without a separator the user stays as constructed: the unknown id, number 0 and no name. A
  // number that cannot be read gives the same.
  if (separator == std::string_view::npos) return user;
  if (!Parse(unique_id.substr(0, separator), 10, user.number)) return user;

  // The first underscore separates, so "12_a_b" gives the number 12 and the name "a_b".
  const std::string_view name = unique_id.substr(separator + 1);
  user.name = util::Utf8ToUtf16(name);
  // The digest is taken from the name's UTF-8 bytes, not from the wide string; hashing the latter
  // would give other ids.
  Parse(util::Md5Hex(name).substr(0, kUserIdDigits), 16, user.id);
  return user;
}

void CrashReporter::Start(ICrashAgent* agent, std::wstring log_directory) {
  agent_ = agent;
  if (!agent_) return;
  agent_->SetLogFileCallback(MakeLogFilePath, KeepForever(std::move(log_directory)));
  PassUserOn();
}

void CrashReporter::SetUser(std::string unique_id) {
  unique_id_ = std::move(unique_id);
  PassUserOn();
}

void CrashReporter::PassUserOn() {
  if (!agent_ || !unique_id_) return;
  const CrashUser user = ParseCrashUser(*unique_id_);
  agent_->SetUserId(user.id);
  agent_->SetUserAccount(user.number, /*reserved=*/0, user.name.c_str());
  agent_->SetUserText(user.name.c_str(), user.name.size());
}

void CrashReporter::MakeLogFilePath(ICrashAgent* agent, void* log_directory) {
  // The hour is the finest part of the name, so calls within the same hour get the same file.
  const std::wstring path = *static_cast<const std::wstring*>(log_directory) + L"ovp_" +
                            util::FormatTime(util::GetLocalTimeNow(), L"%Y%m%d%H") + L".log";
  agent->SetLogFile(path.c_str(), /*reserved=*/0);
}
