#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace basalt {

// The attributes of one element.
using XmlRecord = std::map<std::string, std::wstring>;

// Basalt's own files are flat lists. Gives the root's children that are named `element`, or
// nothing when the UTF-8 text is not well-formed.
std::optional<std::vector<XmlRecord>> ParseXmlList(std::string_view xml, const char* element);

}  // namespace basalt
