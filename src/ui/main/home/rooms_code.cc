/*
 * Strips the typed text down to capitals and digits, has it grouped, and carries the caret over.
 */
#include "ui/main/home/rooms_code.h"

#include "util/app_text.h"

RoomsCode RegroupRoomsCode(std::wstring_view typed, int caret) {
  constexpr size_t kMaxLength = 15;
  constexpr int kGroupLength = 3;
  constexpr int kGapLength = 2;
  RoomsCode result;
  for (int i = 0; i < std::ssize(typed) && result.code.size() < kMaxLength; ++i) {
    wchar_t c = typed[i];
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    if ((c < L'A' || c > L'Z') && (c < L'0' || c > L'9')) continue;
    result.code += c;
    if (i < caret) ++result.caret;
  }
  result.text = util::app::FormatRoomsCode(result.code, kMaxLength);
  // Adds one gap for each full group before the caret's character: 3 stays 3, and 4 becomes 4 + 3
  // / 3 * 2 = 6.
  if (result.caret > 0) result.caret += (result.caret - 1) / kGroupLength * kGapLength;
  return result;
}
