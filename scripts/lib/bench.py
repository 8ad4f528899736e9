"""Builds the release configuration and prints `name value limit ok|over` for each figure.

A time is a median, divided by a floor that is measured in the same run. Use a quiet machine.
"""

import argparse
import os
import re
import time
from pathlib import Path

import wine
from build import build
from common import Failure, run_main, step
from desktop import Desktop
from run_client import install_language

_LIMITS = {
    "start": 4,  # Process start to home painted, over a program that only shows a window.
    "state_load": 1.5,  # The same start with 100,000 saved preferences, over one with none.
    "memory": 60,  # Proportional set size at home, in MB.
    "idle": 1,  # Per cent of one core at home.
    "repaint": 4,  # Painting all of home, over one AlphaBlend of that area.
    "open": 5,  # A click on Join to the join window painted, over showing an empty window.
    "scroll": 1.5,  # A step in 10,000 rows, over one in 100.
    "video": 1.5,  # A frame of 25 tiles, over the least that any client must do for them.
    "latency": 50,  # The 95th percentile from a click to its handler with 25 tiles, in ms.
    # Between the 100th and the 1,000th meeting, the member panel and the chat used in every other.
    # A view left behind in each meeting, with its frame and model, is over 1 KB, and an object in
    # each is 900; what is allowed is what caches and the system's own threads take once.
    "growth": 1,  # Of what the heaps hold, in MB.
    "growth_handles": 5,  # Of kernel handles.
    "growth_gdi": 5,  # Of GDI objects.
    "growth_user": 5,  # Of USER objects: windows and menus.
    "members": 1.2,  # A step in a member list of 3,000, over one in a list of 100.
    # A typed character to the member panel's results painted, with 3,000 members, over showing an
    # empty window of the panel's size.
    "member_search": 2,
    "interpretation": 5,  # The setup window with 60 interpreters, over an empty window of its size.
    "chat_open": 5,  # The chat panel on 1,000 messages, over an empty window of its size.
    # The 95th percentile from a pointer move on the whiteboard to the stroke on the screen, while
    # another member draws, in ms.
    "ink": 16,
    # The same on the annotation overlay over a shared screen, while another member draws.
    "annotation_ink": 16,
    # The settings entry to the window painted on its first tab, over an empty window of its size.
    "settings_open": 5,
    "settings_tab": 50,  # A switch to a tab not shown before, in ms.
    "schedule_open": 5,  # Schedule on home to the form painted, over an empty window of its size.
    "chat": 1.5,  # Appending one message to a chat of 10,000, over one to a chat of 10.
    "history": 1.2,  # A step in a meeting history of 10,000, over one in a history of 100.
}
# Figures that another's measurement also gives.
_MEASURED_WITH = {"growth_handles": "growth", "growth_gdi": "growth", "growth_user": "growth"}
_SETTLE_SECONDS = 2
_IDLE_SECONDS = 10


def measure_inside(desktop, folder, names):
    """Maps names to (value, floor). "start" leaves a client running at home."""
    # A file, because that client would keep a pipe open.
    output = desktop.folder / "figures"
    with open(output, "w") as file:
        process = desktop.spawn([wine.WINE, folder / "orvane_bench.exe", *names], cwd=folder,
                                stdout=file, stderr=None)
    if status := process.wait():
        raise Failure(f"the benchmark ended with status {status}. Name one figure to narrow it.")
    return {name: (float(value), float(floor))
            for name, value, floor in map(str.split, output.read_text().splitlines())}


def measure_at_home(desktop):
    processes = (Path(f"/proc/{pid}") for pid in wine.processes(desktop.env["WINEPREFIX"]))
    client = next(each for each in processes if b"--ppid=" in (each / "cmdline").read_bytes())

    def busy_seconds():
        user, system = (client / "stat").read_text().rpartition(")")[2].split()[11:13]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    time.sleep(_SETTLE_SECONDS)
    before = busy_seconds()
    time.sleep(_IDLE_SECONDS)
    kilobytes = re.search(r"^Pss: +(\d+)", (client / "smaps_rollup").read_text(), re.MULTILINE)[1]
    return {"idle": (100 * (busy_seconds() - before) / _IDLE_SECONDS, 1),
            "memory": (int(kilobytes) / 1024, 1)}


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("names", nargs="*", help="of: " + ", ".join(_LIMITS))
    parser.add_argument("-v", "--verbose", action="store_true", help="also show the times in ms")
    arguments = parser.parse_args()
    names = arguments.names or list(_LIMITS)
    if unknown := set(names) - set(_LIMITS):
        parser.error("there is no figure " + ", ".join(unknown))

    step("Building")
    folder = build("release", ["orvane_bench"])
    step("Measuring, which takes a few minutes")
    at_home = {"memory", "idle"} & set(names)
    with Desktop(managed=False) as desktop:
        install_language(desktop.env)
        measured = list(dict.fromkeys(_MEASURED_WITH.get(name, name) for name in names))
        figures = measure_inside(desktop, folder, measured + ["start"] * bool(at_home))
        figures |= measure_at_home(desktop) if at_home else {}

    over = False
    for name in names:
        value, floor = figures[name]
        verdict = "ok" if value / floor <= _LIMITS[name] else "over"
        over |= verdict == "over"
        times = f"  ({value:.2f} over {floor:.2f})" if arguments.verbose and floor != 1 else ""
        print(f"{name} {value / floor:.2f} {_LIMITS[name]} {verdict}{times}")
    return 1 if over else 0


if __name__ == "__main__":
    run_main(main)
