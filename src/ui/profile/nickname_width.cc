#include "ui/profile/nickname_width.h"

#include <windows.h>

#include <algorithm>

#include "contract/profile_nickname.h"

namespace profile {

namespace {
constexpr wchar_t kLastNarrow = 0x00A0;
}  // namespace

int NicknameWidth(std::wstring_view text) {
  int width = 0;
  for (const wchar_t unit : text) width += unit <= kLastNarrow ? 1 : 2;
  return width;
}

bool NicknameEditStands(std::wstring_view before, std::wstring_view after) {
  const int width = NicknameWidth(after);
  return width <= contract::profile_nickname::kMaxNicknameWidth || width < NicknameWidth(before);
}

FittedNickname FitNicknameEdit(std::wstring_view before, std::wstring_view after) {
  if (NicknameEditStands(before, after)) return {std::wstring(after), after.size(), false};

  // The edit replaced the middle of `before` with the middle of `after`.
  const size_t shorter = std::min(before.size(), after.size());
  size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::wstring_view head = after.substr(0, prefix);
  const std::wstring_view inserted = after.substr(prefix, after.size() - prefix - suffix);
  const std::wstring_view tail = after.substr(after.size() - suffix);

  size_t taken = 0;
  for (;;) {
    size_t next = taken + 1;
    if (next < inserted.size() && IS_SURROGATE_PAIR(inserted[taken], inserted[next])) ++next;
    if (next > inserted.size()) break;
    const std::wstring candidate =
        std::wstring(head) + std::wstring(inserted.substr(0, next)) + std::wstring(tail);
    if (!NicknameEditStands(before, candidate)) break;
    taken = next;
  }
  std::wstring text = std::wstring(head) + std::wstring(inserted.substr(0, taken));
  const size_t caret = text.size();
  text += tail;
  if (!NicknameEditStands(before, text)) return {std::wstring(before), before.size(), true};
  return {std::move(text), caret, true};
}

}  // namespace profile
