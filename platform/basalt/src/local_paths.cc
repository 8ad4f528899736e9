#include <windows.h>

#include <string_view>

#include "basalt/resources.h"

namespace basalt {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && _wcsnicmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// The system opens these names as devices in any folder and with any extension.
bool IsDeviceName(std::wstring_view path) {
  const size_t last_separator = path.find_last_of(L"\\/");
  std::wstring_view name =
      last_separator == std::wstring_view::npos ? path : path.substr(last_separator + 1);
  if (last_separator == std::wstring_view::npos && name.size() >= 2 && name[1] == L':')
    name.remove_prefix(2);
  name = name.substr(0, name.find_first_of(L".:"));
  while (name.ends_with(L' ')) name.remove_suffix(1);
  constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const std::wstring_view device : kDevices) {
    if (name.size() == device.size() && StartsWithNoCase(name, device)) return true;
  }
  constexpr std::wstring_view kNumbered[] = {L"COM", L"LPT"};
  constexpr std::wstring_view kDigits = L"0123456789\u00B9\u00B2\u00B3";
  for (const std::wstring_view device : kNumbered) {
    if (name.size() == 4 && StartsWithNoCase(name, device) &&
        kDigits.find(name[3]) != std::wstring_view::npos)
      return true;
  }
  return false;
}

}  // namespace

bool IsLocalPath(std::wstring_view path) {
  // Two separators begin a path to another host, or to the system's device and raw names.
  if (path.empty() || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))) {
    return false;
  }
  if (path.starts_with(L"\\??\\")) return false;
  return !IsDeviceName(path);
}

}  // namespace basalt
