#include "ui/schedule/form/time/time_fields.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <cwctype>

#include "util/date_time.h"

namespace schedule_time {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
// 3000-12-31 17:59:59 UTC: the last local time that the C library converts everywhere.
constexpr uint64_t kLastLocalTime = 32'535'194'399;
constexpr int kPopupInset = 5;

// Leading white space and a sign are allowed; anything after the digits is not.
std::optional<long> ParseDecimal(std::wstring_view text) {
  const std::wstring copy(text);
  const wchar_t* start = copy.c_str();
  while (std::iswspace(*start)) ++start;
  const wchar_t* digits = start + (*start == L'+' || *start == L'-' ? 1 : 0);
  if (!std::iswdigit(*digits)) return std::nullopt;
  wchar_t* end = nullptr;
  errno = 0;
  const long value = std::wcstol(start, &end, 10);
  if (errno == ERANGE || *end != L'\0') return std::nullopt;
  return value;
}

// The value that the edit's arithmetic works on: the number cut to 16 bits, -1 when there is none.
uint16_t Reduced(std::wstring_view text) {
  return static_cast<uint16_t>(ParseDecimal(text).value_or(-1));
}

}  // namespace

int ReadTimeText(std::wstring_view text) {
  const std::optional<long> value = ParseDecimal(text);
  return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : -1;
}

// Out of its range, a value stays as typed, for the form to show its error beside it.
std::wstring NormaliseTimeText(std::wstring_view text, bool /*is_hour*/) {
  const std::optional<long> parsed = ParseDecimal(text);
  const int value = parsed ? static_cast<uint16_t>(*parsed) : 0;
  return TwoDigits(value % 100);
}

std::wstring StepTimeText(std::wstring_view text, bool is_hour, bool up) {
  const int cycle = is_hour ? kHoursPerDay : kMinutesPerHour;
  int value = Reduced(text);
  if (value == 0) value = cycle;
  const uint16_t stepped = static_cast<uint16_t>(up ? value + 1 : value - 1);
  return TwoDigits(stepped % cycle);
}

std::wstring TwoDigits(int value) {
  wchar_t text[16] = {};
  std::swprintf(text, std::size(text), L"%02d", value);
  return text;
}

uint64_t RowTime(const hv::Date& day, int hour, int minute, const Zone& zone) {
  const std::tm fields = {.tm_sec = 0,
                          .tm_min = minute,
                          .tm_hour = hour,
                          .tm_mday = day.day,
                          .tm_mon = day.month - 1,
                          .tm_year = day.year - 1900};
  if (!zone.enabled) return static_cast<uint64_t>(util::FromLocalTime(fields));
  return static_cast<uint64_t>(util::FromUtcTime(fields) - int64_t{zone.offset_seconds});
}

std::tm TimeToFields(uint64_t time, const Zone& zone) {
  if (zone.enabled) {
    const int64_t seconds = time > INT64_MAX ? -1 : static_cast<int64_t>(time);
    return util::GmTime(seconds, zone.offset_seconds);
  }
  return util::ToLocalTime(static_cast<int64_t>(time > kLastLocalTime ? 0 : time));
}

hv::Date DayOf(const std::tm& fields) {
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

hv::Date DayBeginningAt(uint64_t midnight, const Zone& zone) {
  constexpr uint64_t kHalfDay = 12 * 3600;
  return DayOf(TimeToFields(midnight + kHalfDay, zone));
}

std::optional<int32_t> ParseZoneOffset(std::string_view minutes) {
  const std::optional<long> value = ParseDecimal(std::wstring(minutes.begin(), minutes.end()));
  constexpr long kLargestOffset = 24 * kMinutesPerHour;
  if (!value || *value < -kLargestOffset || *value > kLargestOffset) return std::nullopt;
  return static_cast<int32_t>(*value * kSecondsPerMinute);
}

POINT PopupAnchor(POINT button_on_screen, POINT form_on_screen, int button_height) {
  return {button_on_screen.x - form_on_screen.x - kPopupInset,
          button_on_screen.y - form_on_screen.y + button_height - kPopupInset};
}

int PopupWidth(int button_width, int least) {
  return std::max(least, button_width + 2 * kPopupInset);
}

}  // namespace schedule_time
