#pragma once

#include <charconv>
#include <ctime>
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

// How much of a date a text writes: the day of its month, or that and its year.
enum class DateLength { kDay, kDayAndYear };

// A date as every text of the demo writes it, the date picker's way: "Dec 28" and "Jan 6, 2027"
// in English, "12月28日" and "2027年1月6日" in Chinese. Only the year, month and day of `fields`
// count; empty for a month outside 0 to 11.
std::string WrittenDate(const std::tm& fields, DateLength length);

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
