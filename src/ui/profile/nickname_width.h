#pragma once

#include <string>
#include <string_view>

namespace profile {

// contract::profile_nickname::kMaxNicknameWidth's measure of `text`.
int NicknameWidth(std::wstring_view text);

// Whether an edit from `before` to `after` stands. A name that is too wide may still be
// shortened, so that one that came too wide from the account can be mended.
bool NicknameEditStands(std::wstring_view before, std::wstring_view after);

// What stays of an edit from `before` to `after`: all of it when it stands, else what it removed
// and as much of what it put in as fits, with the caret after that.
struct FittedNickname {
  std::wstring text;
  size_t caret = 0;
  bool cut = false;
};
FittedNickname FitNicknameEdit(std::wstring_view before, std::wstring_view after);

}  // namespace profile
