#include "ui/webview/navigation_policy.h"

#include <algorithm>

namespace {

// Anything but a drive after the scheme may name another machine.
bool IsLocalFile(std::string_view url) {
  constexpr std::string_view kScheme = "file:///";
  return url.starts_with(kScheme) && url.find(':', kScheme.size()) == kScheme.size() + 1;
}

}  // namespace

bool MatchesWhiteScheme(std::string_view url, const std::set<std::string>& prefixes) {
  return std::ranges::any_of(prefixes,
                             [url](const std::string& prefix) { return url.starts_with(prefix); });
}

bool IsTrustedDebugPage(std::string_view url, std::string_view requested_url) {
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  return path.ends_with("debug_webview/index.html") && (IsLocalFile(path) || url == requested_url);
}
