#include "ui/webview/navigation_policy.h"

#include <algorithm>

namespace {

// Anything but a drive after the scheme may name another machine.
bool IsLocalFile(std::string_view url) {
  constexpr std::string_view kScheme = "file:///";
  return url.starts_with(kScheme) && url.find(':', kScheme.size()) == kScheme.size() + 1;
}

// A prefix that ends with its host names that host only: "https://a.example" must not let
// "https://a.example.evil/" or "https://a.example@evil/" through.
bool StartsWithPrefix(std::string_view url, std::string_view prefix) {
  if (!url.starts_with(prefix)) return false;
  const size_t scheme_end = prefix.find("://");
  const bool ends_with_host = scheme_end != std::string_view::npos &&
                              prefix.size() > scheme_end + 3 &&
                              prefix.find('/', scheme_end + 3) == std::string_view::npos;
  if (!ends_with_host || url.size() == prefix.size()) return true;
  return std::string_view("/?#").find(url[prefix.size()]) != std::string_view::npos;
}

}  // namespace

bool MatchesWhiteScheme(std::string_view url, const std::set<std::string>& prefixes) {
  return std::ranges::any_of(
      prefixes, [url](const std::string& prefix) { return StartsWithPrefix(url, prefix); });
}

bool IsTrustedDebugPage(std::string_view url, std::string_view requested_url) {
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  return path.ends_with("debug_webview/index.html") && (IsLocalFile(path) || url == requested_url);
}
