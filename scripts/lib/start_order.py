"""Writes cmake/start.order, which the linker lays the DLLs' code and data by.

Builds the release configuration with every function noting its first call (build/traced), starts
the client as the benchmark does, waits at home as long as the benchmark does before it reads the
memory, and lists the functions that the client called until then, in the order of their first
calls; then the objects of type information, which the C++ runtime writes into at every load. The
list is of the 64-bit build. Make it anew when the start or home changes much.
"""

import argparse
import os
import subprocess
import tempfile
import time
from pathlib import Path

import bench
import wine
from build import _run_ninja
from common import BUILD, ROOT, Failure, run_main, step
from desktop import Desktop
from run_client import install_language

_OUTPUT = ROOT / "cmake" / "start.order"
_SECTIONS = {"T": "code", "t": "code", "R": "data", "r": "data"}


def build_traced():
    folder = BUILD / "traced"
    if not (folder / "build.ninja").exists():
        step("Configuring the traced build")
        configure = ["cmake", "--preset", "release", "-B", folder, "-DORVANE_TRACE_CALLS=ON"]
        if subprocess.run(configure, cwd=ROOT).returncode:
            raise Failure("CMake failed for build/traced.")
    step("Building, with each function noting its first call")
    if _run_ninja(folder, ["orvane_bench"]):
        raise Failure("the traced build failed. Mend the first error above and try again.")
    return folder / "bin"


def symbols(binary):
    """Maps each function's address to its names, lists the type information's names, and maps each
    function's name to those of the thunks that call it with another `this`, which a call through
    a base class reaches first and which note no call of their own."""

    def listed(*options):
        command = ["x86_64-w64-mingw32-nm", *options, binary]
        return subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()

    functions, types, readable = {}, [], {}
    for line, shown in zip(listed(), listed("-C")):
        address, kind, name = line.split(" ", 2)
        if _SECTIONS.get(kind) == "code":
            # A constructor or destructor has several names at one address, and the linker knows
            # its code by one of them.
            functions.setdefault(int(address, 16), []).append(name)
            readable[name] = shown.split(" ", 2)[2]
        elif _SECTIONS.get(kind) == "data" and name.startswith("_ZTI"):
            types.append(name)
    thunks = {}
    by_readable = {shown: name for name, shown in readable.items()}
    for name, shown in readable.items():
        for prefix in ("virtual thunk to ", "non-virtual thunk to "):
            if shown.startswith(prefix) and shown[len(prefix):] in by_readable:
                thunks.setdefault(by_readable[shown[len(prefix):]], []).append(name)
    return functions, types, thunks


def trace_start(folder, notes):
    with Desktop(managed=False) as desktop:
        install_language(desktop.env)
        desktop.env["ORVANE_FIRST_CALLS"] = wine.windows_path(notes)
        bench.measure_inside(desktop, folder, ["start"])
        time.sleep(bench._SETTLE_SECONDS + bench._IDLE_SECONDS)
        # The benchmark started the client several times; the one still at home holds its notes open.
        client = bench.process_named(desktop, "--ppid=")
        held = {Path(os.readlink(fd)) for fd in (client / "fd").iterdir()}
        return {int(file.stem.split("-")[1], 16): file.read_text().split()
                for file in notes.glob("*.txt") if file in held}


def main():
    argparse.ArgumentParser(prog="scripts/start-order", description=__doc__).parse_args()
    folder = build_traced()
    step("Starting the client to home")
    with tempfile.TemporaryDirectory() as notes:
        called = trace_start(folder, Path(notes))
    names, types = [], []
    for binary in sorted(folder.glob("*.dll")):
        functions, binary_types, thunks = symbols(binary)
        base = min(functions, default=0) & ~0xFFFFFF
        for address in (int(address, 16) for address in called.get(base, [])):
            for name in functions.get(address, []):
                names += [name, *thunks.get(name, [])]
        types += binary_types
    # The build writes the list through CMake's file(CONFIGURE), which would read "@name@" as a
    # variable; no 64-bit name of ours has one.
    listed = [name for name in dict.fromkeys(names + sorted(set(types))) if "@" not in name]
    _OUTPUT.write_text("".join(name + "\n" for name in listed))
    print(f"{len(names)} functions and {len(set(types))} objects of type information in "
          f"{_OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    run_main(main)
