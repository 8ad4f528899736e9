#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace demo {

// A text of resources/strings in the user's language, as UTF-8. "{0}", "{1}" and so on are replaced
// by the arguments.
std::string Text(std::string_view id, std::initializer_list<std::string_view> arguments = {});

}  // namespace demo
