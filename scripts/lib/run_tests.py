"""Builds the checked configuration and runs the tests, headless and side by side."""

import argparse
import fnmatch
import os
import time

import wine
from build import build
from common import BUILD, CORES, Failure, run_main
from test_programs import Runner, Tally, find_areas

_FAILURES = BUILD / "failures"


def parse_arguments():
    parser = argparse.ArgumentParser(prog="scripts/test", description=__doc__)
    parser.add_argument("filters", nargs="*", metavar="area[/tests]",
                        help="a folder of tests/, and a GoogleTest filter or a part of a name: "
                             "basalt, 'hv/Edit*.Undo*', hv/Edit")
    parser.add_argument("-j", "--jobs", type=int, default=CORES, help="processes to run at once")
    parser.add_argument("-v", "--verbose", action="store_true", help="show every test's output")
    parser.add_argument("--repeat", type=int, default=1, help="run each test this many times")
    return parser.parse_args()


def select(text):
    """Returns the areas and the GoogleTest filter that `text` stands for."""
    name, _, pattern = text.partition("/")
    known = find_areas()
    areas = [area for area in known if fnmatch.fnmatchcase(area.name, name)]
    if not areas:
        raise Failure(f"there is no test area '{name}'. Choose from: "
                      + ", ".join(area.name for area in known))
    return areas, pattern if set(pattern) & set("*?:-") else f"*{pattern}*"


def make_failures_folder(parent=_FAILURES):
    """A folder of its own for this run's pictures and trails, named by the time it started, so
    that a run beside another, such as a long walk, leaves the other's alone. "latest" links to
    the newest."""
    parent.mkdir(parents=True, exist_ok=True)
    stamp = time.strftime("%Y-%m-%d_%H-%M-%S")
    for number in range(1, 1000):
        folder = parent / (stamp if number == 1 else f"{stamp}_{number}")
        try:
            folder.mkdir()
        except FileExistsError:
            continue
        link = parent / f".latest-{os.getpid()}"
        link.unlink(missing_ok=True)
        link.symlink_to(folder.name)
        os.replace(link, parent / "latest")
        return folder
    raise Failure(f"{parent} has no free name for {stamp}: clear it")


def report_failures_folder(folder):
    """Names the folder when the run left something in it, and otherwise removes it, with the
    link to it if it was the newest."""
    if any(folder.iterdir()):
        print(f"Pictures and trails of this run: {folder.relative_to(BUILD.parent)}")
        return
    folder.rmdir()
    latest = folder.parent / "latest"
    if latest.is_symlink() and latest.readlink().name == folder.name:
        latest.unlink(missing_ok=True)


def main():
    arguments = parse_arguments()
    selections = [select(text) for text in arguments.filters or ["*"]]
    targets = [area.target for areas, _ in selections for area in areas]
    failures = make_failures_folder()
    try:
        return run(arguments, selections, targets, failures)
    finally:
        report_failures_folder(failures)


def run(arguments, selections, targets, failures):
    with Runner({"ORVANE_FAILURES": wine.windows_path(failures)}) as runner:
        build("checked", targets if arguments.filters else [])
        tests = {}
        for areas, pattern in selections:
            for area, names in runner.list_tests(areas, pattern).items():
                tests[area] = list(dict.fromkeys(tests.get(area, []) + names))
        total = sum(len(names) * len(area.zones or (None,)) for area, names in tests.items())
        if not total:
            raise Failure("no test matches the filter. Give the area alone to run all its tests.")
        tally = Tally(total * arguments.repeat, arguments.verbose)
        for _ in range(arguments.repeat):
            runner.run(tests, tally.add, arguments.jobs)

    failed = tally.having("FAILED")
    for result in failed:
        zone = f" (TZ={result.zone})" if result.zone else ""
        print(f"FAILED  scripts/test {result.area.name}/{result.test}{zone}")
    print(f"{len(tally.having('OK'))} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    run_main(main)
