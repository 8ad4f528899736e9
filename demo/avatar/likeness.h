#pragma once

#include <string>
#include <string_view>

#include "framework/variant.h"

namespace demo {

// What an avatar shows of somebody. With neither, it shows the default picture.
struct Likeness {
  bool operator==(const Likeness&) const = default;

  std::string picture;
  std::string initials;
};

// "PR" for Priya Raman; of a name that begins in a script without capitals, its first character.
std::string InitialsOf(std::string_view name);

// `data` is the avatar data of contract/avatar.h. It names a person by "user_id" (a member,
// somebody who waits, or the account) or else by "nickname"; "avatar_url" may give a local picture.
// Data that names nobody stands for the account.
Likeness LikenessOf(const framework::Variant& data);

}  // namespace demo
