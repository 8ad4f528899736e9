#include "demo/application/launch_url.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <string>

#include "contract/guide.h"
#include "contract/scheme_launch.h"

namespace demo {
namespace {

using contract::scheme_launch::kHandle;
using contract::scheme_launch::kMeetingCode;
using contract::scheme_launch::kSchemeUrl;

// Both values that the demo reads are plain tokens, so anything else counts as absent. A meeting
// code may be written in groups.
bool IsToken(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ' ';
  });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "%XX" and "+" as a form writes them. An escape that is cut short stays as it is.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string QueryValue(std::string_view url, std::string_view name) {
  url = url.substr(0, url.find('#'));
  const size_t query = url.find('?');
  if (query == std::string_view::npos) return {};
  for (const auto piece : std::views::split(url.substr(query + 1), '&')) {
    const std::string_view pair(piece.begin(), piece.end());
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || Decoded(pair.substr(0, equals)) != name) continue;
    std::string value = Decoded(pair.substr(equals + 1));
    return IsToken(value) ? value : std::string();
  }
  return {};
}

}  // namespace

framework::Variant ParseLaunchUrl(std::string_view url) {
  if (contract::scheme_launch::IsSsoAnswerUrl(url)) {
    const std::string code = QueryValue(url, contract::guide::kSsoAuthCode);
    if (!code.empty()) {
      return framework::Variant::Object(
          {{kHandle, true}, {kSchemeUrl, url}, {contract::guide::kSsoAuthCode, code}});
    }
  }
  // The meeting page answers an empty code as it answers an unknown one.
  return framework::Variant::Object(
      {{kHandle, true}, {kSchemeUrl, url}, {kMeetingCode, QueryValue(url, kMeetingCode)}});
}

bool HasLaunchCode(const framework::Variant& request) {
  return !request[contract::guide::kSsoAuthCode].empty() || !request[kMeetingCode].empty();
}

}  // namespace demo
