"""Builds everything, or the named targets, into build/<preset>/bin."""

import argparse
import fcntl
import re
import subprocess
import sys
import time

from common import BUILD, CORES, PROGRESS_SECONDS, ROOT, Failure, run_main, step

PRESETS = ("checked", "release", "release32")

_ROUTINE_LINES = ("env CCACHE", ": && ", "-- GLOB", "-- Configuring done", "-- Generating done",
                  "-- Build files", "ninja: no work")


def bin_folder(preset):
    return BUILD / preset / "bin"


def build(preset, targets=()):
    """Returns the folder that holds the programs."""
    folder = BUILD / preset
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (folder / "build.ninja").exists():
            _configure(preset)
        if _run_ninja(folder, targets):
            raise Failure(f"the {preset} build failed. Mend the first error above and try again.")
    return bin_folder(preset)


def _run_ninja(folder, targets):
    # The load limit is for checkouts that build at once. A few errors from different files are
    # worth more than the first one alone.
    command = ["ninja", f"-j{CORES}", f"-l{CORES * 3}", "-k4", *targets]
    if sys.stdout.isatty():
        return subprocess.run(command, cwd=folder).returncode

    # In a log, a line of progress now and then is enough, and a failed command line is only noise.
    with subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, errors="replace") as ninja:
        last_progress = time.monotonic()
        for line in ninja.stdout:
            if re.match(r"\[\d+/\d+\]", line):
                if time.monotonic() - last_progress < PROGRESS_SECONDS:
                    continue
                last_progress = time.monotonic()
            if not line.startswith(_ROUTINE_LINES):
                print(line, end="", flush=True)
    return ninja.returncode


def _configure(preset):
    step(f"Configuring {preset}")
    if subprocess.run(["cmake", "--preset", preset], cwd=ROOT).returncode:
        raise Failure(f"CMake failed. If the error above makes no sense, delete build/{preset}.")
    database = ROOT / "compile_commands.json"
    if preset == "checked" and not database.is_symlink():
        database.unlink(missing_ok=True)
        database.symlink_to("build/checked/compile_commands.json")


def main():
    parser = argparse.ArgumentParser(prog="scripts/build", description=__doc__)
    parser.add_argument("targets", nargs="*", help="such as hv, client or basalt_tests")
    parser.add_argument("--preset", choices=PRESETS, default="checked")
    arguments = parser.parse_args()
    build(arguments.preset, arguments.targets)


if __name__ == "__main__":
    run_main(main)
