#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

// The demo's skins and texts, of demo/resources, lie in a pack beside its binary and go with it
// when a real back end takes its place. Adds them to the program's.
void AddDemoResources();

// A text of demo/resources/strings in the user's language, as UTF-8. "{0}", "{1}" and so on are
// replaced by the arguments.
std::string Text(std::string_view id, std::initializer_list<std::string_view> arguments = {});

// "Jan" to "Dec" for the months 1 to 12, as the English texts write a date: "Jan 6, 2027",
// "Dec 28". Empty for any other number.
std::string ShortMonthName(int month);

// A count in words: the text `one` for a count of 1, else `many`, with the count as "{0}".
std::string CountText(int count, std::string_view one, std::string_view many);

// Whether `text` holds `key`, with ASCII letters of either case alike, as a search box matches.
bool HoldsIgnoringCase(std::string_view text, std::string_view key);

// The whole of `text` as a decimal number: none when it holds anything else, or when the number
// does not fit, as an id or a port that a view hands back may not.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace demo
