#include "demo/application/launch_url.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <string>

#include "contract/guide.h"
#include "contract/scheme_launch.h"

namespace demo {
namespace {

// Both values that the demo reads are plain tokens, so anything else counts as absent.
bool IsToken(std::string_view text) {
  return std::ranges::all_of(
      text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

std::string_view QueryValue(std::string_view url, const std::string& name) {
  url = url.substr(0, url.find('#'));
  const size_t query = url.find('?');
  if (query == std::string_view::npos) return {};
  for (const auto piece : std::views::split(url.substr(query + 1), '&')) {
    const std::string_view pair(piece.begin(), piece.end());
    if (!pair.starts_with(name + '=')) continue;
    const std::string_view value = pair.substr(name.size() + 1);
    return IsToken(value) ? value : std::string_view();
  }
  return {};
}

}  // namespace

framework::Variant ParseLaunchUrl(std::string_view url) {
  const bool is_sso = url.find(contract::scheme_launch::kSsoAnswerUrl) != std::string_view::npos;
  const std::string key =
      is_sso ? contract::guide::kSsoAuthCode : contract::scheme_launch::kMeetingCode;
  const std::string_view value = QueryValue(url, key);
  return framework::Variant::Object({{contract::scheme_launch::kHandle, !value.empty()},
                                     {contract::scheme_launch::kSchemeUrl, url},
                                     {key, value}});
}

}  // namespace demo
