#include "app/launch_arguments.h"

#include <winternl.h>

#include <algorithm>
#include <charconv>
#include <ranges>

#include "basalt/command_line.h"
#include "basalt/handles.h"
#include "basalt/strings.h"
#include "contract/launcher.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::launcher;

constexpr size_t kNotFound = std::wstring_view::npos;

constexpr std::wstring_view kUrlPrefix = L"orvane://";
constexpr std::wstring_view kRuvionSwitch = L"--ruvion=";
constexpr std::wstring_view kLattixMarker = L"platformId=lattix";
constexpr std::wstring_view kLattixSchemes[] = {
    L"ltauth3rdca2b0d866939bfde://",
    L"ltauth3rd4806d2ddf553eb8b://",
    L"ltauth3rd3a82ac41e00d815d://",
};

constexpr std::wstring_view kLauncherSwitches[] = {
    kCommand,     kTarget,    kOriginalCommand, kShell,         kDetach,
    kHangTimeout, kProcessId, kModule,          kParentProcess,
};

// The payload is Base64 of a JSON text, in which the URL may stand under any key.
std::wstring UnwrapRuvionPayload(std::wstring_view payload) {
  const auto bytes = Util::Encode::Base64Decode(util::Utf16ToUtf8(payload));
  const std::wstring json = util::AnsiToUtf16(bytes.value_or(""));
  if (!payload.empty() && json.empty()) {
    ORVANE_LOG(Failure) << "ruvion json base64decode err ";
    return {};
  }

  const size_t begin = json.find(kUrlPrefix);
  const size_t end = json.find_first_of(L",\"}", begin);
  if (end == kNotFound) {
    ORVANE_LOG(Failure) << "ruvion scheme err ";
    return {};
  }
  const std::wstring url = json.substr(begin, end - begin);
  ORVANE_LOG(Trace) << "scheme getted from ruvion " << util::WithoutQuery(util::Utf16ToUtf8(url));
  return url;
}

std::wstring RewriteLattixReturn(std::wstring url) {
  if (url.find(kUrlPrefix) != kNotFound || url.find(kLattixMarker) == kNotFound) return url;
  for (const std::wstring_view scheme : kLattixSchemes) {
    if (const size_t at = url.find(scheme); at != kNotFound) {
      url.replace(0, at + scheme.size(), kUrlPrefix);
    }
  }
  return url;
}

// A launch URL comes from anywhere, and must not be able to steer the launcher.
std::wstring JoinPassedArguments(Arguments arguments) {
  std::wstring joined;
  for (const std::wstring& argument : arguments | std::views::drop(1)) {
    const auto begins = [&](std::wstring_view prefix) { return argument.starts_with(prefix); };
    if (std::ranges::none_of(kLauncherSwitches, begins)) {
      joined += basalt::QuoteArgument(argument) + L' ';
    }
  }
  return joined;
}

// The URL with its scheme in lower case; empty when it is none of ours.
std::wstring OwnUrl(std::wstring url) {
  const std::wstring_view scheme = std::wstring_view(url).substr(0, kUrlPrefix.size());
  if (!basalt::EqualsIgnoringCase(scheme, kUrlPrefix)) return {};
  url.replace(0, kUrlPrefix.size(), kUrlPrefix);
  return url;
}

std::wstring Quoted(std::wstring_view folder, std::wstring_view file = {}) {
  return std::wstring(L"\"").append(folder).append(file).append(L"\"");
}

}  // namespace

std::vector<std::wstring> CopyArguments(int argc, wchar_t** argv) {
  if (!argv || argc < 1) return {};
  return {argv, argv + argc};
}

std::optional<DWORD> ParentProcessArgument(Arguments arguments) {
  if (arguments.size() < 2 || !arguments.back().starts_with(kParentProcess)) return std::nullopt;
  const std::string digits = util::Utf16ToUtf8(arguments.back().substr(kParentProcess.size()));
  DWORD id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size() || id == 0) return std::nullopt;
  return id;
}

bool IsStartedByLauncher(Arguments arguments) {
  const std::optional<DWORD> named = ParentProcessArgument(arguments);
  if (!named) return false;

  auto* const query = basalt::FindExport<decltype(NtQueryInformationProcess)>(
      GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION own = {};
  if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &own, sizeof(own), nullptr) ||
      own.InheritedFromUniqueProcessId != *named) {
    return false;
  }

  const basalt::UniqueHandle parent(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, *named));
  std::wstring path(MAX_PATH * 4, L'\0');
  auto size = static_cast<DWORD>(path.size());
  if (!parent || !QueryFullProcessImageNameW(parent.Get(), 0, path.data(), &size)) return false;
  path.resize(size);
  return basalt::EqualsIgnoringCase(path, basalt::ProgramPath());
}

std::map<std::wstring, std::wstring> ParseLauncherParams(Arguments arguments) {
  std::map<std::wstring, std::wstring> params;
  for (const std::wstring& argument : arguments) {
    const std::vector<std::wstring_view> pieces = basalt::Split(argument, L'=');
    if (pieces.size() == 2 && !pieces[1].empty()) params[std::wstring(pieces[0])] = pieces[1];
  }
  return params;
}

std::wstring ExtractLaunchUrl(std::wstring_view argument) {
  if (const size_t at = argument.find(kRuvionSwitch); at != kNotFound) {
    return UnwrapRuvionPayload(argument.substr(at + kRuvionSwitch.size()));
  }
  return OwnUrl(RewriteLattixReturn(std::wstring(argument)));
}

std::wstring MakeRelaunchCommandLine(std::wstring_view program, std::wstring_view module_directory,
                                     Arguments arguments) {
  std::wstring line = Quoted(program);
  const auto add = [&line](std::wstring_view name, std::wstring_view value = {}) {
    line.append(L" ").append(name).append(value);
  };
  add(kStartup);
  add(kTarget, Quoted(module_directory, kModuleFile));
  add(kOriginalCommand, JoinPassedArguments(arguments));
  add(kShell, Quoted(program));
  add(kDetach, L"0");
  add(kHangTimeout, L"50000");
  add(kProcessId);
  add(kModule, Quoted(module_directory, kLauncherModuleFile));
  return line;
}
