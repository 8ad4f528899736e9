"""Paths, messages and the ending of a command."""

import os
import signal
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvane"
CORES = len(os.sched_getaffinity(0))
LAUNCHER = "zazozadov.exe"
PROGRESS_SECONDS = 10


class Failure(Exception):
    """Ends the command. The text says what failed and what to do about it."""


def step(text):
    print(f"==> {text}", flush=True)


def run_main(main):
    """Exits with the status that `main` returns. Signals unwind it, so that it cleans up."""
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, lambda number, frame: sys.exit(128 + number))
    try:
        sys.exit(main())
    except Failure as failure:
        sys.exit(f"error: {failure}")
