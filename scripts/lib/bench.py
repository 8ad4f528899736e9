"""Builds the release configuration and prints, for each figure, its name, value, limit and ok or
over, what it measures and the value that README.md's table has for it; or, with --table, the
table's rows with the values of this run.

A time is a median, divided by a floor that is measured in the same run, where it can be a sample
of each in turn. Use a quiet machine.
"""

import argparse
import os
import re
import subprocess
import time
from pathlib import Path

import wine
from build import build
from common import ROOT, Failure, run_main, step
from desktop import Desktop
from run_client import install_language

# Each figure: its limit, the unit of its value when it is not a multiple of a floor, and what it
# measures as README.md's table names it, word for word.
_FIGURES = {
    "start": (3, "", "Start to home, over a program that only shows a window"),
    "state_load": (1.5, "", "The same start with 100,000 saved preferences, over one with none"),
    "start_big_background": (1.2, "", "The same start with a background of 50 MB saved, over one "
                                      "with a small one"),
    "memory": (30, "MB", "Memory at home"),  # Proportional set size.
    "idle": (1, "%", "Processor at home, idle"),  # Of one core.
    # Of the benchmark's own client, in a run of its own, so that what the other figures leave does
    # not count. Under software drawing most of the first is the video's device and surfaces; the
    # second is what the client holds itself.
    "memory_meeting": (260, "MB", "Memory in a meeting of 25 tiles, with the member panel and the "
                                  "chat open on 1,000 messages"),
    "memory_meeting_no_video": (80, "MB", "The same meeting with every camera off"),
    "repaint": (4, "", "Painting all of home, over one `AlphaBlend`"),
    "open": (5, "", "Opening the join window, over an empty window"),
    "scroll": (1.5, "", "Scrolling 10,000 rows, over 100"),
    "video": (1.5, "", "A frame of 25 tiles, over the least that any client must do for them"),
    "latency": (50, "ms", "From a click to its handler while 25 tiles play, 95th percentile"),
    # From the 100th meeting to the 1,000th, the member panel and the chat used in every other. A
    # view left behind in each meeting, with its frame and model, is over 1 KB, and an object left
    # in each is 900; what is allowed is what caches and the system's own threads take once.
    "growth": (1, "MB", "Heap growth from the 100th to the 1,000th meeting, the member panel "
                        "and chat used in every other"),
    "growth_handles": (5, "handles", "Kernel handles gained over the same meetings"),
    "growth_gdi": (5, "objects", "GDI objects gained over the same meetings"),
    "growth_user": (5, "objects", "USER objects, windows and menus, gained over the same meetings"),
    "members": (1.2, "", "A scroll step among 3,000 members, over one among 100"),
    "member_search": (2, "", "A typed character to the member search's results, 3,000 members, "
                             "over an empty window"),
    "interpretation": (5, "", "Opening the interpretation window with 60 interpreters, over an "
                              "empty window"),
    "ink": (16, "ms", "A pointer move to its stroke on the whiteboard, 95th percentile"),
    "annotation_ink": (16, "ms", "The same on the annotation overlay over a shared screen, 95th "
                                 "percentile"),
    "ink_long": (1.5, "", "A pointer move at the end of a stroke of 50,000 points, over one at "
                          "the end of 100"),
    "settings_open": (5, "", "Opening the settings on their first tab, over an empty window"),
    "settings_tab": (50, "ms", "Switching the settings to a tab not shown before"),
    "chat_open": (5, "", "Opening the chat panel on 1,000 messages, over an empty window"),
    # A paste reads no more of its HTML than a full input needs, whatever it holds beyond. The
    # system's handing over of the bytes grows with them, for text as for HTML.
    "chat_paste": (1.5, "", "The window's longest silence during a paste of 10 MB of empty HTML "
                            "into the chat, over one of 10 MB of text"),
    "chat": (1.5, "", "Appending a chat message to 10,000, over appending one to 10"),
    "schedule_open": (5, "", "Opening the schedule form from home, over an empty window"),
    "history": (1.2, "", "A scroll step among 10,000 past meetings, over one among 100"),
}
# Figures that another's measurement also gives.
_MEASURED_WITH = {"growth_handles": "growth", "growth_gdi": "growth", "growth_user": "growth"}
# Figures that are measured each in a benchmark of its own. The chat's two lists, once the thousand
# meetings of the growth figure have gone before them in the same process, read 1.3 to 1.8 instead
# of 1.1 to 1.2: the ten messages' append grows cheaper there, and the ten thousand's dearer.
_ALONE = {"memory_meeting", "memory_meeting_no_video", "chat"}
_SETTLE_SECONDS = 2
_IDLE_SECONDS = 10


def recorded_values():
    """Maps each figure's name to its value in README.md's table, which has a row for each."""
    rows = {}
    for line in (ROOT / "README.md").read_text().splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 3 and line.startswith("|"):
            rows[cells[0]] = cells[1]
    words = {name: figure[2] for name, figure in _FIGURES.items()}
    if missing := [name for name, text in words.items() if text not in rows]:
        raise Failure("README.md's table has no row for " + ", ".join(missing))
    known = set(words.values()) | {"Figure", "---"}
    if extra := [text for text in rows if text not in known]:
        raise Failure("README.md's table has rows that no figure measures: " + "; ".join(extra))
    return {name: rows[text] for name, text in words.items()}


def measure_inside(desktop, folder, names):
    """Maps names to (value, floor). "start" leaves a client running at home."""
    # A file, because that client would keep a pipe open.
    output = desktop.folder / "figures"
    figures = {}
    with open(output, "w") as file:
        process = desktop.spawn([wine.WINE, folder / "orvane_bench.exe", *names], cwd=folder,
                                stdin=subprocess.PIPE, stdout=file, stderr=None)
    # A line "? name" asks for a figure that is read from outside, while the benchmark waits.
    asked = 0
    while process.poll() is None:
        lines = output.read_text().splitlines()
        for line in [line for line in lines if line.startswith("? ")][asked:]:
            asked += 1
            figures[line[2:]] = (proportional_set_mb(process_named(desktop, "orvane_bench.exe")), 1)
            process.stdin.write(b"\n")
            process.stdin.flush()
        time.sleep(0.1)
    if status := process.wait():
        raise Failure(f"the benchmark ended with status {status}. Name one figure to narrow it.")
    reported = [line.split() for line in output.read_text().splitlines() if line[:2] != "? "]
    return figures | {name: (float(value), float(floor)) for name, value, floor in reported}


def process_named(desktop, word):
    """The folder in /proc of the process of the desktop whose command line has the word."""
    processes = (Path(f"/proc/{pid}") for pid in wine.processes(desktop.env["WINEPREFIX"]))
    return next(each for each in processes if word.encode() in (each / "cmdline").read_bytes())


def proportional_set_mb(process):
    kilobytes = re.search(r"^Pss: +(\d+)", (process / "smaps_rollup").read_text(), re.MULTILINE)[1]
    return int(kilobytes) / 1024


def measure_at_home(desktop):
    client = process_named(desktop, "--ppid=")

    def busy_seconds():
        user, system = (client / "stat").read_text().rpartition(")")[2].split()[11:13]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    time.sleep(_SETTLE_SECONDS)
    before = busy_seconds()
    time.sleep(_IDLE_SECONDS)
    return {"idle": (100 * (busy_seconds() - before) / _IDLE_SECONDS, 1),
            "memory": (proportional_set_mb(client), 1)}


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("names", nargs="*", help="of: " + ", ".join(_FIGURES))
    parser.add_argument("-v", "--verbose", action="store_true", help="also show the times in ms")
    parser.add_argument("--table", action="store_true", help="print README.md's rows instead")
    arguments = parser.parse_args()
    names = arguments.names or list(_FIGURES)
    if unknown := set(names) - set(_FIGURES):
        parser.error("there is no figure " + ", ".join(unknown))
    before = recorded_values()

    step("Building")
    folder = build("release", ["orvane_bench"])
    step("Measuring, which takes a few minutes")
    at_home = {"memory", "idle"} & set(names)
    with Desktop(managed=False) as desktop:
        install_language(desktop.env)
        measured = list(dict.fromkeys(_MEASURED_WITH.get(name, name) for name in names))
        figures = {}
        for alone in _ALONE & set(measured):
            figures |= measure_inside(desktop, folder, [alone])
        together = [name for name in measured if name not in _ALONE] + ["start"] * bool(at_home)
        if together:
            figures |= measure_inside(desktop, folder, together)
        figures |= measure_at_home(desktop) if at_home else {}

    over = False
    width = max(map(len, names))
    for name in names:
        value, floor = figures[name]
        limit, unit, words = _FIGURES[name]
        verdict = "ok" if value / floor <= limit else "over"
        over |= verdict == "over"
        shown = f"{value / floor:.2f}" + (f" {unit}" if unit else "")
        if arguments.table:
            # As the table writes them: a tenth of a floor, whole milliseconds and megabytes.
            ratio = value / floor
            rounded = f"{ratio:.0f}" if unit and ratio >= 1 else f"{ratio:.{2 if unit else 1}f}"
            print(f"| {words} | {rounded}{f' {unit}' if unit else ''} | {limit} |")
            continue
        times = f", {value:.2f} ms over {floor:.2f} ms" if arguments.verbose and floor != 1 else ""
        print(f"{name:<{width}} {shown:>9} {limit:>4} {verdict:<4}  {words}"
              f" (before: {before[name]}{times})")
    return 1 if over else 0


if __name__ == "__main__":
    run_main(main)
