// The arithmetic of the form's start and end rows: the texts of the hour and minute edits, and
// instants to calendar fields and back, in the computer's zone or at a zone's fixed offset.
#pragma once

#include <windows.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "hv/date_picker.h"

namespace schedule_time {

// How the rows read and write instants: the computer's local time until the model shows the
// time-zone row, then the chosen zone's offset.
struct Zone {
  bool enabled = false;
  int32_t offset_seconds = 0;
};

// An edit's text as a number: -1 when it is empty, or no decimal number at all.
int ReadTimeText(std::wstring_view text);
// What a typed text becomes: its last two digits, even when they make no hour (or minute), which
// the form then shows as an error rather than changing what was typed.
std::wstring NormaliseTimeText(std::wstring_view text, bool is_hour);
// One step up or down, round the clock: 23 goes up to 00, 00 down to 23.
std::wstring StepTimeText(std::wstring_view text, bool is_hour, bool up);
std::wstring TwoDigits(int value);

// The instant of a day and a time of it. An hour or minute out of range rolls over, so that the -1
// of an empty edit is the last hour of the day before.
uint64_t RowTime(const hv::Date& day, int hour, int minute, const Zone& zone);
// Without a zone, a time past the end of the year 3000 shows as 1970-01-01 00:00 UTC.
std::tm TimeToFields(uint64_t time, const Zone& zone);
hv::Date DayOf(const std::tm& fields);
// The day that begins at `midnight` in the zone, though the zone keeps another offset on that day
// than the one that `zone` reads at (a day after a change of summer time): read at its noon.
hv::Date DayBeginningAt(uint64_t midnight, const Zone& zone);

// A zone's "offset", minutes east of UTC as decimal text, in seconds. None when it is no number.
std::optional<int32_t> ParseZoneOffset(std::string_view minutes);

// Where a pop-up under a button lies in the form: 5 px left of the button, 5 px above its bottom.
POINT PopupAnchor(POINT button_on_screen, POINT form_on_screen, int button_height);
// How wide such a pop-up is: `least`, or wider, so that it reaches past the button on both sides.
int PopupWidth(int button_width, int least);

}  // namespace schedule_time
