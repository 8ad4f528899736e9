"""Builds everything, or the named targets, into build/<preset>/bin."""

import argparse
import fcntl
import subprocess

from common import BUILD, CORES, ROOT, Failure, run_main, step

PRESETS = ("checked", "release", "release32")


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
        # A few errors from different files are worth more than the first one alone.
        if subprocess.run(["ninja", f"-j{CORES}", "-k4", *targets], cwd=folder).returncode:
            raise Failure(f"the {preset} build failed. Mend the first error above and try again.")
    return bin_folder(preset)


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
