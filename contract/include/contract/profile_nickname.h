#pragma once

#include "contract/model_id.h"

// The page on which the user changes the account's name: contract::page::kProfileNickname. It
// takes contract::param::kFrame in "show": it then lies over that frame's window. It answers
// contract::profile::kWindowHandleQuery.
namespace contract::profile_nickname {

inline constexpr ModelId kModelId{54};

enum class Action {
  kShown = 0,  // The params of "show".
  kSave = 1,   // {kNickname}, as typed.
};

enum class Property {
  kTexts = 300266,  // kHeaderTitle, kNameTitle, kPlaceholder, kNickname: the current name.
};

enum class State {
  kClosed = 1,  // The page is over.
};

struct Contract {
  using Action = profile_nickname::Action;
  using Property = profile_nickname::Property;
  using State = profile_nickname::State;
};

inline constexpr char kHeaderTitle[] = "header_title";
inline constexpr char kNameTitle[] = "name_title";
inline constexpr char kPlaceholder[] = "nick_name_gray_tips";
inline constexpr char kNickname[] = "nick_name";

// How wide a name may be: a character up to U+00A0 counts 1, any other UTF-16 unit 2.
inline constexpr int kMaxNicknameWidth = 36;

}  // namespace contract::profile_nickname
