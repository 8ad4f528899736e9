#include "ui/profile/nickname_width.h"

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

}  // namespace profile
