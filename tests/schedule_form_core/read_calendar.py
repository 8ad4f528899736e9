"""Reads a calendar file as a calendar program does, with Debian's iCalendar reader and its
expansion of repeating events, and writes each meeting that it finds there, one a line: its start
and its end, in seconds since 1970.

    read_calendar.py FILE.ics OUT.txt
"""

import datetime
import sys

try:
    import icalendar
    import recurring_ical_events
except ImportError as missing:
    sys.exit(f"The iCalendar reader is missing ({missing}): install python3-icalendar and "
             "python3-recurring-ical-events")


def main():
    source, target = sys.argv[1:3]
    with open(source, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    meetings = recurring_ical_events.of(calendar).between(
        datetime.datetime(1971, 1, 1), datetime.datetime(2999, 1, 1))
    lines = []
    for meeting in meetings:
        start, end = meeting["DTSTART"].dt, meeting["DTEND"].dt
        if start.tzinfo is None or end.tzinfo is None:
            sys.exit(f"A meeting without a zone: {meeting['DTSTART'].to_ical()}")
        lines.append(f"{int(start.timestamp())} {int(end.timestamp())}\n")
    with open(target, "w", encoding="utf-8") as file:
        file.writelines(sorted(lines))


main()
