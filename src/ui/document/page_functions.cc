/*
 * Stateless helpers that quote text for page scripts, check link schemes and compute cascade
 * positions. Text must go through ScriptString before PageCall, which inserts its argument as it
 * is.
 */
#include "ui/document/page_functions.h"

#include <algorithm>
#include <cctype>

#include "hv/dpi.h"

namespace documents {
namespace {

constexpr int kCascadeSteps = 5;
constexpr int kCascadeOffset = 30;

// `prefix` must be lower case, since only `text` is lowered. The cast matters: std::tolower is
// undefined for negative chars.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

std::string ScriptString(std::string_view text) {
  // U+2028 and U+2029, in UTF-8: older script engines take either for the end of a line.
  constexpr std::string_view kSeparatorLead = "\xE2\x80";
  std::string literal = "'";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (text.substr(i, 2) == kSeparatorLead && i + 2 < text.size() &&
        (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
      literal += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      // With the loop's own step this skips all three bytes of the separator.
      i += 2;
      continue;
    }
    switch (c) {
      case '\\':
      case '\'':
        literal += '\\';
        literal += c;
        break;
      case '\r':
        literal += "\\r";
        break;
      case '\n':
        literal += "\\n";
        break;
      default:
        literal += c;
    }
  }
  return literal + "'";
}

std::string PageCall(std::string_view function, std::string_view argument) {
  return std::string(function) + "(" + std::string(argument) + ")";
}

bool IsWebAddress(std::string_view text) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(text, scheme) && text.size() > scheme.size()) return true;
  }
  return false;
}

// 0 gives 1, 4 gives 5, and 5 starts again at 1.
int NextCascadeStep(int counter) { return (counter >= kCascadeSteps ? 0 : counter) + 1; }

POINT CascadePosition(POINT opener, int step, float scale) {
  // From (400, 50), step 3 at scale 1 gives an offset of 90 and the point (490, 0), as y stops at
  // 0.
  const int offset = Util::HV::DPI::Scaled(kCascadeOffset * step, scale);
  return {opener.x + offset, std::max(0L, opener.y - offset)};
}

}  // namespace documents
