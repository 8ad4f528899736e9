"""Finds the tests in the test programs, and runs them side by side on private desktops."""

import itertools
import re
import signal
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import stacks
import wine
from build import bin_folder
from common import CORES, PROGRESS_SECONDS, ROOT, Failure
from desktop import Desktop

BIN = bin_folder("checked")

# A test's own time limit ends a hang, with a stack. This is for a process too stuck to do that.
_SILENT_SECONDS = 300
_TESTS_PER_PROCESS = {"plain": 100, "gui": 8, "isolated": 1}
# Starting a desktop costs about as much as a few tests with windows.
_TESTS_PER_DESKTOP = 10

_START = re.compile(r"^\[ RUN      \] (\S+)$", re.MULTILINE)
_ALL_PASSED = re.compile(r"^\[  PASSED  \] \d+ tests?\.\s*\Z", re.M)
_END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] \S+.* \(\d+ ms\)$", re.MULTILINE)


@dataclass(frozen=True)
class Area:
    folder: Path
    kind: str  # A key of _TESTS_PER_PROCESS.
    zones: tuple = ()  # The computer's time zones, by TZ name, to run each test under; else the host's.

    @property
    def name(self):
        return self.folder.name

    @property
    def target(self):
        return f"{self.name}_tests"

    @property
    def program(self):
        return BIN / f"{self.target}.exe"


@dataclass(frozen=True)
class Result:
    area: Area
    test: str
    verdict: str  # OK, FAILED or SKIPPED.
    output: str
    zone: str = None  # The computer's, when the area names it.


def find_areas():
    areas = []
    for path in sorted((ROOT / "tests").rglob("CMakeLists.txt")):
        if call := re.search(r"^orvane_tests\(([^)]*)", path.read_text(), re.MULTILINE):
            words = call[1].split()
            kind = "isolated" if "ISOLATED" in words else "gui" if "GUI" in words else "plain"
            areas.append(Area(path.parent, kind, _zones(words)))
    return areas


def _zones(words):
    """The TZ names that follow TIME_ZONES, up to the next keyword."""
    if "TIME_ZONES" not in words:
        return ()
    zones = []
    for word in words[words.index("TIME_ZONES") + 1:]:
        if re.fullmatch(r"[A-Z_]+", word) and "/" not in word and word != "UTC":
            break
        zones.append(word)
    return tuple(zones)


class Runner:
    """Its first desktop starts in the background, so make it before building."""

    def __init__(self, variables, **desktop_options):
        self._variables = variables
        self._desktop_options = desktop_options
        self._desktops = []
        self._lock = threading.Lock()
        self._closing = False
        self._logs = itertools.count()
        self._threads = ThreadPoolExecutor(CORES)
        self._first_desktop = self._threads.submit(self._start_desktop)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self._closing = True
        self._threads.shutdown(cancel_futures=True)
        with ThreadPoolExecutor() as threads:
            list(threads.map(Desktop.close, self._desktops))

    def list_tests(self, areas, pattern):
        """Maps each area to the names of its tests that match a GoogleTest filter."""
        self._first_desktop.result()
        return dict(zip(areas, self._threads.map(lambda area: self._list(area, pattern), areas)))

    def run(self, tests, on_result, jobs=CORES):
        """Runs what `list_tests` returned. `on_result` is called by one thread at a time."""
        batches = [(area, batch, zone) for area, names in tests.items()
                   for zone in area.zones or (None,)
                   for batch in _split(names, _TESTS_PER_PROCESS[area.kind])]
        plain = [batch for batch in batches if batch[0].kind == "plain"]
        # The slowest kind goes first, so that no desktop is left to finish alone.
        windowed = sorted((batch for batch in batches if batch[0].kind != "plain"),
                          key=lambda batch: batch[0].kind != "isolated")
        weight = sum(_TESTS_PER_DESKTOP // 2 if area.kind == "isolated" else len(names)
                     for area, names, _ in windowed)
        desktops = min(jobs, len(windowed), -(-weight // _TESTS_PER_DESKTOP))

        shared = self._first_desktop.result()
        started = (self._desktops + [None] * desktops)[:desktops]
        workers = [self._threads.submit(self._work, windowed, each, on_result) for each in started]
        workers += [self._threads.submit(self._work, plain, shared, on_result) for _ in range(jobs)]
        for worker in workers:
            worker.result()

    def _start_desktop(self):
        desktop = Desktop(managed=False, **self._desktop_options)
        self._desktops.append(desktop)
        desktop.env.update(self._variables)
        desktop.start()
        return desktop

    def _list(self, area, pattern):
        status, output = self._execute(self._first_desktop.result(), area,
                                       ["--gtest_list_tests", f"--gtest_filter={pattern}"])
        if status:
            raise Failure(f"{area.program.name} does not start (status {status}). To see whether a "
                          "DLL is missing, try again with WINEDEBUG=err+module.\n"
                          + stacks.symbolize(output, BIN))
        names, suite = [], None
        for line in output.splitlines():
            if heading := re.match(r"(\S+\.)(  #|$)", line):
                suite = heading[1]
            elif suite and (test := re.match(r"  (\S+)(  #|$)", line)):
                names.append(suite + test[1])
        return [name for name in names if "DISABLED_" not in name or "DISABLED_" in pattern]

    def _work(self, batches, desktop, on_result):
        while not self._closing:
            with self._lock:
                if not batches:
                    return
                area, names, zone = batches.pop(0)
            desktop = desktop or self._start_desktop()
            while names and not self._closing:
                results = self._run_process(desktop, area, names, zone)
                names = [name for name in names if name not in {each.test for each in results}]
                with self._lock:
                    for result in results if not self._closing else ():
                        on_result(result)

    def _run_process(self, desktop, area, names, zone=None):
        """Returns a result for at least one test; a crash leaves the later ones to be run."""
        status, output = self._execute(
            desktop, area, ["--gtest_color=no", "--gtest_also_run_disabled_tests",
                            "--gtest_filter=" + ":".join(names)], zone)
        _, *parts = _START.split(output)
        results = []
        for name, text in zip(parts[::2], parts[1::2]):
            end = _END.search(text)
            verdict = end[1] if end else "FAILED"
            text = text[:end.start()] if end else f"{text}The process ended with status {status}."
            results.append(Result(area, name, verdict, text.strip("\n"), zone))
        if not results:
            return [Result(area, names[0], "FAILED", f"{output}Not run (status {status}).", zone)]
        if status and all(result.verdict != "FAILED" for result in results):
            text = f"{parts[-1]}The process ended with status {status} after this test."
            results[-1] = Result(area, results[-1].test, "FAILED", text, zone)
        return results

    def _execute(self, desktop, area, arguments, zone=None):
        status, output = self._execute_once(desktop, area, arguments, zone)
        # Once in some thousand starts, Wine's loader gives up before it has run any of our code.
        if status == 1 and not output:
            return self._execute_once(desktop, area, arguments, zone)
        return status, output

    def _execute_once(self, desktop, area, arguments, zone=None):
        # A file, because Wine's own processes would inherit a pipe and keep it open.
        log_path = desktop.folder / f"{next(self._logs)}.log"
        # Wine takes the computer's zone from TZ.
        env = {**desktop.env, "TZ": zone} if zone else desktop.env
        with open(log_path, "ab") as log:
            process = desktop.spawn([wine.WINE, area.program, *arguments], cwd=BIN, stdout=log,
                                    stderr=log, env=env)
        stuck = False
        while process.poll() is None:
            if self._closing or time.time() - log_path.stat().st_mtime > _SILENT_SECONDS:
                stuck = True
                process.kill()
            time.sleep(0.01)
        output = log_path.read_text(errors="replace")
        if stuck and not self._closing:
            output += f"\nNothing was written for {_SILENT_SECONDS} s, so the process was ended.\n"
        # Wine's server kills what is left of a process a second after it has ended, and a busy
        # machine can take longer than that to clear it away.
        if process.returncode == -signal.SIGKILL and not stuck and _ALL_PASSED.search(output):
            return 0, output
        return process.returncode, output


class Tally:
    """Prints failures as they happen, and progress in between."""

    def __init__(self, total, verbose=False):
        self.results = []
        self._total = total
        self._verbose = verbose
        self._last_progress = time.monotonic()

    def add(self, result):
        self.results.append(result)
        if result.verdict != "OK" or self._verbose:
            zone = f" (TZ={result.zone})" if result.zone else ""
            print(f"--- {result.verdict} {result.area.name}/{result.test}{zone}")
            if result.output:
                print(stacks.symbolize(result.output, BIN))
        if time.monotonic() - self._last_progress > PROGRESS_SECONDS:
            self._last_progress = time.monotonic()
            print(f"[{len(self.results)}/{self._total}] {result.area.name}")
        sys.stdout.flush()

    def having(self, verdict):
        return [result for result in self.results if result.verdict == verdict]


def _split(names, size):
    """Tests of different suites never share a process."""
    for _, suite in itertools.groupby(names, key=lambda name: name.partition(".")[0]):
        suite = list(suite)
        yield from (suite[start:start + size] for start in range(0, len(suite), size))
